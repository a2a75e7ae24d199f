// "LevelSelection": ten lockable level buttons in the layout the settings asset picks, and the
// buttons that start the chosen level, open the stores or go back.
#include "content/Scenes.h"
#include "content/ui/Ui.h"
#include "game/progress/selection/LevelSelectionButton.h"
#include "game/progress/selection/SelectionSceneButtons.h"
#include "game/progress/selection/SelectionScreenBackHandler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace ui;

// The positions in ButtonStyle are worked out for ten: the grid knows two rows of five, and the
// single row runs from -495 to 495 in steps of 110.
constexpr int kLevelButtons = 10;

// One layout of the ten buttons; `prefix` keeps every button name unique in the scene.
GameObject* ButtonStyle(Runtime& rt, GameObject* canvas, const std::string& name,
                        const std::string& prefix, bool grid, game::SelectionSceneButtons* scene,
                        engine::Text* chosen) {
    auto* parent = Panel(rt, canvas, name, Centered(0, 40, 1100, 420));
    for (int j = 0; j < kLevelButtons; ++j) {
        const std::string n = std::to_string(j + 1);
        // In the grid j = 7 falls in column 2 of the lower row, at x = -440 + 440 = 0 and y =
        // -100. In the single row j = 9 ends at -495 + 990 = 495, mirroring the first button.
        const Rect box = grid ? Centered(-440.0f + 220.0f * static_cast<float>(j % 5),
                                         j < 5 ? 100.0f : -100.0f, 180, 150)
                              : Centered(-495.0f + 110.0f * static_cast<float>(j), 0, 100, 300);
        auto* button = Button(rt, parent, prefix + n + "Button", box, "");
        auto* lockable = button->gameObject().AddComponent<game::LevelSelectionButton>();
        // The button itself gets an empty caption; the number is a separate label so that the
        // component can hold it through t.
        lockable->t = Label(rt, &button->gameObject(), prefix + n + "ButtonLabel",
                            Centered(0, 0, box.w(), box.h()), n, 34);
        lockable->t->color = {0.08f, 0.08f, 0.1f, 1};
        // Added after the number label and as large as the button, so the overlay covers the
        // number as well.
        auto* lock = Panel(rt, &button->gameObject(), prefix + n + "Lock",
                           Centered(0, 0, box.w(), box.h()), theme().lock);
        Label(rt, lock, prefix + n + "LockLabel", Centered(0, 0, box.w(), 40), "Locked", 20);
        lockable->Lock = lock;
        // The operation takes the zero-based index while names and captions count from one: the
        // button showing 3 passes 2.
        ui::OnClick(button, engine::BindOperation(scene, "LevelDidSelected", j));
        // The click listener keeps a Ref and looks it up on each press, so a press after the text
        // is gone changes nothing. The number is captured by copy because n ends with this pass of
        // the loop.
        engine::Ref<engine::Text> shown(chosen);
        ui::OnClick(button, [shown, n] {
            if (auto* t = shown.get()) t->text = "Level " + n;
        });
    }
    return parent;
}

}  // namespace

void BuildLevelSelectionScene(Runtime& rt) {
    Camera(rt);
    auto* canvas = Canvas(rt, "LevelSelectionCanvas");
    Panel(rt, canvas, "LevelSelectionBackground", Fill(), {0.12f, 0.15f, 0.2f, 1});
    Label(rt, canvas, "LevelSelectionTitle", Centered(0, 310, 800, 60), "Select a level", 40);
    // Created before the two layouts because their click listeners write to it. It reads "Level 1"
    // until a button is pressed.
    auto* chosen =
        Label(rt, canvas, "SelectedLevelText", Centered(0, -230, 400, 40), "Level 1", 28);

    auto* scene =
        rt.CreateObject("SelectionSceneButtons")->AddComponent<game::SelectionSceneButtons>();
    // Both layouts are built in the same area and report to the same component and text. Their
    // place in this list is their index: 0 is the grid, 1 the single row. The prefixes give
    // Level1Button in one and RowLevel1Button in the other.
    scene->LevelButtonStyleParents = {
        ButtonStyle(rt, canvas, "SimpleLevelButtons", "Level", true, scene, chosen),
        ButtonStyle(rt, canvas, "ScrollableLevelButtons", "RowLevel", false, scene, chosen),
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
