#pragma once
// The main menu: opens the level, vehicle and settings panels and the store links.
#include <string>

#include "engine/Runtime.h"

namespace game {

class MainMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> mapSelection;  // the level panel
    engine::Ref<engine::GameObject> BusSelection;  // the vehicle panel
    engine::Ref<engine::GameObject> EnvSelection;  // the environment panel
    engine::Ref<engine::GameObject> LevelSelection;
    engine::Ref<engine::GameObject> blackOut;
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::Text> TotalCoins;  // mission coins
    engine::Ref<engine::GameObject> SettingController;

    void Start() override;

    void FreeClick();
    void PlayClick();
    void SettingClick();
    void MoreAppsClick();
    void rateUs();
    void OpenThisUrl(const std::string& url);
    void close();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
