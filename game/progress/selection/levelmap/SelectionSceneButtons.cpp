/*
 * Builds the level map in Start and then handles its buttons. Start shows one style's parent,
 * takes its children in order as levels, and locks those past the stored count. A press on a level
 * only records its number; NextButtonPressed has MissionChoice check and store it before gameplay
 * loads. The other buttons lead to other scenes, and the two shop buttons first store the scene to
 * come back to.
 */
#include "game/progress/selection/levelmap/SelectionSceneButtons.h"

#include <algorithm>

#include "game/progress/levels/LevelProgress.h"
#include "game/progress/selection/levelmap/LevelSelectionButton.h"
#include "game/progress/store/PrefKeys.h"
#include "game/shell/KELDApplication.h"
#include "game/shell/KELDGameplaySettings.h"
#include "game/shell/SceneNames.h"
#include "game/progress/selection/MissionChoice.h"

namespace game {

void SelectionSceneButtons::Start() {
    SelectedLevelButtonStyle = KELDGameplaySettings::getButtonsTypeInLevelSelectionIndex();
    // Also true for an empty list. Start then returns early, with no level buttons gathered and
    // the map's count not opened.
    NotUsed = std::none_of(LevelButtonStyleParents.begin(), LevelButtonStyleParents.end(),
                           [](const auto& p) { return static_cast<bool>(p); });
    if (NotUsed) return;

    for (auto& parent : LevelButtonStyleParents)
        if (auto* p = parent.get()) p->SetActive(false);
    // The style index comes from the settings asset and may not name a style of this scene:
    // fall back to the first style there is rather than index past the list.
    const int styles = static_cast<int>(LevelButtonStyleParents.size());
    int style = SelectedLevelButtonStyle;
    // The range tests come first so that the list is indexed only with a valid style.
    if (style < 0 || style >= styles || !LevelButtonStyleParents[static_cast<size_t>(style)]) {
        // NotUsed was false, so at least one entry is set and this search finds it.
        const auto first =
            std::find_if(LevelButtonStyleParents.begin(), LevelButtonStyleParents.end(),
                         [](const auto& p) { return static_cast<bool>(p); });
        const int fallback = static_cast<int>(first - LevelButtonStyleParents.begin());
        engine::LogError("Level button style " + std::to_string(style) +
                         " is not in this scene; showing style " + std::to_string(fallback));
        style = fallback;
    }
    LevelButtonsParent = LevelButtonStyleParents[static_cast<size_t>(style)];
    auto* parent = LevelButtonsParent.get();
    parent->SetActive(true);

    auto& progress = LevelProgress::Instance();
    TotalLevels = progress.TotalLevels();
    engine::LogDebug("Getting Total Levels " + std::to_string(TotalLevels));

    // The first visit turns a stored 0 into a stored 1. UnlockedCount would return 1 either way,
    // but StoredUnlockedCount sees the difference.
    progress.OpenLevelMap();
    UnlockedLevelsCount = progress.UnlockedCount();

    const int children = parent->transform().childCount();
    if (TotalLevels > children)
        engine::LogError("Level buttons: " + std::to_string(TotalLevels) + " levels but only " +
                         std::to_string(children) + " buttons");
    // With 12 levels and 10 children only 10 are set up, and a negative total gives 0. Children
    // past the count are neither listed nor changed.
    const int count = std::clamp(TotalLevels, 0, children);
    LevelButtons.clear();
    for (int j = 0; j < count; ++j) {
        auto& button = parent->transform().GetChild(j)->gameObject();
        LevelButtons.emplace_back(&button);
        if (auto* lockable = button.GetComponent<LevelSelectionButton>()) {
            // The index starts at 0, so a count of 3 unlocks buttons 0, 1 and 2. Only the map's
            // count is used here, while ChooseLevel also accepts levels opened by the mission's
            // frontier.
            if (j < UnlockedLevelsCount)
                lockable->UnlockButton();
            else
                lockable->LockButton();
        }
    }
}

// Takes the number unchecked, as ChooseLevel does the checking later. Until a level is pressed,
// sLevelNo keeps its initial value, which is 0 by default.
void SelectionSceneButtons::LevelDidSelected(int n) {
    sLevelNo = n;
}

void SelectionSceneButtons::NextButtonPressed() {
    // The level picked on the map is the level played: the choice stores both keys.
    if (!MissionChoice::Instance().ChooseLevel(sLevelNo)) return;
    KELDApplication::LoadLevel(SceneNames::Gameplay);
}

void SelectionSceneButtons::StoreButtonPressed() {
    // Stored before the load, so the key is in place by the time the store scene starts.
    runtime().prefs().SetString(PrefKeys::StoreBackScene, SceneNames::LevelSelection);
    KELDApplication::LoadLevel(SceneNames::Store);
}

void SelectionSceneButtons::ProductsPurchaseButtonPressed() {
    // The way back stored here is the main menu, not this scene as for the store.
    runtime().prefs().SetString(PrefKeys::ProductBackScene, SceneNames::MainMenu);
    KELDApplication::LoadLevel(SceneNames::ProductPurchase);
}

void SelectionSceneButtons::BackButtonPress() {
    KELDApplication::LoadLevel(SceneNames::MainMenu);
}

const engine::OperationTable* SelectionSceneButtons::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("StoreButtonPressed", &SelectionSceneButtons::StoreButtonPressed)
            .Add("ProductsPurchaseButtonPressed",
                 &SelectionSceneButtons::ProductsPurchaseButtonPressed)
            .Add("BackButtonPress", &SelectionSceneButtons::BackButtonPress)
            .Add("NextButtonPressed", &SelectionSceneButtons::NextButtonPressed)
            .Add("LevelDidSelected", &SelectionSceneButtons::LevelDidSelected);
    return &table;
}

}  // namespace game
