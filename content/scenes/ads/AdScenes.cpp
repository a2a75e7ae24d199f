/*
 * Builds the ad overlays and a scene with buttons for trying out ad calls. The four template
 * functions return builders: an overlay's objects come into being when its template is run, and
 * the canvas it returns is the root of that overlay. BuildAdsTestScene hands three of them to the
 * ad facade, then wires a grid of buttons and a lower row to components on one shared object.
 * Button callbacks reach their components through engine::Ref and check it before each call.
 */
#include "content/scenes/ads/AdScenes.h"

#include "content/ui/Ui.h"
#include "game/ads/AdInitializer.h"
#include "game/ads/icons/IconAdHandler.h"
#include "game/ads/icons/IconAdPosition.h"
#include "game/ads/timing/ShowGameplayADHandler.h"
#include "game/ads/testscene/AdCallingTest.h"
#include "game/ads/testscene/AdsTestSceneHandler.h"
#include "game/ads/testscene/AdvertisementSettingsReadTest.h"
#include "game/ads/testscene/SceneSingleton.h"
#include "game/shell/menus/DialogueHandler.h"

namespace content {

using namespace ui;

namespace {

// A notice with a heading, a line of text and an OK button that closes it.
engine::GameObject* Notice(engine::Runtime& rt, const std::string& name, const std::string& heading,
                           const std::string& text) {
    // Canvas order 200 puts a notice above the countdown at 180 and the icon overlay at 15. The
    // shade fills the canvas at 60% black behind the panel.
    auto* canvas = Canvas(rt, name, 200);
    Panel(rt, canvas, name + "Shade", Fill(), {0, 0, 0, 0.6f});
    auto* panel = Panel(rt, canvas, name + "Panel", Centered(0, 0, 640, 320), theme().panel);
    Label(rt, panel, name + "Heading", Centered(0, 100, 600, 60), heading, 34);
    Label(rt, panel, name + "Text", Centered(0, 10, 600, 80), text, 24);
    // The dialogue component sits on the canvas, the root of the notice, and not on the panel or
    // the button.
    auto* close = canvas->AddComponent<game::DialogueHandler>();
    auto* ok = Button(rt, panel, name + "OK", Centered(0, -100, 220, 64), "OK");
    engine::Ref<game::DialogueHandler> ref(close);
    ok->onClick.AddListener([ref] {
        if (auto* d = ref.get()) d->Close();
    });
    return canvas;
}

void TestButton(engine::Runtime& rt, engine::GameObject* parent, game::AdCallingTest* test,
                const std::string& op, const std::string& caption, int index) {
    // Fills four columns from the left, then the next row down. Index 5 is column 1, row 1, so its
    // centre is x = -480 + 320 = -160 and y = 230 - 62 = 168. The steps leave gaps of 20 across
    // and 10 down between buttons.
    const int col = index % 4, row = index / 4;
    auto* b = Button(rt, parent, op,
                     Centered(-480.0f + 320.0f * static_cast<float>(col),
                              230.0f - 62.0f * static_cast<float>(row), 300, 52),
                     caption, theme().quietButton);
    engine::Ref<game::AdCallingTest> ref(test);
    // `op` is captured by value because the callback outlives this call, and the caller's string
    // is a temporary made from a table entry.
    b->onClick.AddListener([ref, op] {
        if (auto* t = ref.get()) t->CallOperation(op);
    });
}

}  // namespace

engine::Template IconAdOverlayTemplate() {
    return [](engine::Runtime& rt) {
        // Under every modal (the daily reward, the rate-us question and the dialogues dim it
        // like the rest), and in the top-right corner, where no screen keeps a control: at the
        // bottom left it covered Back on the level map and Cancel in the garage.
        auto* canvas = Canvas(rt, "IconAdOverlay", 15);
        // Centred at (568, 294) and 128 across, the holder covers x 504 to 632 and y 230 to 358.
        // Moving or enlarging it means checking the corner is still free on each screen that shows
        // it.
        auto* holder = Panel(rt, canvas, "IconAdHolder", Centered(568, 294, 128, 128));
        holder->AddComponent<game::IconAdPosition>();
        auto* button = Button(rt, holder, "IconAdButton", Centered(0, 0, 96, 96), "");
        auto* handler = holder->AddComponent<game::IconAdHandler>();
        // The handler gets the button's own image, so the ad picture and the pressable area are
        // the same 96-unit square. The button's caption is left empty for that reason.
        handler->icon = button->gameObject().GetComponent<engine::Image>();
        engine::Ref<game::IconAdHandler> ref(handler);
        button->onClick.AddListener([ref] {
            if (auto* h = ref.get()) h->IconAdDidPressed();
        });
        return canvas;
    };
}

engine::Template NoInternetDialogueTemplate() {
    return [](engine::Runtime& rt) {
        return Notice(rt, "NoInternetDialogue", "No Internet",
                      "Connect to the internet to watch a video.");
    };
}

engine::Template NoAdDialogueTemplate() {
    return [](engine::Runtime& rt) {
        return Notice(rt, "NoVideoDialogue", "No Video Available",
                      "There is no video to watch right now. Try again soon.");
    };
}

engine::Template GameplayAdCountdownTemplate() {
    return [](engine::Runtime& rt) {
        auto* canvas = Canvas(rt, "GameplayAdCountdown", 180);
        auto* panel = Panel(rt, canvas, "GameplayAdPanel", Centered(0, 0, 420, 220), theme().panel);
        Label(rt, panel, "GameplayAdHeading", Centered(0, 60, 400, 50), "Ad in", 30);
        auto* fill = Panel(rt, panel, "GameplayAdFill", Centered(0, -70, 360, 16), theme().button);
        auto* img = fill->GetComponent<engine::Image>();
        // A filled horizontal image can show part of its width, which lets the handler use this
        // plain panel as a progress bar.
        img->type = engine::ImageType::Filled;
        img->fillMethod = engine::FillMethod::Horizontal;
        auto* text = Label(rt, panel, "GameplayAdTimer", Centered(0, -10, 200, 70), "5", 56);
        // The handler is given the bar and the number but not the heading, so "Ad in" stays fixed.
        // The "5" is just the text the label is created with.
        auto* h = canvas->AddComponent<game::ShowGameplayADHandler>();
        h->fillImage = img;
        h->timerText = text;
        return canvas;
    };
}

void BuildAdsTestScene(engine::Runtime& rt) {
    Camera(rt);
    auto* facade = rt.CreateObject("AdInitializer")->AddComponent<game::AdInitializer>();
    // The facade receives the templates themselves, not built overlays, so these assignments put
    // no dialogue or icon into the scene.
    facade->IconAdGO = IconAdOverlayTemplate();
    facade->NoInternetAvailableDialogue = NoInternetDialogueTemplate();
    facade->NoAdAvailableDialogue = NoAdDialogueTemplate();

    auto* canvas = Canvas(rt, "AdsTestCanvas");
    Panel(rt, canvas, "AdsTestBackground", Fill(), {0.12f, 0.14f, 0.18f, 1});
    auto* title = Label(rt, canvas, "AdsTestTitle", Centered(0, 310, 900, 60), "Ad test scene", 40);
    title->gameObject().AddComponent<game::TitleGUI>();

    auto* tests = rt.CreateObject("AdCallingTest");
    auto* calling = tests->AddComponent<game::AdCallingTest>();
    // Each entry pairs the operation name passed to CallOperation, which also names the button
    // object, with its caption. The order here is the order in the grid. Twenty entries fill five
    // rows, the last centred at y = -18; a seventh row, at -142, would still clear the lower
    // buttons, but an eighth, at -204, would overlap them.
    const std::pair<const char*, const char*> buttons[] = {
        {"ShowAppLovin", "AppLovin inter"},
        {"ShowAppLovinAdsRewardedAdGetCoins", "Rewarded coins"},
        {"ShowBanner", "Show banner"},
        {"HideBanner", "Hide banner"},
        {"ShowAppLovinDebugger", "Debugger"},
        {"ShowChartboost", "Chartboost"},
        {"ShowUnityAds", "Unity Ads"},
        {"ShowGoogleMobileAdsIntestetial", "AdMob inter"},
        {"ShowVungleAd", "Vungle"},
        {"ShowAdColony", "AdColony"},
        {"ShowFacebook", "Facebook"},
        {"ForceShowAppLovinBannerAds", "Force banner"},
        {"ShowGameStartedAdd", "Game start"},
        {"ShowStartButtonPressAdd", "Play button"},
        {"ShowGameCompleteScreenAdd", "Complete"},
        {"ShowGameFaillScreenAdd", "Fail"},
        {"ShowGamePausedAdd", "Pause"},
        {"ShowBackToMainMenuScreenAdd", "Home"},
        {"ShowExitButtonMainMenuAd", "Menu exit"},
        {"ShowExitButtonGameplayAd", "Gameplay exit"},
    };
    int i = 0;
    for (const auto& [op, caption] : buttons) TestButton(rt, canvas, calling, op, caption, i++);

    auto* read = tests->AddComponent<game::AdvertisementSettingsReadTest>();
    read->url = "app://sprites/ads/icon_cargo.png";
    engine::Ref<game::AdvertisementSettingsReadTest> readRef(read);
    // The lower row sits outside the grid at y = -230, and each of its buttons calls its own
    // component on the `tests` object instead of going through CallOperation.
    Button(rt, canvas, "TestAdToShowAtSelectedEvent", Centered(-320, -230, 300, 56),
           "Pick at event")
        ->onClick.AddListener([readRef] {
            if (auto* r = readRef.get()) r->TestAdToShowAtSelectedEvent();
        });

    auto* singletonTest = tests->AddComponent<game::SceneSingletonGetTest>();
    engine::Ref<game::SceneSingletonGetTest> singletonRef(singletonTest);
    Button(rt, canvas, "GetSingleton", Centered(0, -230, 300, 56), "Singleton")
        ->onClick.AddListener([singletonRef] {
            if (auto* s = singletonRef.get()) s->GetInstance();
        });

    auto* back = tests->AddComponent<game::AdsTestSceneHandler>();
    engine::Ref<game::AdsTestSceneHandler> backRef(back);
    Button(rt, canvas, "AdsTestBack", Centered(320, -230, 300, 56), "Back")
        ->onClick.AddListener([backRef] {
            if (auto* b = backRef.get()) b->BackButtonPressed();
        });
}

}  // namespace content
