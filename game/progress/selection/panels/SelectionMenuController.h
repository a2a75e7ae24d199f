/*
 * Holds the scene objects, materials and skins that the panel's numbered picks work on, along with
 * fixed ambient colours. The time and weather picks share one sky light, and the skin picks index
 * the texture lists. No field records the current pick, so it shows only in the scene itself.
 */
#pragma once
// The look panel: time of day, weather and truck skins, applied to the running scene at once
// and never stored.
#include <memory>
#include <vector>

#include "engine/Runtime.h"

namespace game {

class SelectionMenuController : public engine::Component {
public:
    engine::Ref<engine::GameObject> BlackOut;
    // May be unset; changes of intensity are then skipped.
    engine::Ref<engine::Light> skyLight;
    std::shared_ptr<engine::Material> RainyClouds;
    std::shared_ptr<engine::Material> SunnyClouds;
    engine::Ref<engine::GameObject> RainParticles;
    engine::Ref<engine::GameObject> ThunderStorm;
    std::shared_ptr<engine::Material> TruckMaterial;
    std::shared_ptr<engine::Material> TankerMaterial;
    // The position in the list is the number passed to TankerSelection, so reordering changes
    // which skin a number gives.
    std::vector<std::shared_ptr<engine::Sprite>> TankerTextures;
    std::vector<std::shared_ptr<engine::Sprite>> TruckTextures;
    engine::Ref<engine::GameObject> SelectionMenu;  // carries an animator and an image
    // Shown on the menu's image after it slides in; SlideOut is shown after it slides out.
    std::shared_ptr<engine::Sprite> SlideIn;
    std::shared_ptr<engine::Sprite> SlideOut;
    std::vector<engine::Ref<engine::GameObject>> SubMenu;
    std::vector<engine::Ref<engine::GameObject>> TimeLineButtons;
    std::vector<engine::Ref<engine::GameObject>> WeatherButtons;
    std::vector<engine::Ref<engine::GameObject>> TruckSelectionButtons;
    std::vector<engine::Ref<engine::GameObject>> TankerSelectionButtons;

    // The channels are byte values scaled to 0..1, so 229 becomes about 0.898. The float suffix
    // matters: 229 / 255 in integers is 0.
    static constexpr engine::Color kWarmSky{229.0f / 255.0f, 180.0f / 255.0f, 158.0f / 255.0f, 1};
    static constexpr engine::Color kBlueSky{158.0f / 255.0f, 189.0f / 255.0f, 229.0f / 255.0f, 1};
    static constexpr engine::Color kGreySky{0.5f, 0.5f, 0.5f, 1};

    void OpenSelectionMenu();
    void SubMenuSelection(int v);
    void TimeLine(int v);
    void WeatherSelection(int v);
    void TruckSelection(int v);
    void TankerSelection(int v);

    const engine::OperationTable* Operations() const override;

private:
    void SetSkyIntensity(float intensity);
};

}  // namespace game
