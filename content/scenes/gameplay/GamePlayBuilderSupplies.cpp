/*
 * Equips a vehicle with a fuel tank and a nitro boost, places a level's refill pumps as trigger
 * zones, and builds the RigSupplies object together with the HUD parts that show and use it. The
 * kit and the pumps are set up on objects handed in, with no link made here to RigSupplies. The
 * HUD side is wired both ways: the buttons call RigSupplies operations, while SuppliesHud holds
 * pointers to RigSupplies and to the widgets. The controller and the HUD canvas must therefore
 * exist before the supplies are built.
 */
#include "content/scenes/gameplay/GamePlayBuilderSupplies.h"

#include <algorithm>

#include "content/LevelFuel.h"
#include "content/scenes/gameplay/world/GamePlayLooks.h"
#include "content/ui/Ui.h"
#include "game/gameplay/supplies/SuppliesHud.h"
#include "game/gameplay/zones/RefillPump.h"
#include "kits/vehicle/FuelTank.h"
#include "kits/vehicle/NitroBoost.h"

namespace content::detail {

namespace {
using ui::At;
constexpr engine::Color kPump{0.95f, 0.45f, 0.75f, 1};
constexpr engine::Color kFlame{1.0f, 0.55f, 0.1f, 1};
}  // namespace

// Adds new components without looking for earlier ones, so call it once per vehicle. A rating
// outside 0..10 counts as the nearer end: 12 gives the same strength as 10, 0.75.
void FitRigKit(engine::Runtime& rt, engine::GameObject* vehicle, float nos) {
    auto* tank = vehicle->AddComponent<kits::FuelTank>();
    tank->capacity = kTankLitres;
    tank->burnPerKm = kBurnPerKm;
    tank->throttleBurn = kThrottleBurn;
    auto* nitro = vehicle->AddComponent<kits::NitroBoost>();
    // A rating of 0 still gives a quarter more pull; a 10 gives three quarters more.
    nitro->strength = 0.25f + 0.05f * std::clamp(nos, 0.0f, 10.0f);
    nitro->duration = 4.0f;
    nitro->sound = rt.resources().LoadAudioClip("air-hiss");
    // The flame out of the back, an orange plume round a yellow core: the world view shows it
    // while a shot burns.
    auto* flame = rt.CreateObject("NitroFlame", &vehicle->transform());
    // The two blocks overlap, but the core reaches up to 1.6 and the plume only to 1.5, so the
    // yellow is not buried when seen from above.
    Block(rt, flame, "Plume", {0, 1.2f, -4.3f}, {1.3f, 0.6f, 1.8f}, 0, kFlame);
    Block(rt, flame, "Core", {0, 1.3f, -4.0f}, {0.6f, 0.6f, 1.1f}, 0, {1.0f, 0.92f, 0.35f, 1});
    // Off until a shot burns. Both blocks hang under this one object, so a single switch shows or
    // hides the whole flame.
    flame->SetActive(false);
    nitro->flame = flame;
}

void AddLevelPumps(engine::Runtime& rt, engine::GameObject* levelRoot, const LevelData& level) {
    for (size_t i = 0; i < level.pumps.size(); ++i) {
        const auto& p = level.pumps[i];
        auto* o = rt.CreateObject("RefillPump" + std::to_string(i + 1), &levelRoot->transform());
        // The area is in world coordinates, hence the world setters even though the pump is a
        // child of the level root.
        o->transform().set_position({p.area.x, 0, p.area.z});
        o->transform().set_rotation(engine::Quat::Euler(0, p.area.yaw, 0));
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        // The box is 4 high and its centre is lifted by 2, so it stands on the ground instead of
        // being half sunk in it.
        box->size = {p.area.width, 4.0f, p.area.length};
        box->center = {0, 2.0f, 0};
        o->AddComponent<engine::MeshRenderer>()->color = kPump;
        // Drawn as a station forecourt, in its own colour: a pump on the way, not the goal.
        AttachLook(*o, engine::LookKind::FuelStation, 0, kPump);
        auto* label = rt.CreateObject("Label", &o->transform());
        label->transform().set_localPosition({0, 0.2f, 0});
        auto* text = label->AddComponent<engine::TextMesh>();
        text->text = "PUMP";
        text->characterSize = 2.5f;
        o->AddComponent<game::RefillPump>()->litresPerSecond = p.rate;
    }
}

game::RigSupplies* BuildSupplies(engine::Runtime& rt, game::GamePlayController& controller,
                                 const std::vector<LevelData>& levels, const Hud& hud) {
    auto* supplies = rt.CreateObject("RigSupplies")->AddComponent<game::RigSupplies>();
    supplies->controller = &controller;
    supplies->fuelCanLitres = kFuelCanLitres;
    // One entry per level, in the order of `levels`, so an index into levelFuel means the same
    // level as in that list.
    for (const LevelData& level : levels) {
        const FuelPlan plan = PlanFuel(level);
        supplies->levelFuel.push_back({plan.start, plan.capacity});
    }

    // Under the minimap and the load's points, above the steering, as wide as the map.
    auto* gauge =
        ui::Panel(rt, hud.canvas, "FuelGauge", At(0, 1, 20, -393, 170, 36), ui::theme().hudPanel);
    ui::Label(rt, gauge, "FuelCaption", At(0, 0.5f, 6, 0, 42, 30), "FUEL", 14,
              {0.75f, 0.8f, 0.88f, 1}, engine::TextAnchor::MiddleLeft);
    // Track and fill share one rectangle: as the fill shrinks, the dark track shows through where
    // it was. The track must be made first to lie underneath.
    ui::Panel(rt, gauge, "FuelTrack", At(0, 0.5f, 46, 0, 70, 14), {0, 0, 0, 0.5f});
    auto* fill =
        ui::Panel(rt, gauge, "FuelFill", At(0, 0.5f, 46, 0, 70, 14), engine::Color::White())
            ->GetComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    auto* litres = ui::Label(rt, gauge, "FuelText", At(1, 0.5f, -5, 0, 50, 30), "", 16,
                             engine::Color::White(), engine::TextAnchor::MiddleRight);

    // Left of the right-hand column, level with its lower buttons.
    auto item = [&](const std::string& name, const std::string& caption, float y,
                    engine::Color color, const char* operation, engine::Text** count) {
        auto* b = ui::Button(rt, hud.canvas, name, At(1, 0.5f, -140, y, 120, 54), caption, color);
        *count = ui::Label(rt, &b->gameObject(), name + "Count", At(1, 1, 4, 6, 30, 26), "0", 16,
                           ui::theme().gold);
        // The operation is bound by its name, so the strings passed below must match the names
        // RigSupplies answers to.
        ui::OnClick(b, supplies, operation);
        b->gameObject().SetActive(false);
        return &b->gameObject();
    };
    // Sits on the gauge, which stays switched on here, and not on the buttons, which start hidden.
    auto* hudPart = gauge->AddComponent<game::SuppliesHud>();
    engine::Text* nitroCount = nullptr;
    engine::Text* canCount = nullptr;
    // The column has a pitch of 62 and the buttons are 54 tall: slot 4 lies at y -78 and slot 5 at
    // -140, with a gap of 8 between them.
    hudPart->nitroButton = item("NitroButton", "NITRO", 170.0f - 4 * 62.0f, {0.85f, 0.35f, 0.1f, 1},
                                "NitroClick", &nitroCount);
    hudPart->fuelCanButton = item("FuelCanButton", "FUEL CAN", 170.0f - 5 * 62.0f,
                                  {0.2f, 0.55f, 0.35f, 1}, "FuelCanClick", &canCount);
    hudPart->supplies = supplies;
    hudPart->fuelFill = fill;
    hudPart->fuelText = litres;
    hudPart->nitroCount = nitroCount;
    hudPart->fuelCanCount = canCount;
    return supplies;
}

}  // namespace content::detail
