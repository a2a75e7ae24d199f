// "MainMenu": the menu with its level, vehicle, environment, settings and look panels, the
// spinner that hands over to the mission, and the garage.
#include <array>

#include "content/LevelData.h"
#include "content/Scenes.h"
#include "content/ShopData.h"
#include "content/scenes/gameplay/screens/BlackOutFlash.h"
#include "content/scenes/shell/ShellScreens.h"
#include "content/scenes/shell/SettingsPanel.h"
#include "content/scenes/shell/MenuYard.h"
#include "content/scenes/store/StoreContent.h"
#include "content/scenes/store/StoreUi.h"
#include "content/ui/Ui.h"
#include "game/progress/career/CareerSummary.h"
#include "game/progress/selection/panels/BusSelection.h"
#include "game/progress/selection/panels/EnvSelection.h"
#include "game/progress/selection/panels/LoadingSpin.h"
#include "game/progress/selection/panels/MainMenu.h"
#include "game/progress/selection/panels/SelectionMenuController.h"
#include "game/progress/selection/panels/StateSelection.h"
#include "game/progress/selection/panels/TaskSelection.h"
#include "game/progress/selection/TruckChoice.h"
#include "game/progress/garage/VehicleLockController.h"
#include "game/progress/garage/VehicleSpecifications.h"
#include "game/progress/garage/VehiclesController.h"
#include "game/shell/loading/SceneLoader.h"
#include "game/shell/SceneNames.h"
#include "game/progress/store/BalanceLabel.h"
#include "game/progress/store/GameIds.h"
#include "game/rewards/ItemsInUse.h"
#include "game/shell/KELDGameplaySettings.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace ui;

// A coin label that follows its balance's changes instead of being set once at start.
engine::Text* FollowBalance(engine::Text* label, game::Currency currency) {
    // The follower sits on the label's own object, so the two live and die together. Returning the
    // label lets a caller create it, bind it and store it in a single expression.
    auto* follow = label->gameObject().AddComponent<game::BalanceLabel>();
    follow->currency = currency;
    follow->label = label;
    return label;
}

// Only the name is set here; a caller that needs a texture puts it on afterwards. The shared
// pointer lets the look controller and a mesh renderer hold the same material.
std::shared_ptr<engine::Material> MakeMaterial(const char* name) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    return m;
}

// A lock overlay over its parent, with a caption and, for things for sale, a buy button.
GameObject* LockOverlay(Runtime& rt, GameObject* parent, const std::string& name, const Rect& box,
                        const std::string& caption) {
    // Only the size of the box is used: the overlay is centred on its parent, whatever position
    // the box carries. A road tile at (-220, 40) sized 380 x 220 gets an overlay at (0, 0) of that
    // tile, with the caption 0.38 * 220 = 83.6 above the middle.
    auto* lock = Panel(rt, parent, name, Centered(0, 0, box.w(), box.h()), theme().lock);
    Label(rt, lock, name + "Label", Centered(0, box.h() * 0.38f, box.w(), 30), caption, 18);
    return lock;
}

GameObject* FullScreen(Runtime& rt, const std::string& name, GameObject* parent) {
    // Opaque: the main panel must not show through a screen that replaces it. Stretched to the
    // window, not the reference screen's 1280 x 720, so at 4:3 and 21:9 nothing of the menu
    // shows in bands beside it; its content, placed from the centre, stays where it was.
    engine::Color c = theme().panel;
    c.a = 1;
    return Panel(rt, parent, name, Fill(), c);
}

// A dialogue over a screen: the named object dims the whole screen behind it, so nothing of that
// screen shows through or catches the pointer, and holds the opaque card its content goes on.
GameObject* Dialog(Runtime& rt, GameObject* parent, const std::string& name, const Rect& card,
                   engine::Color face = theme().panel) {
    // The dim is the outer object and carries the plain name, yet the card is what is returned. To
    // show or hide the whole dialogue, a caller must go up to the card's parent; switching the
    // card alone would leave the screen dimmed.
    auto* dim = Panel(rt, parent, name, Fill(), {0.02f, 0.03f, 0.05f, 0.82f});
    // Forces the card opaque whatever alpha the caller's colour or the theme has. The colour came
    // in by value, so the theme itself is not changed.
    face.a = 1;
    return Panel(rt, dim, name + "Card", card, face);
}

// Red Paint is sold in the store: the look panel offers it only to its owner.
bool OwnsRedPaint() {
    // A product missing from the list counts as not owned, the same as one with a purchased count
    // of zero.
    for (const auto& item : game::KELDGameplaySettings::getProducts())
        if (item.ProductId == game::ItemsInUse::kRedPaint) return item.PurchasedCount > 0;
    return false;
}

// The state the builders share. Each builder stores the objects it makes and reads those of
// earlier ones, so a pointer is null until its builder has run. The canvas, the shop data, the
// spinner and the fade overlay are filled before the first builder is called.
struct Panels {
    GameObject* canvas;
    GameObject* menu;
    GameObject* level;
    GameObject* vehicle;
    GameObject* env;
    GameObject* settings;
    GameObject* levelSelection;
    GameObject* garage;
    GameObject* spinner;
    GameObject* blackOut;
    // These three are kept because they are wired up only at the end, when the panels and
    // components they belong with exist.
    engine::Text* menuCoins;
    engine::Button* garageButton;
    engine::Button* levelMapButton;
    // The roster (the truck panel sells 1 and 2 for mission coins, the garage every truck for
    // wallet coins) and the road.
    ShopData shop;
};

// Builds the front panel and binds its buttons to the menu component by operation name. The garage
// and level map buttons get no listener here: the panels they open are not built yet, so the scene
// builder connects them later.
void BuildMenuPanel(Runtime& rt, Panels& p, game::MainMenu* menu) {
    auto* panel = Panel(rt, p.canvas, "MainMenuPanel", Centered(0, 0, 1280, 720));
    p.menu = panel;
    Label(rt, panel, "MenuTitle", Centered(0, 250, 800, 90), "HAULROAD", 64);
    Label(rt, panel, "MissionCoinsCaption", Centered(440, 320, 200, 30), "Mission coins", 18);
    p.menuCoins =
        FollowBalance(Label(rt, panel, "MissionCoinsText", Centered(440, 290, 200, 36), "0", 28),
                      game::Currency::MissionCoins);
    ui::OnClick(Button(rt, panel, "PlayButton", Centered(0, 120, 320, 64), "Play"),
                engine::BindOperation(menu, "PlayClick"));
    ui::OnClick(Button(rt, panel, "FreeDriveButton", Centered(0, 40, 320, 56), "Free drive"),
                engine::BindOperation(menu, "FreeClick"));
    p.garageButton = Button(rt, panel, "GarageButton", Centered(0, -36, 320, 56), "Garage");
    p.levelMapButton = Button(rt, panel, "LevelMapButton", Centered(0, -112, 320, 56), "Level map");
    // The career beside the menu's buttons, between the look panel and Play.
    auto* career =
        Panel(rt, panel, "CareerSummary", Centered(-288, 10, 232, 290), theme().hudPanel);
    Label(rt, career, "CareerTitle", At(0.5f, 1, 0, -10, 220, 30), "Career", 24);
    auto* summary = career->AddComponent<game::CareerSummary>();
    // Holds pointers to the summary's own fields, so the loop below fills the component directly.
    // The order must match the object names that follow, as the two arrays are read with one
    // index.
    engine::Ref<engine::Text>* lines[] = {&summary->Levels,   &summary->Stars, &summary->Deliveries,
                                          &summary->Distance, &summary->Coins, &summary->BestTimes};
    const char* names[] = {"CareerLevels",   "CareerStars", "CareerDeliveries",
                           "CareerDistance", "CareerCoins", "CareerBestTimes"};
    // Each line sits 38 below the one before: offsets run from -48 for the levels to -48 - 5 * 38
    // = -238 for the best times.
    for (size_t i = 0; i < std::size(lines); ++i)
        *lines[i] = Label(rt, career, names[i],
                          At(0.5f, 1, 0, -48.0f - 38.0f * static_cast<float>(i), 220, 30), "", 17);
    ui::OnClick(Button(rt, panel, "SettingsButton", Centered(-220, -260, 200, 50), "Settings",
                       theme().quietButton),
                engine::BindOperation(menu, "SettingClick"));
    ui::OnClick(Button(rt, panel, "MoreAppsButton", Centered(0, -260, 200, 50), "More games",
                       theme().quietButton),
                engine::BindOperation(menu, "MoreAppsClick"));
    ui::OnClick(Button(rt, panel, "RateUsButton", Centered(220, -260, 200, 50), "Rate us",
                       theme().quietButton),
                engine::BindOperation(menu, "rateUs"));
}

// Two components share this panel: one takes the Back button, the other the mission tiles and the
// way to the trucks. The vehicle panel does not exist yet, so the link to it is set by the scene
// builder afterwards.
void BuildLevelPanel(Runtime& rt, Panels& p) {
    auto* panel = FullScreen(rt, "LevelPanel", p.canvas);
    p.level = panel;
    Label(rt, panel, "LevelPanelTitle", Centered(0, 290, 800, 60), "Choose a mission", 40);
    auto* states = panel->AddComponent<game::StateSelection>();
    auto* tasks = panel->AddComponent<game::TaskSelection>();
    // One row per region, ten tiles across, in the order the level map's route runs. The tiles
    // are the panel's largest controls, so a gamepad's focus starts on the first of them.
    static const char* const kRegionRows[kRegionCount] = {"City", "Port", "Country"};
    // Row captions land at 254, 108 and -38, which is 58 above the centre of their tiles. A
    // caption 24 high therefore ends at 242, exactly where a tile 92 high begins.
    for (int r = 0; r < kRegionCount; ++r)
        Label(rt, panel, std::string("LevelPanel") + kRegionRows[r] + "Row",
              Centered(-531, 254.0f - 146.0f * static_cast<float>(r), 112, 24), kRegionRows[r], 20);
    // The loop index counts from zero and is what the operations receive, while object names and
    // visible numbers count from one. Level 1's tile passes 0.
    for (int i = 0; i < game::kLevelCount; ++i) {
        const std::string n = std::to_string(i + 1);
        // The remainder gives the column and the quotient the row. With ten tiles to a region, i =
        // 12 is column 2 of row 1, so x = -531 + 236 = -295 and y = 196 - 146 = 50. Tiles are 112
        // wide on a step of 118, leaving 6 between them.
        const float x = -531.0f + 118.0f * static_cast<float>(i % kLevelsPerRegion);
        const float y = 196.0f - 146.0f * static_cast<float>(i / kLevelsPerRegion);
        // Children in this order: 0 caption, 1 lock overlay.
        auto* button = Button(rt, panel, "Level" + n + "Button", Centered(x, y, 112, 92), n);
        // Button hands back only the button, so its caption is fetched by name to be enlarged. The
        // name here has to stay in step with the one Button gives its label.
        button->gameObject()
            .transform()
            .Find("Level" + n + "ButtonLabel")
            ->gameObject()
            .GetComponent<engine::Text>()
            ->fontSize = 30;
        // A locked level is dimmed, with a badge in the corner: its number still shows.
        auto* lock = Panel(rt, &button->gameObject(), "Level" + n + "Lock", Fill(),
                           {0.05f, 0.05f, 0.07f, 0.6f});
        // The overlay stretches over the entire tile; with this off it does not take the pointer
        // for itself.
        lock->GetComponent<engine::Image>()->raycastTarget = false;
        Panel(rt, lock, "Level" + n + "LockBadge", At(1, 1, 8, 8, 30, 30), engine::Color::White())
            ->GetComponent<engine::Image>()
            ->sprite = rt.resources().MakeSprite("art_lock", 128, 128);
        // The stars belong to the panel, not to the tile, so the lock overlay does not dim them.
        // At 58 below the tile's centre and 22 high, they start 1 under its edge and end 7 above
        // the next row's caption.
        auto* stars = Panel(rt, panel, "Level" + n + "Stars", Centered(x, y - 58, 72, 22));
        for (int s = 0; s < 3; ++s)
            Panel(rt, stars, "Level" + n + "Star" + std::to_string(s + 1),
                  Centered(-24.0f + 24.0f * static_cast<float>(s), 0, 22, 22), theme().starUnlit)
                ->GetComponent<engine::Image>()
                ->sprite = rt.resources().MakeSprite("art_star", 128, 128);
        // Both lists grow once per level, so an index means the same level in each. Keep the two
        // additions together, or stars would be matched to the wrong tile.
        tasks->Tasks.emplace_back(&button->gameObject());
        tasks->LevelStars.emplace_back(stars);
        // A press reaches the task component twice: first with the zero-based level number, then
        // with the tile's path in the scene as a string.
        ui::OnClick(button, engine::BindOperation(tasks, "SelectLevelNum", i));
        ui::OnClick(button,
                    engine::BindOperation(tasks, "SelectBus", PathOf(&button->gameObject())));
    }
    ui::OnClick(Button(rt, panel, "LevelPanelBackButton", Centered(-220, -290, 180, 48), "Back",
                       theme().quietButton),
                engine::BindOperation(states, "backPresed"));
    ui::OnClick(
        Button(rt, panel, "ChangeTruckButton", Centered(220, -290, 180, 48), "Change truck"),
        engine::BindOperation(tasks, "Close"));

    // The front panel must have been built by now, since its pointer is copied here and not looked
    // up later. The spinner and fade are the same two objects the other panels get.
    states->MainMenu = p.menu;
    states->loadingSpin = p.spinner;
    states->blackOut = p.blackOut;
    tasks->BlackOut = p.blackOut;
    tasks->LoadingSpin = p.spinner;
}

// Lays out one column per truck. A free truck gets just its button and blurb, trucks 1 and 2 a
// lock with a Buy button, and the others a lock that points to the garage.
void BuildVehiclePanel(Runtime& rt, Panels& p) {
    auto* panel = FullScreen(rt, "VehiclePanel", p.canvas);
    p.vehicle = panel;
    auto* buses = panel->AddComponent<game::BusSelection>();
    auto* choice = panel->AddComponent<game::TruckChoice>();
    Label(rt, panel, "VehiclePanelTitle", Centered(0, 290, 800, 60), "Choose your truck", 40);
    buses->TotalCoins =
        FollowBalance(Label(rt, panel, "VehicleCoinsText", Centered(480, 290, 200, 40), "0", 28),
                      game::Currency::MissionCoins);
    const float step = 250, width = 230;
    // Centres the row for whatever number of trucks the roster has. Five trucks give -250 * 4 / 2
    // = -500, so the columns stand at -500, -250, 0, 250 and 500.
    const float first = -step * static_cast<float>(p.shop.trucks.size() - 1) / 2;
    for (size_t i = 0; i < p.shop.trucks.size(); ++i) {
        const auto& truck = p.shop.trucks[i];
        const std::string n = std::to_string(i);
        const float x = first + step * static_cast<float>(i);
        auto* button = Button(rt, panel, "Truck" + n + "Button", Centered(x, 60, width, 200),
                              truck.name, {0.95f, 0.95f, 0.95f, 1});
        // One press informs two components, and both get the truck's position in the roster.
        // Reordering the roster therefore changes which truck a number stands for, in the unlock
        // keys as well.
        ui::OnClick(button, engine::BindOperation(buses, "SelectBusNum", static_cast<int>(i)));
        ui::OnClick(button, engine::BindOperation(choice, "ChooseTruck", static_cast<int>(i)));
        ui::OnClick(button, engine::BindOperation(buses, "SelectBus"));
        // Every truck adds to both lists before the free ones are skipped below, so list index and
        // roster index stay equal.
        buses->Buss.emplace_back(&button->gameObject());
        buses->images.emplace_back(&Label(rt, panel, "Truck" + n + "Preview",
                                          Centered(x, -80, width + 10, 60), truck.blurb, 16)
                                        ->gameObject());
        // A price of zero means nothing to sell: no holder, no overlay and no unlock key to watch.
        if (truck.price == 0) continue;
        // Beside the button, not inside it, so the overlay catches the pointer.
        auto* holder = Panel(rt, panel, "Truck" + n + "LockHolder", Centered(x, 60, width, 200));
        // The dimmed caption under the overlay is hard to read: the name again, in light text,
        // drawn over the overlay that the branch below puts first.
        auto lockName = [&](GameObject* lock) {
            Label(rt, lock, "Truck" + n + "LockName", Centered(0, -72, width, 40), truck.name, 24);
        };
        // The selection component has a separate purchase operation and lock field for each of
        // these two trucks, so the index picks the pair: truck 1 is bound to PurchaseBus1 and
        // LockBus1. The field gets the holder, which takes overlay, name and Buy button with it
        // when hidden.
        if (i <= 2) {
            auto* lock = LockOverlay(rt, holder, "Truck" + n + "Lock", Centered(0, 0, width, 200),
                                     std::to_string(truck.price) + " mission coins");
            lockName(lock);
            auto* buy =
                Button(rt, lock, "BuyTruck" + n + "Button", Centered(0, -8, 160, 46), "Buy");
            // The price on the caption and the price passed to the purchase come from the same
            // roster field, so they cannot drift apart.
            ui::OnClick(buy, engine::BindOperation(buses, i == 1 ? "PurchaseBus1" : "PurchaseBus2",
                                                   truck.price));
            (i == 1 ? buses->LockBus1 : buses->LockBus2) = holder;
        } else {
            // Sold in the garage only: the overlay goes once the garage has sold it.
            auto* lock = LockOverlay(rt, holder, "Truck" + n + "Lock", Centered(0, 0, width, 200),
                                     "Garage: " + std::to_string(truck.price) + " coins");
            lockName(lock);
            // The watcher sits on the holder and not on the overlay it controls, so it stays
            // active when that overlay is hidden. Its key is made from the roster index, which the
            // garage also uses as its lock id.
            auto* shown = holder->AddComponent<game::UnlockedByKey>();
            shown->key = game::TruckChoice::UnlockKey(static_cast<int>(i));
            shown->lockOverlay = lock;
        }
    }
    ui::OnClick(Button(rt, panel, "VehicleBackButton", Centered(-220, -290, 240, 56), "Back",
                       theme().quietButton),
                engine::BindOperation(buses, "Close"));
    ui::OnClick(Button(rt, panel, "VehiclePlayButton", Centered(220, -290, 240, 56), "Play"),
                engine::BindOperation(buses, "PlayClick"));
    buses->BlackOut = p.blackOut;
    buses->LoadingSpin = p.spinner;
}

// Builds the two road tiles. It reads the vehicle panel's pointer, so that panel has to be built
// first; the link in the other direction is added by the scene builder.
void BuildEnvPanel(Runtime& rt, Panels& p) {
    auto* panel = FullScreen(rt, "EnvPanel", p.canvas);
    p.env = panel;
    auto* envs = panel->AddComponent<game::EnvSelection>();
    Label(rt, panel, "EnvPanelTitle", Centered(0, 290, 800, 60), "Choose the road", 40);
    envs->TotalCoins =
        FollowBalance(Label(rt, panel, "EnvCoinsText", Centered(480, 290, 200, 40), "0", 28),
                      game::Currency::MissionCoins);
    const char* captions[] = {"Coast highway", "Mountain pass"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        // The tiles are centred at -220 and 220. At 380 wide, their inner edges stand at -30 and
        // 30, leaving 60 between them.
        const Rect box = Centered(-220.0f + 440.0f * static_cast<float>(i), 40, 380, 220);
        // Children in this order: 0 lock overlay, 1 caption.
        auto* button = Button(rt, panel, "Env" + n + "Button", box, "", {0.55f, 0.75f, 0.9f, 1});
        auto* lock = LockOverlay(rt, &button->gameObject(), "Env" + n + "Lock", box,
                                 std::to_string(p.shop.roadPrice) + " mission coins");
        if (i == 0) {
            lock->SetActive(false);  // the first road is free
        } else {
            ui::OnClick(Button(rt, lock, "BuyEnv1Button", Centered(0, -16, 180, 50), "Buy"),
                        engine::BindOperation(envs, "PurchaseEnv1", p.shop.roadPrice));
            // The field gets the tile's button, of which the overlay is a child, and not the
            // overlay itself. Code that uses it has to go down one level to reach the lock.
            envs->LockEnv1 = &button->gameObject();
        }
        // The button was given an empty caption, and the real one is added only now so that it is
        // drawn over the lock overlay and the road's name stays readable while locked.
        auto* caption = Label(rt, &button->gameObject(), "Env" + n + "ButtonLabel",
                              Centered(0, -80, box.w(), 40), captions[i], 22);
        caption->color = {0.08f, 0.08f, 0.1f, 1};
        ui::OnClick(button, engine::BindOperation(envs, "SelectEnvNum", i));
        ui::OnClick(button,
                    engine::BindOperation(envs, "SelectEnv", PathOf(&button->gameObject())));
    }
    ui::OnClick(
        Button(rt, panel, "EnvBackButton", Centered(0, -290, 240, 56), "Back", theme().quietButton),
        engine::BindOperation(envs, "Close"));
    // Takes the vehicle panel object itself, which is why a null pointer would end up here if the
    // builders were reordered.
    envs->busSelection = p.vehicle;
    envs->LoadingSpin = p.spinner;
    envs->BlackOut = p.blackOut;
}

// Builds the settings frame and the level map dialogue. The shared struct stores the dim of each,
// reached as the card's parent, because that is the object to switch on and off.
void BuildSmallPanels(Runtime& rt, Panels& p, game::MainMenu* menu) {
    auto* settings = Dialog(rt, p.canvas, "SettingsPanel", Centered(0, 0, 620, 420));
    p.settings = &settings->transform().parent()->gameObject();
    Label(rt, settings, "SettingsTitle", Centered(0, 150, 500, 60), "Settings", 36);
    // Hides the dim, and the card goes with it as its child.
    ui::OnClick(Button(rt, settings, "SettingsCloseButton", Centered(0, -150, 220, 56), "Close"),
                SetActiveListener(p.settings, false));

    auto* map = Dialog(rt, p.canvas, "LevelSelectionPanel", Centered(0, 0, 620, 320));
    p.levelSelection = &map->transform().parent()->gameObject();
    Label(rt, map, "LevelSelectionTitle", Centered(0, 100, 500, 60), "Level map", 36);
    // The loader's listener is the button's first binding only. When the shell's buttons are
    // added, they find this button by name, clear its listeners and put their own start operation
    // in place.
    auto* loader = p.levelSelection->AddComponent<game::SceneLoader>();
    ui::OnClick(
        Button(rt, map, "OpenLevelMapButton", Centered(0, 0, 300, 56), "Open the map"),
        engine::BindOperation(loader, "LoadScene", std::string(game::SceneNames::LevelSelection)));
    ui::OnClick(Button(rt, map, "LevelSelectionCloseButton", Centered(0, -100, 220, 50), "Close",
                       theme().quietButton),
                engine::BindOperation(menu, "close"));
}

// Builds the look controller with everything it changes: light, weather objects, materials, and
// the strip of tabs with its four sub-menus. The controller and the scene objects stand outside
// the canvas, while the strip and sub-menus are children of the front panel, which must already
// exist.
void BuildLookPanel(Runtime& rt, Panels& p) {
    auto* look = rt.CreateObject("LookPanel")->AddComponent<game::SelectionMenuController>();
    auto* sky = rt.CreateObject("SkyLight");
    sky->transform().set_eulerAngles({50, -30, 0});
    look->skyLight = sky->AddComponent<engine::Light>();
    auto* rain = rt.CreateObject("RainParticles");
    auto* thunder = rt.CreateObject("ThunderStorm");
    // Both weather objects start inactive, so neither shows until something switches it on.
    rain->SetActive(false);
    thunder->SetActive(false);
    look->RainParticles = rain;
    look->ThunderStorm = thunder;
    look->BlackOut = p.blackOut;
    look->RainyClouds = MakeMaterial("RainyClouds");
    look->SunnyClouds = MakeMaterial("SunnyClouds");

    auto& res = rt.resources();
    look->TruckMaterial = MakeMaterial("TruckPaint");
    look->TankerMaterial = MakeMaterial("TankerPaint");
    // Free paints, and the store's Red Paint (its button shows only while it is owned).
    const char* truckSkins[] = {"Factory", "Blue", "Green", "Red"};
    const char* tankerSkins[] = {"Steel", "Gold"};
    // Textures are stored in the order of the names, and the paint buttons in the table below
    // follow the same order. Red is texture 3 and its button passes 3; adding a paint means adding
    // it at the same place in both.
    for (const char* s : truckSkins)
        look->TruckTextures.push_back(res.MakeSprite(std::string("TruckSkin") + s, 64, 64));
    for (const char* s : tankerSkins)
        look->TankerTextures.push_back(res.MakeSprite(std::string("TankerSkin") + s, 64, 64));
    // The starting paint depends on whether Red Paint is in use, not on whether it is owned: index
    // 3 is Red and index 0 Factory. Ownership decides only if the button is shown.
    look->TruckMaterial->SetTexture(
        "_MainTex", look->TruckTextures[game::ItemsInUse::Instance().RedPaint() ? 3 : 0]);
    look->TankerMaterial->SetTexture("_MainTex", look->TankerTextures[0]);
    // The renderer is given the controller's own material, so a texture later set on that material
    // shows on the truck without touching the renderer.
    auto* truck = rt.CreateObject("MenuTruck")->AddComponent<engine::MeshRenderer>();
    truck->material = look->TruckMaterial;
    auto* tanker = rt.CreateObject("MenuTanker")->AddComponent<engine::MeshRenderer>();
    tanker->material = look->TankerMaterial;
    tanker->transform().set_position({6, 0, 0});

    // The strip of tabs; its sub-menus open beside it.
    auto* strip = Panel(rt, p.menu, "SelectionMenu", Centered(-520, 20, 200, 380), theme().panel);
    auto* animator = strip->AddComponent<engine::Animator>();
    animator->SetBool("isSlideOut", true);  // starts tucked away: the first press opens it
    look->SlideIn = res.MakeSprite("LookSlideIn", 32, 32);
    look->SlideOut = res.MakeSprite("LookSlideOut", 32, 32);
    // The icon starts as the slid-out one to agree with the animator flag set just above.
    strip->GetComponent<engine::Image>()->sprite = look->SlideOut;
    look->SelectionMenu = strip;
    // The button hangs on the front panel and not on the strip, so it can still be pressed while
    // the strip is tucked away.
    ui::OnClick(Button(rt, p.menu, "LookButton", Centered(-520, 260, 200, 50), "Look"),
                engine::BindOperation(look, "OpenSelectionMenu"));

    // One row describes a tab, the sub-menu it opens, and the operation its buttons share. The
    // buttons differ only in the position they pass to that operation.
    struct Menu {
        const char* tab;
        const char* caption;
        const char* name;
        const char* op;
        std::vector<std::pair<const char*, const char*>> buttons;  // name, caption
    };
    const Menu menus[] = {
        {"TimeOfDayTab",
         "Time of day",
         "TimeOfDayMenu",
         "TimeLine",
         {{"MorningButton", "Morning"},
          {"NoonButton", "Noon"},
          {"EveningButton", "Evening"},
          {"NightButton", "Night"}}},
        {"WeatherTab",
         "Weather",
         "WeatherMenu",
         "WeatherSelection",
         {{"SunnyButton", "Sunny"}, {"RainyButton", "Rain"}, {"FoggyButton", "Fog"}}},
        {"TruckSkinTab",
         "Truck paint",
         "TruckSkinMenu",
         "TruckSelection",
         {{"TruckSkinFactoryButton", "Factory"},
          {"TruckSkinBlueButton", "Blue"},
          {"TruckSkinGreenButton", "Green"},
          {"TruckSkinRedButton", "Red"}}},
        {"TankerSkinTab",
         "Tanker paint",
         "TankerSkinMenu",
         "TankerSelection",
         {{"TankerSkinSteelButton", "Steel"}, {"TankerSkinGoldButton", "Gold"}}},
    };
    // Read with the same index as the table above, so the order has to be time of day, weather,
    // truck paint, tanker paint. A swap would file buttons under the wrong sub-menu.
    std::vector<engine::Ref<GameObject>>* lists[] = {&look->TimeLineButtons, &look->WeatherButtons,
                                                     &look->TruckSelectionButtons,
                                                     &look->TankerSelectionButtons};
    // This count ties together the tab's height, the number it passes, the button list and the
    // place in SubMenu. Tabs stand at 130, 44, -42 and -128.
    int index = 0;
    for (const Menu& m : menus) {
        const float y = 130.0f - 86.0f * static_cast<float>(index);
        ui::OnClick(
            Button(rt, strip, m.tab, Centered(0, y, 170, 60), m.caption, theme().quietButton),
            engine::BindOperation(look, "SubMenuSelection", index));
        // Opaque: it opens over the career card, whose lines would show through.
        engine::Color solid = theme().panel;
        solid.a = 1;
        auto* sub = Panel(rt, p.menu, m.name, Centered(-300, 20, 220, 380), solid);
        // Restarts for each sub-menu and serves as both the row and the argument. Fog is the third
        // weather button, so it stands at 130 - 160 = -30 and calls WeatherSelection with 2.
        int k = 0;
        for (const auto& [name, caption] : m.buttons) {
            auto* b = Button(rt, sub, name,
                             Centered(0, 130.0f - 80.0f * static_cast<float>(k), 180, 56), caption);
            ui::OnClick(b, engine::BindOperation(look, m.op, k));
            // An unowned Red Paint button is hidden, not left out: it still joins the list below,
            // which keeps list positions equal to paint numbers. As it is the last in its menu,
            // hiding it leaves no gap.
            if (std::string(name) == "TruckSkinRedButton" && !OwnsRedPaint())
                b->gameObject().SetActive(false);
            lists[index]->emplace_back(&b->gameObject());
            ++k;
        }
        // All four sub-menus occupy the same spot, so each starts hidden after it is filled.
        sub->SetActive(false);
        look->SubMenu.emplace_back(sub);
        ++index;
    }
}

// Builds one panel for the whole roster and hands its pieces to the vehicles controller: truck
// objects, texts, rating bars, buttons and the dialogue. The texts start empty here, apart from
// captions and the wallet, because they depend on which truck is on show.
void BuildGarage(Runtime& rt, Panels& p) {
    auto* panel = FullScreen(rt, "GaragePanel", p.canvas);
    p.garage = panel;
    auto* garage = panel->AddComponent<game::VehiclesController>();
    Label(rt, panel, "GarageTitle", Centered(0, 310, 600, 60), "Garage", 40);
    // Follows the roster index. It is raised in the statement that sets the lock's id, so anything
    // else in the loop that needs this truck's number must come before that.
    int id = 0;
    for (const auto& v : p.shop.trucks) {
        // The trucks are stacked in one place, and the controller's list keeps them in roster
        // order for the browse arrows.
        auto* o = Panel(rt, panel, "GarageVehicle" + std::to_string(id), Centered(0, 150, 420, 160),
                        v.paint);
        // The truck picture in white, painted by the image's colour.
        auto* picture = o->GetComponent<engine::Image>();
        // The picture goes by model and not by roster position, so two trucks of one model share a
        // drawing and differ in paint.
        picture->sprite = rt.resources().MakeSprite("art_rig" + std::to_string(v.model), 224, 128);
        picture->preserveAspect = true;
        auto* specs = o->AddComponent<game::VehicleSpecifications>();
        specs->Name = v.name;
        specs->DriveTerrain = v.drive;
        specs->Speed = v.speed;
        specs->Brakes = v.brakes;
        specs->Power = v.power;
        specs->Acceleration = v.acceleration;
        specs->Nos = v.nos;
        auto* lock = o->AddComponent<game::VehicleLockController>();
        lock->price = v.price;
        // A truck with price 0 starts unlocked; one with a price starts locked.
        lock->islocked = v.price > 0;
        // The truck panel's keys: a truck bought in either place is unlocked in both.
        lock->id = id++;
        lock->prefix = game::TruckChoice::kUnlockPrefix;
        garage->Vehicles.emplace_back(o);
    }
    // One icon serves the entire roster. It is created after the truck pictures and at their
    // centre, so it is drawn over whichever is showing.
    auto* lockIcon =
        Panel(rt, panel, "GarageLockIcon", Centered(0, 150, 84, 84), engine::Color::White());
    lockIcon->GetComponent<engine::Image>()->sprite =
        rt.resources().MakeSprite("art_lock", 128, 128);
    Label(rt, lockIcon, "GarageLockIconLabel", Centered(0, -58, 140, 30), "Locked", 20);
    garage->LockIcon = lockIcon;
    garage->Name = Label(rt, panel, "GarageNameText", Centered(0, 255, 500, 40), "", 30);
    garage->DriveTrain = Label(rt, panel, "GarageDriveTrainText", Centered(0, 50, 300, 30), "", 22);
    // The truck in use, below the wallet in the top-left corner and above the browse arrow.
    garage->NameGlobal =
        Label(rt, panel, "GarageSelectedNameText", Centered(-490, 200, 260, 30), "", 20);
    garage->TotalPointsTextGlobal =
        Label(rt, panel, "GarageSelectedPointsText", Centered(-490, 172, 260, 30), "", 20);
    // Names and slider fields are two arrays read with one index, so their order must agree. Rows
    // step down by 38, from Speed at 0 to Nos at -152.
    const char* ratings[] = {"Speed", "Brakes", "Acceleration", "Power", "Nos"};
    engine::Ref<engine::Slider>* sliders[] = {&garage->Speed, &garage->Brakes,
                                              &garage->Acceleration, &garage->Power, &garage->Nos};
    for (int i = 0; i < 5; ++i) {
        const float y = 0.0f - 38.0f * static_cast<float>(i);
        Label(rt, panel, std::string("Garage") + ratings[i] + "Caption", Centered(-200, y, 180, 30),
              ratings[i], 20);
        *sliders[i] = Bar(rt, panel, std::string("Garage") + ratings[i] + "Bar",
                          Centered(60, y, 300, 18), 10);
    }
    Label(rt, panel, "GarageTotalPointsCaption", Centered(380, -40, 200, 30), "Total points", 20);
    garage->TotalPointsText =
        Label(rt, panel, "GarageTotalPointsText", Centered(380, -80, 200, 44), "", 36);

    // Choose and the purchase button below share the same place, so only one of them should be
    // visible at a time. The controller is given both.
    auto* carMenu = Panel(rt, panel, "GarageCarMenu", Centered(0, -230, 300, 60));
    auto* choose = Button(rt, carMenu, "GarageChooseButton", Centered(0, 0, 260, 56), "Choose");
    ui::OnClick(choose, engine::BindOperation(garage, "NextBtnPressed"));
    // The truck chosen here is the one the missions spawn.
    auto* choice = panel->AddComponent<game::TruckChoice>();
    // ChooseGarageTruck is bound without a number, unlike ChooseTruck on the vehicle panel, so the
    // component needs the controller to know which truck is meant.
    choice->garage = garage;
    ui::OnClick(choose, engine::BindOperation(choice, "ChooseGarageTruck"));
    garage->CarMenu = carMenu;
    // The button's own caption stays empty because two labels share its face: fixed words on the
    // left half and, on the right, a price the controller can change by itself.
    auto* buy = Button(rt, panel, "GaragePurchaseButton", Centered(0, -230, 260, 56), "");
    Label(rt, &buy->gameObject(), "GarageBuyLabel", Centered(-60, 0, 120, 56), "Buy for", 20)
        ->color = {0.08f, 0.08f, 0.1f, 1};
    garage->VehiclePrice =
        Label(rt, &buy->gameObject(), "GaragePriceText", Centered(60, 0, 120, 56), "", 22);
    garage->VehiclePrice->color = {0.08f, 0.08f, 0.1f, 1};
    ui::OnClick(buy, engine::BindOperation(garage, "SelectOrBuy"));
    garage->PurchaseButton = &buy->gameObject();

    auto* next = Button(rt, panel, "GarageNextButton", Centered(320, 150, 90, 90), ">");
    ui::OnClick(next, engine::BindOperation(garage, "NextVehicle"));
    garage->NextBtn = &next->gameObject();
    auto* prev = Button(rt, panel, "GaragePrevButton", Centered(-320, 150, 90, 90), "<");
    ui::OnClick(prev, engine::BindOperation(garage, "PreviousVehicle"));
    garage->PrevBtn = &prev->gameObject();
    ui::OnClick(Button(rt, panel, "GarageCancelButton", Centered(-420, -300, 220, 50), "Cancel",
                       theme().quietButton),
                engine::BindOperation(garage, "CancelBtnPressed"));
    // Close hides the panel directly, while Cancel goes through the controller. The back key's
    // list refers to this button by name.
    ui::OnClick(Button(rt, panel, "GarageCloseButton", Centered(420, -300, 220, 50), "Close",
                       theme().quietButton),
                SetActiveListener(panel, false));

    // The wallet while buying, kept up to date by the wallet itself.
    Label(rt, panel, "GarageCoinsCaption", Centered(440, 320, 240, 30), "Coins", 18);
    // This is the wallet balance, separate from the mission coins shown on the front, truck and
    // road panels.
    FollowBalance(Label(rt, panel, "GarageCoinsText", Centered(440, 290, 240, 36), "0", 28),
                  game::Currency::Coins);

    // The dialogue is a child of the garage panel and is added last, so it covers the garage's
    // controls and disappears when the garage is closed.
    auto* card = Dialog(rt, panel, "GarageNotEnoughCoinsDialog", Centered(0, 0, 520, 260),
                        {0.3f, 0.1f, 0.1f, 1});
    auto* dialog = &card->transform().parent()->gameObject();
    Label(rt, card, "GarageNotEnoughCoinsText", Centered(0, 50, 480, 60), "Not enough coins", 30);
    ui::OnClick(Button(rt, card, "GarageNotEnoughCoinsOkButton", Centered(0, -60, 200, 56), "OK"),
                engine::BindOperation(garage, "Ok_NotEnoughCoins"));
    // Acts on the dim rather than the card, so neither is left on screen; the controller gets the
    // same outer object.
    dialog->SetActive(false);
    garage->NotEnoughCoinsDialog = dialog;
}

}  // namespace

// Works in stages: shared objects first, then the panels, then the links between panels that could
// not be made while some were missing, then the shell's additions, and last the drawing order. New
// steps should respect those stages, since pointers are copied as they stand.
void BuildMainMenuScene(Runtime& rt) {
    Camera(rt);
    Panels p{};
    // Loaded before any panel because the truck, road and garage builders take their prices and
    // roster from it, as does the yard.
    p.shop = LoadShopData(rt);
    p.canvas = Canvas(rt, "MenuCanvas");
    Panel(rt, p.canvas, "MenuBackground", Fill(), {0.13f, 0.17f, 0.24f, 1});
    auto* menu = p.canvas->AddComponent<game::MainMenu>();

    // The spinner and the fade overlay exist before the panels that show them, and are placed
    // last in the drawing order below.
    p.spinner = Panel(rt, nullptr, "LoadingSpinner", Fill(), {0.04f, 0.05f, 0.07f, 0.96f});
    Label(rt, p.spinner, "LoadingSpinnerText", Centered(0, 0, 600, 60), "Loading...", 36);
    p.spinner->AddComponent<game::LoadingSpin>();
    p.spinner->SetActive(false);
    p.blackOut = Panel(rt, nullptr, "BlackOut", Fill(), engine::Color::Black());
    // The overlay spans the window, so it must not take the pointer, or it would block the
    // controls beneath while it is active.
    p.blackOut->GetComponent<engine::Image>()->raycastTarget = false;
    p.blackOut->AddComponent<engine::CanvasGroup>();
    p.blackOut->AddComponent<BlackOutFlash>();
    p.blackOut->SetActive(false);

    // The front panel comes first because the look and level builders read its pointer, and the
    // truck panel comes before the road panel for the same reason.
    BuildMenuPanel(rt, p, menu);
    BuildLookPanel(rt, p);
    BuildLevelPanel(rt, p);
    BuildVehiclePanel(rt, p);
    BuildEnvPanel(rt, p);
    BuildSmallPanels(rt, p, menu);
    BuildGarage(rt, p);
    BuildMenuYard(rt, p.shop);
    // Joining the canvas only now places both after the panels among its children. The fade
    // follows the spinner, so it is drawn over it.
    p.spinner->transform().SetParent(&p.canvas->transform(), false);
    p.blackOut->transform().SetParent(&p.canvas->transform(), false);

    // The level panel's close leads to the vehicle panel.
    p.level->GetComponent<game::TaskSelection>()->BusSelection = p.vehicle;
    // The two buttons left without listeners by the front panel's builder are connected here, once
    // the garage and the level map dialogue exist.
    ui::OnClick(p.garageButton, SetActiveListener(p.garage, true));
    ui::OnClick(p.levelMapButton, SetActiveListener(p.levelSelection, true));
    // BuildGarage leaves its opaque, full-window panel active, so it is put away here until its
    // button is pressed.
    p.garage->SetActive(false);

    // Two similar fields take different screens: mapSelection gets the panel of mission tiles,
    // while LevelSelection below gets the small dialogue that opens the map.
    menu->mapSelection = p.level;
    menu->BusSelection = p.vehicle;
    menu->EnvSelection = p.env;
    // The truck panel's Play leads on to the road panel (unless free drive skips it), so both
    // must know each other; the road panel is built after the truck panel.
    if (auto* buses = p.vehicle->GetComponent<game::BusSelection>()) buses->EnvSelection = p.env;
    menu->LevelSelection = p.levelSelection;
    menu->blackOut = p.blackOut;
    menu->Loading = p.spinner;
    menu->TotalCoins = p.menuCoins;
    menu->SettingController = p.settings;
    // The shell's buttons have to follow BuildSmallPanels, whose map button they rebind, and the
    // settings content is added to the frame made there.
    AddMainMenuRewards(rt, p.canvas);
    AddMainMenuButtons(rt, p.canvas, p.menu);
    BuildSettingsPanel(rt, {p.canvas, p.settings, p.menu});
    DressMainMenu(rt, p.canvas);
    // The returned notice joins the list raised below. Each object in that list is moved to the
    // end in turn, so a later one covers an earlier one: settings, level map, this notice, the
    // spinner, and the fade on top.
    auto* shortOfFunds = AddShortOfFundsNotice(
        rt, p.canvas, "Missions pay mission coins; the garage sells every truck for coins.",
        "MenuFreeCoinsButton");
    // The free-coins offer stays over the menu's panels, but the dialogues dim everything
    // behind them, the offer too; the spinner and the fade still cover it all.
    for (GameObject* over : {p.settings, p.levelSelection, shortOfFunds, p.spinner, p.blackOut})
        over->transform().SetAsLastSibling();
}

}  // namespace content
