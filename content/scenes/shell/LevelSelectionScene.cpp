// "LevelSelection": the level map. The three regions stand side by side as bands, and the route
// winds through each band, down one column of markers and up the next, on to the next region.
// Every marker is a lockable level button with its stars below it; a ring marks the level to
// play next. A second style lays the same bands out as a plain grid.
#include <algorithm>
#include <cmath>

#include "content/LevelData.h"
#include "content/Scenes.h"
#include "content/ui/Ui.h"
#include "game/progress/selection/levelmap/LevelMapMarkers.h"
#include "game/progress/selection/levelmap/LevelSelectionButton.h"
#include "game/progress/selection/levelmap/SelectionSceneButtons.h"
#include "game/progress/selection/levelmap/SelectionScreenBackHandler.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Runtime;
using namespace ui;

constexpr float kBandWidth = 380, kBandStep = 400, kBandY = 25, kBandHeight = 460;
constexpr Color kRouteDot{0.95f, 0.9f, 0.7f, 0.8f};

struct RegionLook {
    const char* title;
    Color band;
};
const RegionLook kRegions[kRegionCount] = {
    {"City", {0.25f, 0.29f, 0.40f, 1}},
    {"Port", {0.14f, 0.33f, 0.38f, 1}},
    {"Country", {0.22f, 0.36f, 0.20f, 1}},
};

float BandX(int region) {
    return kBandStep * static_cast<float>(region - 1);
}

// Where level `j` sits on the route: down the band's left column, up its right one.
engine::Vec2 RouteSpot(int j) {
    const int region = j / kLevelsPerRegion, k = j % kLevelsPerRegion;
    const int half = kLevelsPerRegion / 2;
    const bool down = k < half;
    const int row = down ? k : kLevelsPerRegion - 1 - k;
    return {BandX(region) + (down ? -90.0f : 90.0f), 160.0f - 78.0f * static_cast<float>(row)};
}

// In the grid style: five across and two down in each band.
engine::Vec2 GridSpot(int j) {
    const int region = j / kLevelsPerRegion, k = j % kLevelsPerRegion;
    return {BandX(region) - 140.0f + 70.0f * static_cast<float>(k % 5), k < 5 ? 90.0f : -40.0f};
}

void RegionBands(Runtime& rt, GameObject* canvas) {
    auto* bands = Panel(rt, canvas, "LevelMapRegions", Fill());
    for (int r = 0; r < kRegionCount; ++r) {
        const std::string name = std::string("Region") + kRegions[r].title;
        auto* band = Panel(rt, bands, name, Centered(BandX(r), kBandY, kBandWidth, kBandHeight),
                           kRegions[r].band);
        Label(rt, band, name + "Title", At(0.5f, 1, 0, -8, kBandWidth, 34), kRegions[r].title, 26);
        Label(rt, band, name + "Levels", At(0.5f, 0, 0, 6, kBandWidth, 22),
              "Levels " + std::to_string(r * kLevelsPerRegion + 1) + " to " +
                  std::to_string((r + 1) * kLevelsPerRegion),
              16);
    }
}

// The route between consecutive markers, as a dotted line kept clear of the markers.
void RouteDots(Runtime& rt, GameObject* parent) {
    auto* route = Panel(rt, parent, "LevelMapRouteDots", Fill());
    for (int j = 0; j + 1 < kLevelCount; ++j) {
        const engine::Vec2 a = RouteSpot(j), b = RouteSpot(j + 1);
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::fabs(dx);
        // Down a column the gap is short: one dot between the upper marker's stars and the
        // lower marker; across, a dotted run.
        if (std::fabs(dy) >= 1) {
            Panel(rt, route, "RouteDot" + std::to_string(j),
                  Centered(a.x, std::max(a.y, b.y) - 46, 6, 6), kRouteDot);
            continue;
        }
        for (float t = 44; t < length - 40; t += 14)
            Panel(rt, route,
                  "RouteDot" + std::to_string(j) + "_" + std::to_string(static_cast<int>(t)),
                  Centered(a.x + dx * t / length, a.y, 6, 6), kRouteDot);
    }
}

// One layout of the level markers; `prefix` keeps every name unique in the scene. The markers
// are the parent's first children, in level order, as the level-selection scene counts them.
GameObject* MarkerStyle(Runtime& rt, GameObject* canvas, const std::string& name,
                        const std::string& prefix, bool route, game::SelectionSceneButtons* scene,
                        engine::Text* chosen) {
    auto* parent = Panel(rt, canvas, name, Fill());
    auto* markers = parent->AddComponent<game::LevelMapMarkers>();
    markers->unlit = theme().starUnlit;
    for (int j = 0; j < kLevelCount; ++j) {
        const std::string n = std::to_string(j + 1);
        const engine::Vec2 at = route ? RouteSpot(j) : GridSpot(j);
        const Rect box = Centered(at.x, at.y, 60, 44);
        auto* button = Button(rt, parent, prefix + n + "Button", box, "");
        // The ring is the marker's first child, so it draws behind the caption and the lock.
        auto* ring = Panel(rt, &button->gameObject(), prefix + n + "Next",
                           Centered(0, 0, box.w() + 12, box.h() + 12), theme().gold);
        Panel(rt, ring, prefix + n + "NextInner", Centered(0, 0, box.w() + 2, box.h() + 2),
              theme().button);
        markers->Rings.emplace_back(ring);
        auto* lockable = button->gameObject().AddComponent<game::LevelSelectionButton>();
        lockable->t = Label(rt, &button->gameObject(), prefix + n + "ButtonLabel",
                            Centered(0, 0, box.w(), box.h()), n, 24);
        lockable->t->color = theme().darkText;
        // A locked marker is dimmed with a badge in its corner: its number still shows.
        auto* lock = Panel(rt, &button->gameObject(), prefix + n + "Lock",
                           Centered(0, 0, box.w(), box.h()), {0.05f, 0.05f, 0.07f, 0.6f});
        Panel(rt, lock, prefix + n + "LockBadge", At(1, 1, 8, 8, 22, 22), Color::White())
            ->GetComponent<engine::Image>()
            ->sprite = rt.resources().MakeSprite("art_lock", 128, 128);
        lockable->Lock = lock;
        auto* stars =
            Panel(rt, &button->gameObject(), prefix + n + "Stars", Centered(0, -30, 48, 14));
        for (int s = 0; s < 3; ++s)
            Panel(rt, stars, prefix + n + "Star" + std::to_string(s + 1),
                  Centered(-16.0f + 16.0f * static_cast<float>(s), 0, 14, 14), theme().starUnlit)
                ->GetComponent<engine::Image>()
                ->sprite = rt.resources().MakeSprite("art_star", 128, 128);
        markers->Stars.emplace_back(stars);
        ui::OnClick(button, engine::BindOperation(scene, "LevelDidSelected", j));
        engine::Ref<engine::Text> shown(chosen);
        const std::string region = kRegions[j / kLevelsPerRegion].title;
        ui::OnClick(button, [shown, n, region] {
            if (auto* t = shown.get()) t->text = "Level " + n + " (" + region + ")";
        });
    }
    if (route) RouteDots(rt, parent);
    return parent;
}

}  // namespace

void BuildLevelSelectionScene(Runtime& rt) {
    Camera(rt);
    auto* canvas = Canvas(rt, "LevelSelectionCanvas");
    Panel(rt, canvas, "LevelSelectionBackground", Fill(), {0.12f, 0.15f, 0.2f, 1});
    Label(rt, canvas, "LevelSelectionTitle", Centered(0, 315, 800, 50), "Level map", 38);
    RegionBands(rt, canvas);
    auto* chosen =
        Label(rt, canvas, "SelectedLevelText", Centered(0, -238, 400, 36), "Level 1 (City)", 26);

    auto* scene =
        rt.CreateObject("SelectionSceneButtons")->AddComponent<game::SelectionSceneButtons>();
    scene->LevelButtonStyleParents = {
        MarkerStyle(rt, canvas, "SimpleLevelButtons", "Level", true, scene, chosen),
        MarkerStyle(rt, canvas, "ScrollableLevelButtons", "RowLevel", false, scene, chosen),
    };

    ui::OnClick(Button(rt, canvas, "BackButton", Centered(-480, -300, 200, 56), "Back",
                       theme().quietButton),
                engine::BindOperation(scene, "BackButtonPress"));
    ui::OnClick(Button(rt, canvas, "StoreButton", Centered(-160, -300, 200, 56), "Store",
                       theme().quietButton),
                engine::BindOperation(scene, "StoreButtonPressed"));
    ui::OnClick(Button(rt, canvas, "ProductsButton", Centered(160, -300, 200, 56), "Items",
                       theme().quietButton),
                engine::BindOperation(scene, "ProductsPurchaseButtonPressed"));
    ui::OnClick(Button(rt, canvas, "NextButton", Centered(480, -300, 200, 56), "Drive"),
                engine::BindOperation(scene, "NextButtonPressed"));

    rt.CreateObject("SelectionScreenBackHandler")->AddComponent<game::SelectionScreenBackHandler>();
}

}  // namespace content
