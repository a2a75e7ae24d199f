/*
 * Turns the player's truck choice and the items in use into colours and looks on scene objects.
 * DressRoster asks PaintInUse for each object it dresses, so the store paint overrides the roster
 * colour on trucks and rigs alike.
 */
#include "content/RigLooks.h"

#include "content/scenes/gameplay/world/GamePlayLooks.h"
#include "game/progress/selection/MissionChoice.h"
#include "game/rewards/ItemsInUse.h"

namespace content {

engine::Color PaintInUse(const Truck& truck) {
    return game::ItemsInUse::Instance().RedPaint() ? kRedPaint : truck.paint;
}

const Truck& ChosenTruck(const ShopData& shop) {
    const int chosen = game::MissionChoice::Instance().Truck();
    const bool valid = chosen >= 0 && chosen < static_cast<int>(shop.trucks.size());
    // An index out of range falls back to truck 0, so the roster must not be empty. The reference
    // points into `shop`, which has to outlive it.
    return shop.trucks[valid ? static_cast<size_t>(chosen) : 0];
}

void DressRoster(const ShopData& shop, const std::vector<engine::GameObject*>& trucks,
                 const std::vector<engine::GameObject*>& rigs, const Truck& mine) {
    const bool chrome = game::ItemsInUse::Instance().ChromeWheels();
    auto dress = [chrome](engine::GameObject* o, const Truck& t) {
        if (!o) return;
        const engine::Color paint = PaintInUse(t);
        if (auto* mesh = o->GetComponent<engine::MeshRenderer>()) mesh->color = paint;
        AttachLook(*o, engine::LookKind::Truck, t.model, paint)->chromeWheels = chrome;
    };
    // Stops at the shorter list; objects beyond the roster are left undressed.
    for (size_t i = 0; i < trucks.size() && i < shop.trucks.size(); ++i)
        dress(trucks[i], shop.trucks[i]);
    for (auto* rig : rigs) dress(rig, mine);
}

}  // namespace content
