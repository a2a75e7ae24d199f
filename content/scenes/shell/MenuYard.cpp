/*
 * Puts a small 3D yard behind the main menu and lets the look panel's buttons change it. The truck
 * and tanker are looked up by name and only moved and dressed here, as are the buttons, so all of
 * them must exist beforehand. A choice reaches the yard in one of two ways. Time and weather
 * buttons write straight into the runtime's shared Atmosphere when clicked. Paint buttons are only
 * highlighted here: the name of the texture on a vehicle's material carries the choice, and
 * YardPaints turns it into a paint.
 */
#include "content/scenes/shell/MenuYard.h"

#include <string>
#include <vector>

#include "content/RigLooks.h"
#include "content/scenes/gameplay/world/GamePlayLooks.h"
#include "content/ui/Ui.h"
#include "engine/Look.h"
#include "game/rewards/ItemsInUse.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::LookKind;

// The look panel's paints, by the names of the skins it puts on the materials. "Factory" is the
// chosen truck's own paint; "Red" is the store's Red Paint, offered only once it is owned.
Color PaintOf(const std::string& skin, Color factory) {
    if (skin == "TruckSkinFactory") return factory;
    if (skin == "TruckSkinBlue") return {0.16f, 0.4f, 0.82f, 1};
    if (skin == "TruckSkinGreen") return {0.2f, 0.62f, 0.3f, 1};
    if (skin == "TruckSkinRed") return kRedPaint;
    if (skin == "TankerSkinGold") return {0.93f, 0.74f, 0.3f, 1};
    // Also the answer for "TankerSkinSteel" and for a name not listed above, so a new skin without
    // its own line here turns the vehicle steel.
    return {0.8f, 0.82f, 0.86f, 1};  // steel
}

// Keeps the parked vehicles in the paints the look panel has put on their materials.
class YardPaints : public engine::Component {
public:
    // Either may stay empty when the menu has no such object; Follow then returns at once.
    engine::Ref<engine::GameObject> truck, tanker;
    Color factory = Color::White();
    // Reads the materials again on each call, so no button has to tell the yard that a skin has
    // changed.
    void LateUpdate() override {
        Follow(truck.get());
        Follow(tanker.get());
    }

private:
    void Follow(GameObject* o) const {
        if (!o) return;
        auto* mesh = o->GetComponent<engine::MeshRenderer>();
        auto* look = o->GetComponent<engine::Look>();
        if (!mesh || !look || !mesh->material) return;
        // Without a main texture the look keeps the paint it was attached with, which is how the
        // truck can start in Red Paint before a skin is picked.
        if (auto tex = mesh->material->mainTexture()) look->paint = PaintOf(tex->name, factory);
    }
};

// Stands an object on the ground at (x, z), with `yaw` in degrees about the vertical. `size`
// applies before the turn: YardAccess, 9 by 120 with a yaw of 90, runs its 120 along x.
GameObject* Place(engine::Runtime& rt, GameObject* parent, const char* name, LookKind kind, float x,
                  float z, float yaw, engine::Vec3 size, int model = 0,
                  Color paint = Color::White()) {
    auto* o = rt.CreateObject(name, &parent->transform());
    o->transform().set_position({x, 0, z});
    o->transform().set_rotation(engine::Quat::Euler(0, yaw, 0));
    o->transform().set_localScale(size);
    AttachLook(*o, kind, model, paint);
    return o;
}

// Marks `chosen` among `group` with the theme's gold; the others get their own colour back.
void Highlight(const std::vector<engine::Button*>& group, engine::Button* chosen,
               const std::vector<Color>& own) {
    // `own` runs parallel to `group`, so both need the same length and order.
    for (size_t i = 0; i < group.size(); ++i)
        if (auto* img = group[i]->gameObject().GetComponent<engine::Image>())
            img->color = group[i] == chosen ? ui::theme().gold : own[i];
}

// Each button of a sub-menu sets the atmosphere its way and highlights itself.
void Wire(engine::Runtime& rt, const std::vector<const char*>& names, int chosen,
          const std::function<void(engine::Atmosphere&, int)>& apply) {
    std::vector<engine::Button*> group;
    std::vector<Color> own;
    for (const char* n : names) {
        GameObject* o = rt.FindAny(n);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        // One missing button leaves the whole group without listeners, since they are added only
        // after this loop has found every name.
        if (!b) {
            engine::LogWarning(std::string("The menu yard has no look button ") + n);
            return;
        }
        group.push_back(b);
        auto* img = o->GetComponent<engine::Image>();
        // Read before anything is highlighted, or gold would be kept as a button's own colour. A
        // button without an image still adds an entry, to keep the indexes in step.
        own.push_back(img ? img->color : Color::White());
    }
    for (size_t i = 0; i < group.size(); ++i) {
        engine::Button* b = group[i];
        // The lists are copied into each listener because the locals are gone by the time of a
        // click; `rt` is held by reference and must outlive the buttons.
        b->onClick.AddListener([&rt, group, own, b, i, apply] {
            if (apply) apply(rt.State<engine::Atmosphere>(), static_cast<int>(i));
            Highlight(group, b, own);
        });
    }
    // Only highlights: `apply` is not called for the starting choice, so the caller's index has to
    // match the state already set. An index out of range highlights nothing.
    if (chosen >= 0 && chosen < static_cast<int>(group.size()))
        Highlight(group, group[static_cast<size_t>(chosen)], own);
}

void DressTruckPanel(engine::Runtime& rt, const ShopData& shop) {
    for (size_t i = 0; i < shop.trucks.size(); ++i) {
        const std::string n = std::to_string(i);
        GameObject* button = rt.FindAny("Truck" + n + "Button");
        if (!button) continue;
        // The truck picture in white, painted by the image's colour in the truck's own paint.
        auto* pic = ui::Panel(rt, button, "Truck" + n + "Picture", ui::Centered(0, 22, 210, 120),
                              shop.trucks[i].paint);
        auto* img = pic->GetComponent<engine::Image>();
        // Chosen by model, not by place in the shop, so trucks sharing a model share a picture and
        // differ in paint alone.
        img->sprite =
            rt.resources().MakeSprite("art_rig" + std::to_string(shop.trucks[i].model), 224, 128);
        img->preserveAspect = true;
        // The picture lies over its button and leaves the pointer to it.
        img->raycastTarget = false;
        if (GameObject* label = rt.FindAny("Truck" + n + "ButtonLabel"))
            if (auto* r = label->GetComponent<engine::RectTransform>()) r->anchoredPosition.y = -72;
    }
}

}  // namespace

void BuildMenuYard(engine::Runtime& rt, const ShopData& shop) {
    // Drops the time and weather an earlier scene may have left; the Noon and Sunny highlights
    // below stand for these defaults.
    rt.State<engine::Atmosphere>() = {};
    // The panels of the main panel stand on the yard itself.
    if (GameObject* bg = rt.FindAny("MenuBackground"))
        if (auto* img = bg->GetComponent<engine::Image>()) img->color = Color::Clear();

    auto* yard = rt.CreateObject("MenuYard");
    Place(rt, yard, "YardApron", LookKind::Road, 30, 0, 0, {34, 0.1f, 80});
    Place(rt, yard, "YardAccess", LookKind::Road, 0, -22, 90, {9, 0.1f, 120});
    Place(rt, yard, "YardBay", LookKind::Bay, 20, 2, 0, {5, 4, 12}, 0, {0.3f, 0.9f, 0.4f, 1});
    Place(rt, yard, "YardBayTanker", LookKind::Bay, 33, 4, 0, {5, 4, 20}, 0,
          {1.0f, 0.6f, 0.15f, 1});
    Place(rt, yard, "YardDepot", LookKind::Building, 44, 18, 0, {10, 8, 22}, 1);
    Place(rt, yard, "YardOffice", LookKind::Building, -30, 18, 0, {16, 6, 10}, 0);
    Place(rt, yard, "YardShed", LookKind::Building, -44, -2, 0, {10, 5, 14}, 2);
    for (int i = 0; i < 6; ++i) {
        // Six steps of 9 from x = -50 to -5; the trees alternate between z = -12 and -16, with a
        // lamp 4 further along x from each.
        const float x = -50.0f + 9.0f * static_cast<float>(i);
        Place(rt, yard, "YardTree", LookKind::Tree, x, -12.0f - static_cast<float>(i % 2) * 4, 0,
              {4, 6, 4}, i);
        Place(rt, yard, "YardLamp", LookKind::StreetLight, x + 4, -17, 0, {0.5f, 7, 0.5f});
    }
    for (float z : {-10.0f, 20.0f})
        Place(rt, yard, "YardLamp", LookKind::StreetLight, 14, z, 0, {0.5f, 7, 0.5f});
    Place(rt, yard, "YardFence", LookKind::Fence, 48, -6, 0, {0.3f, 1.2f, 24});
    Place(rt, yard, "YardContainer", LookKind::Prop, 42, -6, 0, {2.5f, 2.6f, 6.1f}, 1,
          {0.2f, 0.45f, 0.75f, 1});
    Place(rt, yard, "YardCrates", LookKind::Prop, 40, 2, 0, {2.4f, 1.5f, 2.4f}, 0);
    Place(rt, yard, "YardCar", LookKind::ParkedCar, -20, -4, 90, {1.9f, 1.5f, 4.4f}, 0,
          {0.85f, 0.85f, 0.88f, 1});

    // The look panel's truck and tanker are the ones parked here, in its paints.
    GameObject* truck = rt.FindAny("MenuTruck");
    GameObject* tanker = rt.FindAny("MenuTanker");
    const Truck& mine = ChosenTruck(shop);
    auto& items = game::ItemsInUse::Instance();
    if (truck) {
        truck->transform().set_position({20, 0, 2});
        truck->transform().set_localScale({2.5f, 3, 7});
        AttachLook(*truck, LookKind::Truck, mine.model, items.RedPaint() ? kRedPaint : mine.paint)
            ->chromeWheels = items.ChromeWheels();
    }
    if (tanker) {
        tanker->transform().set_position({33, 0, 1});
        tanker->transform().set_localScale({2.6f, 3.2f, 12});
        AttachLook(*tanker, LookKind::Trailer, 1, PaintOf("TankerSkinSteel", mine.paint));
        // Made under the yard, not the tanker, whose scale would stretch it. YardPaints does not
        // follow it, so a gold tanker keeps a white cab.
        ShowTruck(rt, yard, "MenuTankerCab", 1, {0.92f, 0.92f, 0.94f, 1})
            ->transform()
            .set_position({33, 0, 10.5f});
    }
    auto* paints = yard->AddComponent<YardPaints>();
    paints->truck = truck;
    paints->tanker = tanker;
    // The truck's own paint even while Red Paint is in use, so the Factory button can bring it
    // back.
    paints->factory = mine.paint;

    using A = engine::Atmosphere;
    // The button's index is cast to TimeOfDay, so the names must stay in the order of that enum.
    Wire(rt, {"MorningButton", "NoonButton", "EveningButton", "NightButton"}, 1,
         [](A& a, int i) { a.time = static_cast<engine::TimeOfDay>(i); });
    Wire(rt, {"SunnyButton", "RainyButton", "FoggyButton"}, 0, [](A& a, int i) {
        // The rain of the look panel comes with its thunderstorm.
        a.weather = i == 0   ? engine::Weather::Clear
                    : i == 1 ? engine::Weather::Storm
                             : engine::Weather::Fog;
    });
    // The kept paint is the one highlighted; the Red button shows only while Red Paint is owned.
    Wire(rt,
         {"TruckSkinFactoryButton", "TruckSkinBlueButton", "TruckSkinGreenButton",
          "TruckSkinRedButton"},
         items.RedPaint() ? 3 : 0, nullptr);
    Wire(rt, {"TankerSkinSteelButton", "TankerSkinGoldButton"}, 0, nullptr);
    DressTruckPanel(rt, shop);
}

}  // namespace content
