// The app's first scene: the ad facade starts the ad system and applies the frame settings,
// then a splash with a progress bar loads the main menu in the background.
#include "content/Scenes.h"
#include "content/scenes/ads/AdScenes.h"
#include "content/scenes/store/StoreContent.h"
#include "content/ui/Ui.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/timing/LoadCustomSceneOnStartWithAppOpenAdd.h"
#include "game/shell/loading/ASyncSceneLoader.h"
#include "game/shell/loading/FirstTimeSceneLoad.h"
#include "game/shell/PersistanceStoragePath.h"
#include "game/shell/SceneNames.h"
#include "game/shell/loading/ZRP_UIFade.h"

namespace content {

using namespace ui;

void BuildStartupScene(engine::Runtime& rt) {
    Camera(rt);
    auto* facade = rt.CreateObject("AdInitializer")->AddComponent<game::AdInitializer>();
    facade->IconAdGO = IconAdOverlayTemplate();
    facade->NoInternetAvailableDialogue = NoInternetDialogueTemplate();
    facade->NoAdAvailableDialogue = NoAdDialogueTemplate();
    // Kept across scenes: minimising and restoring the window reach the ad handler on any screen.
    rt.DontDestroyOnLoad(&facade->gameObject());

    AddRatingSystem(rt);

    auto* canvas = Canvas(rt, "StartupCanvas");
    Panel(rt, canvas, "SplashBackground", Fill(), {0.93f, 0.62f, 0.12f, 1});
    auto* title = Label(rt, canvas, "SplashTitle", Centered(0, 80, 900, 120), "HAULROAD", 84);
    title->color = {0.08f, 0.08f, 0.1f, 1};
    auto* welcome =
        Label(rt, canvas, "WelcomeText", Centered(0, -10, 900, 40), "Welcome aboard, driver!", 26);
    welcome->color = title->color;
    auto* bar = Bar(rt, canvas, "StartupBar", Centered(0, -160, 700, 20));
    auto* percentage = Label(rt, canvas, "StartupPercentage", Centered(0, -200, 160, 36), "0", 24);
    percentage->color = title->color;

    auto* black = Panel(rt, canvas, "BlackOverlay", Fill(), engine::Color::Black());
    black->GetComponent<engine::Image>()->raycastTarget = false;
    black->AddComponent<engine::CanvasGroup>()->set_alpha(1);
    auto* fade = black->AddComponent<game::ZRP_UIFade>();

    auto* loaderObj = rt.CreateObject("StartupLoader");
    auto* loader = loaderObj->AddComponent<game::ASyncSceneLoader>();
    loader->LoadingStartDelay = 1.5f;
    loader->BlackGui = fade;
    loader->LoadingBarDisplay = bar;
    loader->LoadingPercentage = percentage;
    // The first app-open ad of a launch shows before the main menu, the menu loading behind it.
    auto* start = loaderObj->AddComponent<game::LoadCustomSceneOnStartWithAppOpenAdd>();
    start->SceneName = game::SceneNames::MainMenu;
    start->loader = loader;

    // The greeting shows on the very first launch only.
    rt.CreateObject("FirstLaunch")->AddComponent<game::FirstTimeSceneLoad>()->OnLoad =
        &welcome->gameObject();
    rt.CreateObject("StoragePath")->AddComponent<game::PersistanceStoragePath>();
}

}  // namespace content
