// The loading scenes: the wanted scene is read back from the preference store and loaded in the
// background behind a progress bar, a percentage and a black overlay that fades.
#include "content/Scenes.h"
#include "content/scenes/shell/ShellScreens.h"
#include "content/ui/Ui.h"
#include "game/shell/loading/ASyncSceneLoader.h"
#include "game/shell/loading/LoadCustomSceneOnStart.h"
#include "game/shell/loading/ZRP_UIFade.h"

namespace content {

namespace {

using namespace ui;

struct LoadingLook {
    const char* title;
    engine::Color background;
    bool secondBar;
    int animation;
};

void BuildLoading(engine::Runtime& rt, const LoadingLook& look) {
    Camera(rt);
    auto* canvas = Canvas(rt, "LoadingCanvas");
    Panel(rt, canvas, "LoadingBackground", Fill(), look.background);
    Label(rt, canvas, "LoadingTitle", Centered(0, 120, 900, 80), look.title, 48);
    auto* bar = Bar(rt, canvas, "LoadingBar", Centered(0, -120, 800, 28));
    engine::Slider* second =
        look.secondBar ? Bar(rt, canvas, "LoadingBarAlternative", Centered(0, -170, 800, 12))
                       : nullptr;
    // The number ends where the sign begins, a space apart: "0 %", "100 %".
    auto* percentage = Label(rt, canvas, "LoadingPercentage", Centered(-40, -60, 120, 40), "0", 30,
                             theme().text, engine::TextAnchor::MiddleRight);
    Label(rt, canvas, "LoadingPercentSign", Centered(50, -60, 60, 40), "%", 30, theme().text,
          engine::TextAnchor::MiddleLeft);
    AddLoadingDisplays(rt, canvas, look.animation);

    // Last, so it covers everything while black.
    auto* black = Panel(rt, canvas, "BlackOverlay", Fill(), engine::Color::Black());
    black->GetComponent<engine::Image>()->raycastTarget = false;
    black->AddComponent<engine::CanvasGroup>()->set_alpha(1);
    auto* fade = black->AddComponent<game::ZRP_UIFade>();

    auto* loaderObj = rt.CreateObject("SceneLoader");
    auto* loader = loaderObj->AddComponent<game::ASyncSceneLoader>();
    loader->LoadingStartDelay = 1;
    loader->BlackGui = fade;
    loader->LoadingBarDisplay = bar;
    loader->LoadingBarDisplayAlternative = second;
    loader->LoadingPercentage = percentage;
    loader->ShowBlackOutAtEnd = true;
    loaderObj->AddComponent<game::LoadCustomSceneOnStart>();
}

}  // namespace

void BuildLoadingScene(engine::Runtime& rt) {
    BuildLoading(rt, {"Loading", {0.09f, 0.10f, 0.13f, 1}, false, 0});
}

void BuildRacingLoadingScene(engine::Runtime& rt) {
    BuildLoading(rt, {"Warming up the engine", {0.16f, 0.07f, 0.05f, 1}, true, 1});
}

}  // namespace content
