#pragma once
// Runs one mission of the "GamePlay" scene: builds it from the stored selection, counts the
// distance, relays the driving buttons and ends it in completion or failure. Other gameplay
// components reach it by reference, by type or as the object named "GamePlayController".
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/LevelInfo.h"
#include "game/gameplay/SoundController.h"
#include "kits/vehicle/FollowCamera.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

class GamePlayController : public engine::Component {
public:
    // ---- Scene references, set by the scene builder.
    engine::Ref<engine::Text> Distance;
    std::vector<engine::Ref<engine::GameObject>> TruckWithTrailers;
    std::vector<engine::Ref<engine::GameObject>> RickShaws;    // index = "SelectedBus"
    std::vector<engine::Ref<engine::GameObject>> TruckLevels;  // index = level
    std::vector<LevelInfo> LevelInfos;                         // same indexing as TruckLevels
    engine::Ref<SoundController> GameSounds;                   // may be absent
    engine::Ref<engine::AudioSource> horn;
    engine::Ref<engine::GameObject> GameCompleteController;
    engine::Ref<engine::GameObject> GameOverController;
    engine::Ref<engine::GameObject> PausedController;
    engine::Ref<engine::GameObject> OutOfFuelController;
    engine::Ref<engine::GameObject> TimesUpController;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> ArrowIcon;
    engine::Ref<engine::GameObject> SteeringIcon;
    engine::Ref<engine::GameObject> pakingController;
    engine::Ref<engine::GameObject> HelpTextController;
    engine::Ref<engine::Text> ObjectiveText;
    engine::Ref<engine::Text> MainObjectiveText;
    engine::Ref<engine::Text> TargetText;
    engine::Ref<engine::Text> EarnedCoinText;
    bool isCargoAuto = false;
    // The parking indicator the zones' parking holds fill (an object with a fill image).
    engine::Ref<engine::GameObject> Parking;
    engine::Ref<kits::FollowCamera> vehicleCamera;

    // Kept for the scene's other screens; the mission logic does not read them.
    engine::Ref<engine::GameObject> jobsScreen;
    engine::Ref<engine::GameObject> mapCamSmoothFollow;
    std::vector<engine::Ref<engine::GameObject>> Cities;
    engine::Ref<engine::GameObject> aListener;
    engine::Ref<engine::GameObject> BlackOut;
    engine::Ref<engine::GameObject> TimeObj;
    engine::Ref<engine::GameObject> GameDriveControlls;
    engine::Ref<engine::GameObject> MapController;

    // ---- Mission state.
    LevelInfo SelectedLevelInfo;
    engine::Ref<engine::GameObject> SelectedRickShaw;
    int coins = 0;       // coins of the current job, set by the job zones
    float distance = 0;  // kilometres
    int LevelNo = 0;
    int lockFrom = 0;
    int newStar = 0;
    int maxtarget = 0;
    int currenttarget = 0;
    int earnedCoinCount = 0;
    bool isRickShawDriveModeEnabled = false;
    bool isArrowControll = false;
    engine::Ref<kits::VehicleController> vehicleController;

    // ---- Lifecycle.
    void Start() override;
    void Update() override;
    void OnDestroy() override;  // GamePlayCareer.cpp

    // ---- Operations bound to controls and reached by name.
    void TgleGear();
    void RacePressed();
    void RaceUnPressed();
    void BrakePressed();
    void BrakeUnPressed();
    void controlSwitch();
    void ResetTarget();
    void JeepGameCompleted();
    void ShowGameComplete();
    void FinalGameComplete();
    void TuKhichMeriPhoto();
    void TimesUp();
    void GameOver();
    void OutOfFuel();
    void PausedClick();
    void ResumedClick();
    void RestartClick();
    void NextClick();
    void HomeClick();
    void hornIsClicked();
    void setHover(engine::GameObject* target);
    // By name, for bindings that can only pass text.
    void setHoverByName(const std::string& objectName);
    void CameraZoomIn();
    void CameraZoomOut();

    // The level index "SelectedState" names, or 0 (with an error line) when it names no level.
    int StoredLevelIndex() const;

    // The delivery screen's Collect: completes the mission paying the delivered job's price.
    void CollectJobPay();

    // True once the mission has reached its goal or one of its failures: nothing ends it again.
    bool MissionOver() const { return over_; }

    // The level being played, checked once at start: zones ask here instead of the store.
    int Level() const { return LevelNo; }
    // The vehicle the player drives now; a coupled rig replaces the solo truck.
    engine::GameObject* PlayerVehicle() const { return SelectedRickShaw.get(); }
    // Makes `vehicle` the player's (tagged as such) and tells the markers that follow it.
    void SetPlayerVehicle(engine::GameObject* vehicle);
    engine::Event<>& OnPlayerVehicleChanged() { return playerVehicleChanged_; }
    // `distance` as the counter shows it: one decimal digit and " KM".
    static std::string FormatDistance(float kilometres);

    const engine::OperationTable* Operations() const override;

private:
    engine::Event<> playerVehicleChanged_;
    bool jobPayCollected_ = false;
    bool over_ = false;
    // The career's share of the mission (GamePlayCareer.cpp): its start, and what was kept.
    double missionStart_ = 0;
    bool careerRecorded_ = false;
    float distanceKept_ = 0;
    void RecordCareerMission();
    void KeepCareerDistance();
    void StopCountdowns();
    void UnlockOnLevelMap();
    void ButtonSound();
    void ShowFailure(engine::Ref<engine::GameObject>& screen, bool rereadLevel);
    void SendToVehicle(const char* message);
};

}  // namespace game
