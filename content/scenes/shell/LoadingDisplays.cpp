// The loading scenes' entertainment: driving tips that cross-fade in random order, and one of
// the authored loading animations.
#include <sstream>

#include "engine/Text.h"

#include "content/scenes/shell/LoadingIconMotion.h"
#include "content/scenes/shell/ShellScreens.h"
#include "content/ui/Ui.h"
#include "game/shell/loading/ZRP_UIFade.h"
#include "game/shell/displays/LoadingAnimationSelector.h"
#include "game/shell/displays/TextChangerDisplay.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace ui;

// Reads one tip per line and returns at least one. Trimming comes before the empty test, so a line
// of nothing but spaces is dropped as well.
std::vector<std::string> LoadTips(Runtime& rt) {
    std::vector<std::string> tips;
    if (auto text = rt.resources().LoadText("LoadingTips")) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            line = engine::text::Trim(line);
            if (!line.empty()) tips.push_back(line);
        }
    }
    // Covers both a missing asset and one with only blank lines, so the display never gets an
    // empty list.
    if (tips.empty()) tips.push_back("Take it easy on the bends with a full trailer.");
    return tips;
}

void AddTips(Runtime& rt, GameObject* canvas) {
    auto* tip = Label(rt, canvas, "LoadingTip", Centered(0, 20, 1000, 70), "", 24);
    tip->bestFit = true;
    auto& o = tip->gameObject();
    // The group, the fade and the text changer share the label's object, so the tip fades on its
    // own, apart from the rest of the canvas.
    o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<game::ZRP_UIFade>();
    auto* display = o.AddComponent<game::TextChangerDisplay>();
    display->displayType = game::DisplayType::Random;
    display->texts = LoadTips(rt);
    display->DelayPerText = 4;
}

GameObject* RoadDots(Runtime& rt, GameObject* parent) {
    auto* anim = Panel(rt, parent, "RoadDotsAnimation", Centered(0, 0, 400, 40));
    // Six dots 36 wide, 60 apart, run from -150 to 150: centred in the panel, with gaps of 24.
    for (int i = 0; i < 6; ++i)
        Panel(rt, anim, "Dot" + std::to_string(i),
              Centered(-150.0f + 60.0f * static_cast<float>(i), 0, 36, 14), theme().quietButton);
    anim->AddComponent<LoadingIconMotion>()->kind = LoadingIconMotion::Kind::RoadDots;
    return anim;
}

GameObject* TruckDrive(Runtime& rt, GameObject* parent) {
    auto* anim = Panel(rt, parent, "TruckDriveAnimation", Centered(0, 0, 560, 60));
    // Cab, box and wheels are children of this one panel, so moving it carries the whole truck.
    // The box ends at 18 and the cab covers 20 to 48, the panel's right edge.
    auto* truck = Panel(rt, anim, "Truck", Centered(0, 0, 96, 44));
    Panel(rt, truck, "TruckCab", Centered(34, 2, 28, 36), {0.85f, 0.25f, 0.2f, 1});
    Panel(rt, truck, "TruckBox", Centered(-12, 6, 60, 32), {0.93f, 0.62f, 0.12f, 1});
    // Added after cab and box, so the wheels draw in front of them.
    for (float wx : {-30.0f, 0.0f, 34.0f})
        Panel(rt, truck, "Wheel", Centered(wx, -18, 14, 14), {0.05f, 0.05f, 0.07f, 1});
    auto* motion = anim->AddComponent<LoadingIconMotion>();
    motion->kind = LoadingIconMotion::Kind::TruckDrive;
    // Overrides the default of 1.6, giving the truck a slower pass than the dots.
    motion->period = 2.4f;
    return anim;
}

}  // namespace

// Builds both animations whichever is wanted, and leaves the choice to the selector. The loading
// scenes pass 0 or 1.
void AddLoadingDisplays(Runtime& rt, GameObject* canvas, int animation) {
    AddTips(rt, canvas);
    auto* holder = Panel(rt, canvas, "LoadingAnimation", Centered(0, -230, 600, 70));
    auto* selector = holder->AddComponent<game::LoadingAnimationSelector>();
    RoadDots(rt, holder)->set_tag(game::LoadingAnimationSelector::kTag);
    TruckDrive(rt, holder)->set_tag(game::LoadingAnimationSelector::kTag);
    // The authoring step: the scene ships with the chosen animation alone.
    selector->LoadedAnimationIndex = animation;
    // The choice is made here, so both animations must be tagged and the index set before this
    // call.
    selector->Finalize();
}

}  // namespace content
