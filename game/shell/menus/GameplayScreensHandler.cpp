/*
 * Shows and hides the screens over a mission and sets the time scale, progress, ads and events
 * that go with them. The live handler is kept in ShellState, and the static operations reach it
 * through LiveInstance. A finished level either goes straight to ShowCompleteScreenHere or shows
 * the card first, and GiftDidGivenNonStatic then leads to the same place. The buttons that leave
 * the mission restore the running time scale before they load a scene.
 */
#include "engine/SafeRefs.h"
#include "game/shell/menus/GameplayScreensHandler.h"

#include <cstdint>

#include "game/ads/AdInitializer.h"
#include "game/progress/selection/MissionChoice.h"
#include "game/progress/levels/LevelProgress.h"
#include "game/shell/KELDApplication.h"
#include "game/shell/SceneNames.h"
#include "game/shell/ShellState.h"
#include "game/shell/TimeScales.h"

namespace game {

namespace {

// The level the events report: the chosen one, or level 0 when the stored choice names no
// level, which is the level the mission then plays.
int PlayedLevel() {
    return MissionChoice::Instance().Level();
}

// Callers must test the result for nullptr. `operation` only goes into the warning, so the log
// tells which static call came without a handler.
GameplayScreensHandler* LiveInstance(const char* operation) {
    auto* h = GameplayScreensHandler::Instance();
    if (!h)
        engine::LogWarning(std::string("GameplayScreensHandler.") + operation +
                           ": no gameplay screens in this scene; nothing done");
    return h;
}

}  // namespace

GameplayScreensHandler* GameplayScreensHandler::Instance() {
    return engine::RT().State<ShellState>().gameplayScreens.get();
}

// Set on creation as well, so the mission's own start already finds the screens of its scene.
void GameplayScreensHandler::Awake() {
    runtime().State<ShellState>().gameplayScreens = this;
}

// Screens set beforehand are kept and only the missing ones are looked up by name, before all
// three are hidden. RandomCardScreen has no such fallback and its shown state is not touched here.
void GameplayScreensHandler::Start() {
    auto& rt = runtime();
    rt.State<ShellState>().gameplayScreens = this;
    if (!PauseScreen) PauseScreen = rt.FindAny("PauseScreen");
    if (!GCScreen) GCScreen = rt.FindAny("GameCompleteScreen");
    if (!GFScreen) GFScreen = rt.FindAny("GameFailScreen");
    engine::SetActive(GCScreen, false);
    engine::SetActive(PauseScreen, false);
    engine::SetActive(GFScreen, false);
    AdInitializer::LogLevelStartEvent(PlayedLevel());
}

void GameplayScreensHandler::PauseButtonPressed() {
    // Set before the shown check, so a repeated press slows time again but does not ask for a
    // second ad.
    runtime().time().timeScale = TimeScales::kBehindDialogue;
    if (engine::IsShown(PauseScreen)) return;
    engine::SetActive(PauseScreen, true);
    AdInitializer::ShowGamePausedAdd();
}

void GameplayScreensHandler::ResumeButtonPressed() {
    // Restored even when the pause screen is not up, so this also serves as a plain return to
    // running time.
    runtime().time().timeScale = TimeScales::kRunning;
    if (engine::IsShown(PauseScreen)) engine::SetActive(PauseScreen, false);
}

void GameplayScreensHandler::LevelDidCompleted() {
    auto* h = LiveInstance("LevelDidCompleted");
    if (!h) return;
    h->runtime().time().timeScale = TimeScales::kBehindDialogue;
    // With the card on, progress, ad and complete event all wait for GiftDidGivenNonStatic;
    // returning here keeps the two screens from showing together.
    if (h->GiveCardOnLevelComplete) {
        engine::SetActive(h->RandomCardScreen, true);
        return;
    }
    h->ShowCompleteScreenHere();
}

void GameplayScreensHandler::GiftDidGivenNonStatic() {
    engine::LogDebug("Gift Did Given Non Static");
    engine::SetActive(RandomCardScreen, false);
    ShowCompleteScreenHere();
}

// Leaves the time scale as it is, unlike LevelDidCompleted, and skips the card.
void GameplayScreensHandler::ShowLevelCompleteScreen() {
    if (auto* h = LiveInstance("ShowLevelCompleteScreen")) h->ShowCompleteScreenHere();
}

void GameplayScreensHandler::ShowCompleteScreenHere() {
    // The shown screen itself is the guard: a second completion message while it is up records no
    // progress and sends no ad or event again.
    if (engine::IsShown(GCScreen)) return;
    // Progress is recorded before the screen becomes active, so the level already counts as
    // completed when the screen appears.
    LevelProgress::Instance().CompleteOnLevelMap(MissionChoice::Instance().Level());
    engine::SetActive(GCScreen, true);
    AdInitializer::ShowGameCompleteScreenAdd();
    AdInitializer::LogLevelCompleteEvent(PlayedLevel());
}

void GameplayScreensHandler::LevelDidFailed() {
    if (auto* h = LiveInstance("LevelDidFailed")) h->ShowFailScreenHere();
}

bool GameplayScreensHandler::IsFailScreenShown() const {
    return engine::IsShown(GFScreen);
}

void GameplayScreensHandler::ShowFailScreenHere() {
    // Same guard as on the complete screen: repeated fail messages give one ad and one event per
    // showing.
    if (engine::IsShown(GFScreen)) return;
    engine::SetActive(GFScreen, true);
    runtime().time().timeScale = TimeScales::kBehindDialogue;
    AdInitializer::ShowGameFaillScreenAdd();
    AdInitializer::LogLevelFailEvent(PlayedLevel());
}

void GameplayScreensHandler::RestartButtonPressed() {
    // Pause, completion and failure leave time at kBehindDialogue, and Start does not set it, so
    // it has to be put back before the scene changes.
    runtime().time().timeScale = TimeScales::kRunning;
    KELDApplication::LoadLevel(SceneNames::Gameplay);
}

void GameplayScreensHandler::HomeButtonPressed() {
    runtime().time().timeScale = TimeScales::kRunning;
    KELDApplication::LoadLevel(SceneNames::LevelSelection);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

// Moves the choice on by one unless the last level was played. With 10 levels, level 8 passes 8 <
// 9 and level 9 is chosen; level 9 fails 9 < 9 and is played again. The 64-bit comparison keeps
// `total - 1` from overflowing for any stored total.
void GameplayScreensHandler::NextLevelButtonPressed() {
    auto& choice = MissionChoice::Instance();
    const int level = choice.Level();
    const int total = LevelProgress::Instance().TotalLevels();
    // A level still locked (the one finished was not the newest) is not chosen: it replays.
    if (static_cast<int64_t>(level) < static_cast<int64_t>(total) - 1)
        choice.ChooseLevel(level + 1);
    RestartButtonPressed();
}

const engine::OperationTable* GameplayScreensHandler::Operations() const {
    using C = GameplayScreensHandler;
    // Built on the first call and shared by all instances. The static operations are registered
    // through their NonStatic members, under those names.
    static const auto table = engine::OperationTable()
                                  .Add("PauseButtonPressed", &C::PauseButtonPressed)
                                  .Add("ResumeButtonPressed", &C::ResumeButtonPressed)
                                  .Add("LevelDidCompletedNonStatic", &C::LevelDidCompletedNonStatic)
                                  .Add("GiftDidGivenNonStatic", &C::GiftDidGivenNonStatic)
                                  .Add("LevelDidFailedNonStatic", &C::LevelDidFailedNonStatic)
                                  .Add("RestartButtonPressed", &C::RestartButtonPressed)
                                  .Add("HomeButtonPressed", &C::HomeButtonPressed)
                                  .Add("NextLevelButtonPressed", &C::NextLevelButtonPressed);
    return &table;
}

}  // namespace game
