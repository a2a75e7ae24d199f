#pragma once
// The gameplay settings asset "GameplaySettings": frame settings, level count, level-selection
// layout, daily-reward switches, the main-menu scene name and the store catalogue. One instance
// per process, loaded on first use; a missing or unreadable asset gives the defaults below.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/rewards/store/ProductInfo.h"

namespace game {

// The value handed to the engine's vertical-sync count.
enum class vSyncCountType : int { DontvSync = 0, EqualOfRefreshRate = 1, HalfOfRefreshRate = 2 };

enum class SelectionScreenButtonsType : int {
    SimpleButtons = 0,
    ScrollableButtons = 1,
    ExtraOption1 = 2,
    ExtraOption2 = 3,
    ExtraOption3 = 4,
    CustomIndex = 5,
};

class KELDGameplaySettings {
public:
    static constexpr const char* kResourceName = "GameplaySettings";

    std::vector<ProductInfo> Products;
    vSyncCountType vSync = vSyncCountType::DontvSync;
    int TargetFrameRate = 60;
    int TotalLevels = 10;
    SelectionScreenButtonsType ButtonsTypeInLevelSelection =
        SelectionScreenButtonsType::SimpleButtons;
    int ButtonsTypeInLevelSelectionIndex = 0;
    bool AlwaysShowDailyRewardOnStart = false;
    float HoursToCheckBeforeNextReward = 24;
    bool DailyRewards = true;
    std::string MAIN_MENU_NAME = "MainMenu";

    // The process's instance, made on first use.
    static KELDGameplaySettings& Instance();
    // An asset from its JSON form; fields that are absent or of the wrong type keep their
    // defaults (wrong types are logged).
    static KELDGameplaySettings FromJson(const nlohmann::json& j);

    static std::string getMAIN_MENU_NAME();
    static int getButtonsTypeInLevelSelectionIndex();
    static int getTargetFrameRate();
    static int getTotalNoOfLevels();
    static int getvSyncType();
    static bool getAlwaysShowDailyRewardOnStart();
    static float getHoursToCheckBeforeNextReward();
    static bool getDailyRewardsAllowed();
    // The catalogue itself (not a copy), every count first reloaded from the preference store.
    static std::vector<ProductInfo>& getProducts();

    // Authoring helpers.
    static void RefreshProductIds();
    static void SetSelectionScreenButtonsType(SelectionScreenButtonsType t);
    static void SetMAIN_MENU_NAME(const std::string& id);
    static void DirtyEditor() {}
};

}  // namespace game
