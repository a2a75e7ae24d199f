/*
 * Start turns the stored level and vehicle choice into a playable scene and destroys the levels
 * and vehicles not picked; Update then adds up the distance. Driving buttons travel as named
 * messages to the current vehicle, and other objects reach the operations by name through the
 * table at the end. Success takes two steps: ShowGameComplete settles coins and stars, then a
 * delayed FinalGameComplete stores progress and shows the ending. The three failures share
 * ShowFailure. Both endings set over_ and slow the global time scale, which the buttons that leave
 * the mission put back before loading a scene.
 */
#include "game/gameplay/GamePlayController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/SafeRefs.h"
#include "game/ads/AdInitializer.h"
#include "game/progress/levels/LevelProgress.h"
#include "game/progress/store/GameIds.h"
#include "game/progress/selection/MissionChoice.h"
#include "game/gameplay/Timer.h"
#include "game/gameplay/damage/CargoReward.h"
#include "game/gameplay/replays/MissionReplays.h"
#include "game/progress/store/MissionCoins.h"
#include "game/shell/menus/GameplayScreensHandler.h"
#include "kits/vehicle/VehicleTags.h"
#include "game/shell/SceneNames.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace game {

namespace {
// Time scales of the mission's phases.
constexpr float kRunning = 1.0f;
// None of the slowed scales is zero, so game time crawls instead of standing still: ten real
// seconds are 0.001 s under pause and 0.1 s after completion.
constexpr float kPaused = 0.0001f;
constexpr float kCompleted = 0.01f;
constexpr float kFailed = 0.000001f;

using engine::SetActive;
using engine::SetText;
}  // namespace

// Null is accepted: it clears the reference and still raises the event, so listeners must be ready
// to find no vehicle. The reference is set before the event, so PlayerVehicle() already gives the
// new one. The tag of a replaced vehicle is left to the caller.
void GamePlayController::SetPlayerVehicle(engine::GameObject* vehicle) {
    SelectedRickShaw = vehicle;
    if (vehicle) vehicle->set_tag(kits::kPlayerTag);
    playerVehicleChanged_.Invoke();
}

// The shorter list sets the bound, because a level needs both its object and its info: with 10
// objects and 8 infos, 8 is passed.
int GamePlayController::StoredLevelIndex() const {
    const int levels = static_cast<int>(std::min(TruckLevels.size(), LevelInfos.size()));
    return MissionChoice::Instance().Level(levels);
}

std::string GamePlayController::FormatDistance(float kilometres) {
    if (!std::isfinite(kilometres)) kilometres = 0;
    // Large enough for any finite float in fixed form: the biggest has 39 digits, plus a sign, the
    // point and one decimal. The conversion therefore cannot run out of room, and its error code
    // needs no check.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), kilometres, std::chars_format::fixed, 1);
    return std::string(buf, res.ptr) + " KM";
}

// The order matters: the level is settled before the vehicle, whose start position comes from the
// level's info, and the vehicle before the dashboard that shows it.
void GamePlayController::Start() {
    auto& rt = runtime();
    if (auto* h = horn.get()) h->Stop();
    rt.time().timeScale = kRunning;
    // RecordCareerMission subtracts this from the clock to get the mission's length.
    missionStart_ = rt.time().time;

    LevelNo = StoredLevelIndex();
    // The scene's gameplay screens send the level-start event when they are there.
    if (!GameplayScreensHandler::Instance()) AdInitializer::LogLevelStartEvent(LevelNo);

    earnedCoinCount = 0;
    SetActive(loading, false);
    isArrowControll = false;
    SetActive(ArrowIcon, false);
    SetActive(SteeringIcon, true);

    SetActive(OutOfFuelController, false);
    SetActive(GameOverController, false);
    SetActive(GameCompleteController, false);
    SetActive(PausedController, false);
    isRickShawDriveModeEnabled = false;

    for (size_t i = 0; i < TruckLevels.size(); ++i) {
        if (static_cast<int>(i) == LevelNo) {
            SetActive(TruckLevels[i], true);
            if (i < LevelInfos.size()) {
                SelectedLevelInfo = LevelInfos[i];
                for (auto& road : SelectedLevelInfo.connectedRoads) SetActive(road, true);
            }
        } else {
            // Only the chosen level stays, so another one cannot be switched on later; restart and
            // next load the scene again instead.
            if (auto* o = TruckLevels[i].get()) rt.Destroy(o);
            TruckLevels[i] = nullptr;
        }
    }

    // Selected outside the loop as well, so a level with info but no object in TruckLevels still
    // gets its texts and start position.
    if (LevelNo < static_cast<int>(LevelInfos.size())) {
        SelectedLevelInfo = LevelInfos[static_cast<size_t>(LevelNo)];
        SetText(ObjectiveText, SelectedLevelInfo.LevelHelpText);
        SetText(MainObjectiveText, SelectedLevelInfo.ObjectiveText);
    } else {
        engine::LogError("GamePlayController has no level to play");
    }

    const int bus = MissionChoice::Instance().Truck();
    // Only reported: with 4 vehicles and a stored 4, no index matches below and all four are
    // discarded. The null checks further down let the setup finish anyway.
    if (bus < 0 || bus >= static_cast<int>(RickShaws.size()))
        engine::LogError("Stored SelectedBus " + std::to_string(bus) +
                         " names no vehicle of this scene; no vehicle is placed");
    for (size_t i = 0; i < RickShaws.size(); ++i) {
        auto* o = RickShaws[i].get();
        if (static_cast<int>(i) != bus) {
            if (o) {
                // Untagged at once: the destroy only lands at the end of the frame, and nothing
                // may take a discarded vehicle for the player's before then.
                o->set_tag(kits::kUntaggedTag);
                rt.Destroy(o);
            }
            RickShaws[i] = nullptr;
            continue;
        }
        if (!o) continue;
        o->SetActive(true);
        SetPlayerVehicle(o);
        // Without a start object the vehicle stays where the scene put it.
        if (auto* start = SelectedLevelInfo.VehiclePosition.get()) {
            o->transform().set_position(start->transform().position());
            o->transform().set_rotation(start->transform().rotation());
        }
    }

    SetActive(pakingController, false);
    SetActive(HelpTextController, true);
    SetActive(Parking, false);

    for (auto& truck : TruckWithTrailers) SetActive(truck, false);

    if (auto* vehicle = SelectedRickShaw.get()) {
        vehicleController = vehicle->GetComponent<kits::VehicleController>();
        if (auto* vc = vehicleController.get()) {
            vc->StopAtOnce();
            // Update asks the dashboard, not vehicleController, for the speed, so the dashboard
            // has to be told which vehicle is driven.
            kits::VehicleDashboard::Show(vc);
        }
    }
}

void GamePlayController::Update() {
    const float v = kits::VehicleDashboard::CurrentSpeed();
    // Creeping and idling jitter below half a km/h is not driving.
    if (v >= 0.5f) {
        const float dt = runtime().time().deltaTime;
        // From km/h to m/s, times seconds, then to kilometres: at 72 km/h a 0.02 s frame adds 0.02
        // * 20 / 1000 = 0.0004 km.
        distance += dt * (v * 1000.0f / 3600.0f) / 1000.0f;
    }
    SetText(Distance, FormatDistance(distance));
}

// The vehicle is looked up at each press, so after SetPlayerVehicle the same buttons drive the new
// one. With no vehicle the press is dropped.
void GamePlayController::SendToVehicle(const char* message) {
    if (auto* v = SelectedRickShaw.get()) v->SendMessage(message);
}

void GamePlayController::TgleGear() {
    SendToVehicle("ToggleGear");
}
void GamePlayController::RacePressed() {
    SendToVehicle("RaceDidPressed");
}
void GamePlayController::RaceUnPressed() {
    SendToVehicle("RaceDidUnPressed");
}
void GamePlayController::BrakePressed() {
    SendToVehicle("BrakeDidPressed");
}
void GamePlayController::BrakeUnPressed() {
    SendToVehicle("BrakeDidUnPressed");
}

void GamePlayController::controlSwitch() {
    const bool wheel = !kits::VehicleSettings::useSteeringWheel();
    kits::VehicleSettings::SetUseSteeringWheel(wheel);
    // The icon shown is that of the other control: with the wheel in use, the arrows are visible.
    SetActive(ArrowIcon, wheel);
    SetActive(SteeringIcon, !wheel);
}

// Lengthens the follow distance by 1 and keeps the height at half of it: 10 becomes 11, with
// height 5.5. The limit is tested before the step, so 44.5 still goes to 45.5. The negated
// comparison also refuses a NaN distance.
void GamePlayController::CameraZoomIn() {
    auto* cam = vehicleCamera.get();
    if (!cam || !(cam->distance < 45.0f)) return;
    cam->distance += 1.0f;
    cam->height = cam->distance * 0.5f;
}

// The opposite step: the distance shrinks by 1 while it is above 5, so 5.5 can still end at 4.5.
void GamePlayController::CameraZoomOut() {
    auto* cam = vehicleCamera.get();
    if (!cam || !(cam->distance > 5.0f)) return;
    cam->distance -= 1.0f;
    cam->height = cam->distance * 0.5f;
}

// Takes one off the count: 3 of 5 becomes "2 / 5", and reaching 0 fails the mission. What is left
// also feeds the cargo reward in ShowGameComplete. The saturating add keeps the count from
// wrapping at the lowest int.
void GamePlayController::ResetTarget() {
    currenttarget = engine::mathf::SaturatingAdd(currenttarget, -1);
    SetText(TargetText, std::to_string(currenttarget) + " / " + std::to_string(maxtarget));
    if (currenttarget <= 0) GameOver();
}

void GamePlayController::JeepGameCompleted() {
    // Invoke finds the method by its text, so this name must stay in the Operations table.
    Invoke("ShowGameComplete", 0.5f);
}

void GamePlayController::CollectJobPay() {
    // Set before the call, since ShowGameComplete picks the job's price over the flat or cargo
    // reward by this flag, and the career record receives it too.
    jobPayCollected_ = true;
    ShowGameComplete();
}

void GamePlayController::StopCountdowns() {
    // A mission ends once: a countdown still ticking at the slowed time scale would otherwise
    // follow the success with a time's-up screen and a fail event.
    for (auto* t : runtime().FindObjectsOfType<Timer>(true)) t->StopTimer();
}

void GamePlayController::ShowGameComplete() {
    // Set first, so MissionOver() already answers true to whatever the calls below reach.
    over_ = true;
    StopCountdowns();
    Invoke("FinalGameComplete", 0.5f);

    // Stays empty for a mission without cargo. Job pay then means the full price and 3 stars;
    // without job pay such a mission gets the flat 300 coins. A cargo mission with neither job pay
    // nor a reward would leave coins and stars as they were.
    const auto reward =
        isCargoAuto ? CargoRewardFor(currenttarget, maxtarget) : std::optional<CargoReward>{};
    if (jobPayCollected_) {
        // The job's price, scaled by the share of the load that arrived whole: the delivery
        // screen showed this same amount.
        earnedCoinCount = reward ? ScaledJobPay(coins, *reward) : coins;
        newStar = reward ? reward->stars : 3;
    } else if (!isCargoAuto) {
        earnedCoinCount = 300;
        newStar = 3;
    } else if (reward) {
        earnedCoinCount = reward->coins;
        newStar = reward->stars;
    }
    SetText(EarnedCoinText, std::to_string(earnedCoinCount));
    MissionCoins::Instance().Earn(earnedCoinCount);
    // The free drive is no mission of the level map: it earns coins, never stars.
    if (LevelNo != kFreeDriveLevel) LevelProgress::Instance().RecordStars(LevelNo, newStar);
    // Comes after the reward is settled, because the career stores earnedCoinCount.
    RecordCareerMission();
    MissionReplays::Instance().MissionEnded("complete", newStar, earnedCoinCount,
                                            SelectedRickShaw.get());
}

void GamePlayController::FinalGameComplete() {
    auto& rt = runtime();
    // Read again from the store, so the level credited is the stored one even if LevelNo was
    // changed since Start.
    LevelNo = StoredLevelIndex();
    // Progress is stored with or without gameplay screens; only the map's unlock below depends on
    // them.
    lockFrom = LevelProgress::Instance().CompleteOnFrontier(LevelNo);
    // With gameplay screens the level map's unlock waits for their complete screen (after the
    // card gift, when there is one): one place unlocks, once.
    if (!GameplayScreensHandler::Instance()) UnlockOnLevelMap();
    rt.time().timeScale = kCompleted;
    // The gameplay screens show the ending, with its unlock, ad request and event.
    if (GameplayScreensHandler::Instance()) {
        GameplayScreensHandler::LevelDidCompleted();
        return;
    }
    // With the end screen already up the call stops here, so the ad request and the complete event
    // are not repeated.
    if (engine::IsShown(GameCompleteController)) return;
    SetActive(GameCompleteController, true);
    AdInitializer::ShowGameCompleteScreenAdd();
    AdInitializer::LogLevelCompleteEvent(LevelNo);
}

void GamePlayController::UnlockOnLevelMap() {
    // Finishing the newest level opens the next on the map too, so the map follows the player
    // even if it was never opened.
    LevelProgress::Instance().CompleteOnLevelMap(LevelNo);
}

// Shared by the three failures, which differ in the screen shown and in whether the level is
// reread. The screen is either handed to the gameplay screens or, without them, shown here along
// with the ad and the fail event.
void GamePlayController::ShowFailure(engine::Ref<engine::GameObject>& screen, bool rereadLevel) {
    over_ = true;
    // Can run again on a second failure or on leaving: only the road beyond distanceKept_ is
    // added, so 3.0 km driven with 2.5 already kept adds 0.5.
    KeepCareerDistance();
    MissionReplays::Instance().MissionEnded("failed", 0, 0, SelectedRickShaw.get());
    if (auto* screens = GameplayScreensHandler::Instance()) {
        // One failure ends the mission: a second reason finds the fail screen already shown.
        if (screens->IsFailScreenShown()) return;
        // Handed over first, so it is in place when LevelDidFailed runs.
        screens->GFScreen = screen;
        GameplayScreensHandler::LevelDidFailed();
        runtime().time().timeScale = kFailed;
        return;
    }
    if (engine::IsShown(screen)) return;
    SetActive(screen, true);
    AdInitializer::ShowGameFaillScreenAdd();
    // Must precede the event, which reports LevelNo: GameOver names the stored level, while the
    // other two failures name the level as it stands.
    if (rereadLevel) LevelNo = StoredLevelIndex();
    AdInitializer::LogLevelFailEvent(LevelNo);
    runtime().time().timeScale = kFailed;
}

void GamePlayController::GameOver() {
    ShowFailure(GameOverController, true);
}
void GamePlayController::TimesUp() {
    ShowFailure(TimesUpController, false);
}
void GamePlayController::OutOfFuel() {
    ShowFailure(OutOfFuelController, false);
}

// Silent when either the sound controller or its photo source is unset.
void GamePlayController::TuKhichMeriPhoto() {
    if (auto* sounds = GameSounds.get())
        if (auto* s = sounds->photoAudioSource.get()) s->Play();
}

void GamePlayController::ButtonSound() {
    if (auto* sounds = GameSounds.get()) sounds->ButtonClick();
}

void GamePlayController::PausedClick() {
    ButtonSound();
    runtime().time().timeScale = kPaused;
    SetActive(PausedController, true);
    AdInitializer::ShowGamePausedAdd();
}

void GamePlayController::ResumedClick() {
    ButtonSound();
    // Goes straight to full speed; the scale from before the pause is not remembered.
    runtime().time().timeScale = kRunning;
    SetActive(PausedController, false);
}

void GamePlayController::RestartClick() {
    SetActive(loading, true);
    ButtonSound();
    runtime().time().timeScale = kRunning;
    runtime().scenes().LoadScene(SceneNames::GamePlay);
}

void GamePlayController::NextClick() {
    auto& rt = runtime();
    SetActive(loading, true);
    ButtonSound();
    rt.time().timeScale = kRunning;
    LevelNo = engine::mathf::SaturatingAdd(LevelNo, 1);
    // Past the last level "next" replays one of the levels between the first and the last.
    const int total = LevelProgress::Instance().ShippedLevels();
    // With 10 levels, next after index 9 gives 10, which is past the end, so a random one is
    // drawn. With two levels or fewer nothing lies between first and last, so index 0 is taken.
    if (LevelNo >= total) LevelNo = total > 2 ? rt.random().Range(1, total - 1) : 0;
    // Stored before the load, because the new scene's Start learns its level from MissionChoice,
    // not from this object.
    MissionChoice::Instance().ChooseUnlockedLevel(LevelNo);
    rt.scenes().LoadScene(SceneNames::GamePlay);
}

void GamePlayController::HomeClick() {
    SetActive(loading, true);
    ButtonSound();
    // The scale belongs to the runtime, not to this scene, so the menu could otherwise open at the
    // crawl left by the pause or an ending.
    runtime().time().timeScale = kRunning;
    runtime().scenes().LoadScene(SceneNames::MainMenu);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

void GamePlayController::hornIsClicked() {
    if (auto* h = horn.get()) h->Play();
}

// Flips the state instead of setting it, so calls must come in pairs to end where they began.
void GamePlayController::setHover(engine::GameObject* target) {
    if (target) target->SetActive(!target->activeSelf());
}

void GamePlayController::setHoverByName(const std::string& objectName) {
    // The lookup has to reach inactive objects too, or a target switched off by name could not be
    // switched on again.
    auto* target = runtime().FindAny(objectName);
    if (!target) {
        engine::LogError("setHover: no object named " + objectName);
        return;
    }
    setHover(target);
}

// The strings are a contract with callers that know only names: Invoke above uses
// "FinalGameComplete", and Timer sends "TimesUp". Renaming a method must leave its string alone.
// "setHover" leads to the text version, as such callers cannot pass an object.
const engine::OperationTable* GamePlayController::Operations() const {
    using C = GamePlayController;
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers, not objects; the returned address stays valid afterwards.
    static const auto table = engine::OperationTable()
                                  .Add("TgleGear", &C::TgleGear)
                                  .Add("RacePressed", &C::RacePressed)
                                  .Add("RaceUnPressed", &C::RaceUnPressed)
                                  .Add("BrakePressed", &C::BrakePressed)
                                  .Add("BrakeUnPressed", &C::BrakeUnPressed)
                                  .Add("controlSwitch", &C::controlSwitch)
                                  .Add("ResetTarget", &C::ResetTarget)
                                  .Add("JeepGameCompleted", &C::JeepGameCompleted)
                                  .Add("ShowGameComplete", &C::ShowGameComplete)
                                  .Add("CollectJobPay", &C::CollectJobPay)
                                  .Add("FinalGameComplete", &C::FinalGameComplete)
                                  .Add("TuKhichMeriPhoto", &C::TuKhichMeriPhoto)
                                  .Add("TimesUp", &C::TimesUp)
                                  .Add("GameOver", &C::GameOver)
                                  .Add("OutOfFuel", &C::OutOfFuel)
                                  .Add("PausedClick", &C::PausedClick)
                                  .Add("ResumedClick", &C::ResumedClick)
                                  .Add("RestartClick", &C::RestartClick)
                                  .Add("NextClick", &C::NextClick)
                                  .Add("HomeClick", &C::HomeClick)
                                  .Add("hornIsClicked", &C::hornIsClicked)
                                  .Add("setHover", &C::setHoverByName)
                                  .Add("CameraZoomIn", &C::CameraZoomIn)
                                  .Add("CameraZoomOut", &C::CameraZoomOut);
    return &table;
}

}  // namespace game
