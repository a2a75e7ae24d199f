/*
 * Slides the look menu in and out and applies its picks straight to the sky light, ambient colour,
 * fog, weather objects and material textures. The slide state lives in two animator flags, not in
 * a field, so OpenSelectionMenu reads it there before flipping it. TimeLine and WeatherSelection
 * both write the light intensity, and most of their cases the ambient colour, so the later pick
 * wins; fog and rain belong to the weather alone.
 */
#include "game/progress/selection/panels/SelectionMenuController.h"

#include "game/progress/selection/SelectionHelpers.h"

namespace game {

using selection::SetActive;

namespace {

// An unset material or an index outside the list leaves the current skin as it is. With three
// textures, 0 to 2 are applied, while -1 and 3 do nothing.
void SetMainTexture(const std::shared_ptr<engine::Material>& material,
                    const std::vector<std::shared_ptr<engine::Sprite>>& textures, int v) {
    if (!material || v < 0 || v >= static_cast<int>(textures.size())) return;
    material->SetTexture("_MainTex", textures[static_cast<size_t>(v)]);
}

}  // namespace

void SelectionMenuController::OpenSelectionMenu() {
    auto* menu = SelectionMenu.get();
    auto* animator = menu ? menu->GetComponent<engine::Animator>() : nullptr;
    auto* image = menu ? menu->GetComponent<engine::Image>() : nullptr;
    // Holds the state before this call. Without an animator it is false, so each call then takes
    // the closing branch.
    const bool slidOut = animator && animator->GetBool("isSlideOut");
    if (animator) {
        // Both writes use the one earlier reading, which keeps the flags opposite. If both start
        // as false, the first call sets isSlideOut to true.
        animator->SetBool("isSlideIn", slidOut);
        animator->SetBool("isSlideOut", !slidOut);
    }
    if (image) image->sprite = slidOut ? SlideIn : SlideOut;
    if (slidOut) {
        engine::LogDebug("Open SelectionMenu");
    } else {
        for (auto& panel : SubMenu) SetActive(panel, false);
        engine::LogDebug("Closing SelectionMenu");
    }
}

// Toggles panel v and hides the others, so at most one stays open. With panel 1 open, passing 1
// closes it, while passing 2 closes it and opens panel 2.
void SelectionMenuController::SubMenuSelection(int v) {
    // An index out of range only logs here; the loop still runs, matches no panel and so closes
    // them all.
    if (v < 0 || v >= static_cast<int>(SubMenu.size()))
        engine::LogWarning("SelectionMenuController: no sub-menu " + std::to_string(v));
    for (size_t i = 0; i < SubMenu.size(); ++i) {
        auto* panel = SubMenu[i].get();
        if (!panel) continue;
        panel->SetActive(static_cast<int>(i) == v ? !panel->activeSelf() : false);
    }
}

void SelectionMenuController::SetSkyIntensity(float intensity) {
    if (auto* light = skyLight.get()) light->intensity = intensity;
}

void SelectionMenuController::TimeLine(int v) {
    SetActive(BlackOut, true);
    // Taken by reference, since writes to a copy would not reach the scene.
    auto& render = runtime().renderSettings();
    switch (v) {
        case 0:
            SetSkyIntensity(0.8f);
            render.ambientSkyColor = kWarmSky;
            break;
        case 1:
            SetSkyIntensity(1.4f);
            render.ambientSkyColor = kBlueSky;
            break;
        case 2:
            // The ambient colour is left alone, so it stays warm after case 0 and grey after case
            // 3. The default case does the same.
            SetSkyIntensity(1.2f);
            break;
        case 3:
            SetSkyIntensity(0.1f);
            render.ambientSkyColor = kGreySky;
            break;
        default:
            SetSkyIntensity(1.4f);
            break;
    }
}

void SelectionMenuController::WeatherSelection(int v) {
    auto& render = runtime().renderSettings();
    // Only case 1 sets this, so each other pick also switches off rain and thunder left from
    // before.
    bool storm = false;
    switch (v) {
        case 0:
            SetSkyIntensity(1.2f);
            render.ambientSkyColor = kBlueSky;
            render.fog = false;
            break;
        case 1:
            SetSkyIntensity(0.2f);
            render.fog = true;
            render.fogMode = engine::FogMode::Exponential;
            render.fogDensity = 0.01f;
            storm = true;
            break;
        case 2:
            SetSkyIntensity(0.1f);
            render.ambientSkyColor = kGreySky;
            render.fog = true;
            render.fogMode = engine::FogMode::Exponential;
            // Exponential fog leaves a share of exp(-density * distance) of an object's colour. At
            // 100 units the 0.01 of case 1 leaves about 37%, and this value about 8%.
            render.fogDensity = 0.025f;
            break;
        default:
            SetSkyIntensity(0.9f);
            render.ambientSkyColor = kBlueSky;
            render.fog = false;
            break;
    }
    SetActive(RainParticles, storm);
    SetActive(ThunderStorm, storm);
}

void SelectionMenuController::TruckSelection(int v) {
    SetMainTexture(TruckMaterial, TruckTextures, v);
}

void SelectionMenuController::TankerSelection(int v) {
    SetMainTexture(TankerMaterial, TankerTextures, v);
}

const engine::OperationTable* SelectionMenuController::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("OpenSelectionMenu", &SelectionMenuController::OpenSelectionMenu)
            .Add("SubMenuSelection", &SelectionMenuController::SubMenuSelection)
            .Add("TimeLine", &SelectionMenuController::TimeLine)
            .Add("WeatherSelection", &SelectionMenuController::WeatherSelection)
            .Add("TruckSelection", &SelectionMenuController::TruckSelection)
            .Add("TankerSelection", &SelectionMenuController::TankerSelection);
    return &table;
}

}  // namespace game
