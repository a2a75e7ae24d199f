// "LevelSelection": ten lockable level buttons in the layout the settings asset picks, and the
// buttons that start the chosen level, open the stores or go back.
#include "content/Scenes.h"
#include "content/scenes/shell/ShellUi.h"
#include "game/progress/selection/LevelSelectionButton.h"
#include "game/progress/selection/SelectionSceneButtons.h"
#include "game/progress/selection/SelectionScreenBackHandler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace shellui;

constexpr int kLevelButtons = 10;

void On(engine::Button* b, std::function<void()> fn) {
    b->onClick.AddListener(std::move(fn));
}

// One layout of the ten buttons; `prefix` keeps every button name unique in the scene.
GameObject* ButtonStyle(Runtime& rt, GameObject* canvas, const std::string& name,
                        const std::string& prefix, bool grid, game::SelectionSceneButtons* scene,
                        engine::Text* chosen) {
    auto* parent = Group(rt, name, canvas, {0, 40, 1100, 420});
    for (int j = 0; j < kLevelButtons; ++j) {
        const std::string n = std::to_string(j + 1);
        const Box box = grid ? Box{-440.0f + 220.0f * static_cast<float>(j % 5),
                                   j < 5 ? 100.0f : -100.0f, 180, 150}
                             : Box{-495.0f + 110.0f * static_cast<float>(j), 0, 100, 300};
        auto* button = MakeButton(rt, prefix + n + "Button", parent, box, "");
        auto* lockable = button->gameObject().AddComponent<game::LevelSelectionButton>();
        lockable->t = Label(rt, prefix + n + "ButtonLabel", &button->gameObject(),
                            {0, 0, box.w, box.h}, n, 34);
        lockable->t->color = {0.08f, 0.08f, 0.1f, 1};
        auto* lock =
            Panel(rt, prefix + n + "Lock", &button->gameObject(), {0, 0, box.w, box.h}, kLock);
        Label(rt, prefix + n + "LockLabel", lock, {0, 0, box.w, 40}, "Locked", 20);
        lockable->Lock = lock;
        On(button, engine::BindOperation(scene, "LevelDidSelected", j));
        engine::Ref<engine::Text> shown(chosen);
        On(button, [shown, n] {
            if (auto* t = shown.get()) t->text = "Level " + n;
        });
    }
    return parent;
}

}  // namespace

void BuildLevelSelectionScene(Runtime& rt) {
    MakeCamera(rt);
    auto* canvas = MakeCanvas(rt, "LevelSelectionCanvas");
    FullPanel(rt, "LevelSelectionBackground", canvas, {0.12f, 0.15f, 0.2f, 1});
    Label(rt, "LevelSelectionTitle", canvas, {0, 310, 800, 60}, "Select a level", 40);
    auto* chosen = Label(rt, "SelectedLevelText", canvas, {0, -230, 400, 40}, "Level 1", 28);

    auto* scene =
        rt.CreateObject("SelectionSceneButtons")->AddComponent<game::SelectionSceneButtons>();
    scene->LevelButtonStyleParents = {
        ButtonStyle(rt, canvas, "SimpleLevelButtons", "Level", true, scene, chosen),
        ButtonStyle(rt, canvas, "ScrollableLevelButtons", "RowLevel", false, scene, chosen),
    };

    On(MakeButton(rt, "BackButton", canvas, {-480, -300, 200, 56}, "Back", kQuietButton),
       engine::BindOperation(scene, "BackButtonPress"));
    On(MakeButton(rt, "StoreButton", canvas, {-160, -300, 200, 56}, "Store", kQuietButton),
       engine::BindOperation(scene, "StoreButtonPressed"));
    On(MakeButton(rt, "ProductsButton", canvas, {160, -300, 200, 56}, "Items", kQuietButton),
       engine::BindOperation(scene, "ProductsPurchaseButtonPressed"));
    On(MakeButton(rt, "NextButton", canvas, {480, -300, 200, 56}, "Drive"),
       engine::BindOperation(scene, "NextButtonPressed"));

    rt.CreateObject("SelectionScreenBackHandler")->AddComponent<game::SelectionScreenBackHandler>();
}

}  // namespace content
