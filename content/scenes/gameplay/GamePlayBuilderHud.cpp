// The driving screen and the mission's screens of the gameplay scene.
#include <cctype>
#include <functional>

#include "content/scenes/gameplay/screens/DamageReport.h"
#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "game/progress/career/NewBestBadge.h"
#include "content/scenes/gameplay/GamePlayBuilderParts.h"
#include "content/scenes/gameplay/world/GamePlayLooks.h"
#include "content/ui/Ui.h"
#include "game/gameplay/controls/BlackOutController.h"
#include "game/gameplay/controls/GpHelpController.h"
#include "game/gameplay/controls/LightAndSirenManager.h"
#include "game/gameplay/controls/TruckControlSwich.h"
#include "game/gameplay/jobScript.h"
#include "game/ui/audio/KELDUtility.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace content::detail {

namespace {

using engine::BindOperation;
using ui::At;
using ui::Fill;

// Five lines at size 16, set in HelpMenu's 620 by 120 label. The last line repeats the table in
// DrivingKeysSetup.cpp by hand, so a key changed there has to be changed here too.
const char* kHelpBody =
    "Drive with the arrow keys or WASD, space brakes.\n"
    "RACE and BRAKE work the pedals, D / R picks the gear.\n"
    "Stop inside a zone and stay until the ring is full.\n"
    "+ and - move the camera, HORN, LIGHTS and SIREN do what they say.\n"
    "Keys: R gear, H horn, L lights, K siren, P pause, + and - the camera.";

// One of the mission's end screens: a backdrop over the whole driving screen, so nothing of the
// HUD or of the zone just finished shows through, and an opaque card with a title, optional
// lines and its buttons side by side. The screen's object (by its stable name) is the backdrop.
struct EndCard {
    // The object to switch on and off; the card is its child and goes with it.
    GameObject* screen = nullptr;
    // Parent for the lines and buttons, whose offsets are measured from the card's edges and not
    // from the screen's.
    GameObject* card = nullptr;
};

// Lines hang from the card's top edge and buttons stand on its bottom edge, so `height` decides
// the room between them. At the usual 380 the buttons, 30 up and 64 high, reach to 286 below the
// top; lines added to a card must end above that, or the card must be made taller.
EndCard EndScreen(engine::Runtime& rt, GameObject* parent, const std::string& name,
                  const std::string& title, engine::Color titleColor, float height = 380) {
    auto* screen = ui::Panel(rt, parent, name, Fill(), {0.03f, 0.04f, 0.06f, 1});
    engine::Color face = ui::theme().panel;
    // The theme's panel colour brings its own alpha; it is overridden so that the card is solid
    // whatever the theme says.
    face.a = 1;
    auto* card = ui::Panel(rt, screen, "Card", At(0.5f, 0.5f, 0, 0, 620, height), face);
    ui::Panel(rt, card, "Band", At(0.5f, 1, 0, 0, 620, 8), titleColor);
    ui::Label(rt, card, "Title", At(0.5f, 1, 0, -24, 560, 60), title, 40, titleColor);
    // Built switched off, like the other mission screens: one left on would cover the drive from
    // the first frame.
    screen->SetActive(false);
    return {screen, card};
}

// Three stars under the title; the reveal lights as many as `won` says, one after another, and
// counts `coins` up.
EndScreenReveal* Stars(engine::Runtime& rt, GameObject* card, std::function<int()> won,
                       engine::Text* coins) {
    auto* row = ui::Panel(rt, card, "Stars", At(0.5f, 1, 0, -120, 260, 72));
    // The reveal goes on the card's parent, which is the screen's backdrop. The card must
    // therefore stay a direct child of the object that is switched on and off.
    auto* reveal = card->transform().parent()->gameObject().AddComponent<EndScreenReveal>();
    auto star = rt.resources().MakeSprite("art_star", 128, 128);
    for (int i = 0; i < 3; ++i) {
        // The middle star stands a little higher and larger, as on a podium.
        const float side = i == 1 ? 72.0f : 60.0f;
        // Star centres fall at -84, 0 and 84. The outer stars are 60 wide and the middle one 72,
        // so they span -114 to -54, -36 to 36 and 54 to 114: gaps of 18, inside the row's 260.
        auto* s = ui::Panel(
            rt, row, "Star" + std::to_string(i + 1),
            At(0.5f, 0.5f, -84.0f + 84.0f * static_cast<float>(i), i == 1 ? 6 : 0, side, side),
            reveal->unlit);
        auto* img = s->GetComponent<engine::Image>();
        img->sprite = star;
        reveal->stars.emplace_back(img);
    }
    // A function and not a number, because the result isn't known while the scene is being built;
    // the stars won have to be read when the screen is shown.
    reveal->starsWon = std::move(won);
    // The failed runs' cards pass null and get stars without a coin count.
    if (coins) {
        reveal->coins = coins;
        auto* at = coins->gameObject().GetComponent<engine::RectTransform>();
        // A second text beside the real one, named after it ("EarnedCoinTextCount"), so counting
        // up need not overwrite the amount in the original. Its 10 by 10 rectangle is only a
        // start: the block below copies the original's anchors, pivot, position and size, which
        // puts both in exactly the same place.
        auto* counter = ui::Label(rt, &coins->transform().parent()->gameObject(),
                                  coins->gameObject().name() + "Count", At(0.5f, 1, 0, 0, 10, 10),
                                  "0", coins->fontSize, coins->color);
        if (auto* r = counter->gameObject().GetComponent<engine::RectTransform>(); r && at) {
            r->anchorMin = at->anchorMin;
            r->anchorMax = at->anchorMax;
            r->pivot = at->pivot;
            r->anchoredPosition = at->anchoredPosition;
            r->sizeDelta = at->sizeDelta;
        }
        // Off at first, since the two texts lie on top of each other and would both be drawn.
        counter->gameObject().SetActive(false);
        reveal->counter = counter;
    }
    return reveal;
}

// Lays the buttons out as one centred row along the card's bottom edge, in the order given. Each
// pair is a caption and the name of the controller operation it runs.
void EndButtons(engine::Runtime& rt, GameObject* screen, game::GamePlayController& c,
                const std::string& prefix,
                const std::vector<std::pair<const char*, const char*>>& buttons) {
    const float width = 170, gap = 20;
    // Three buttons take 3 * 170 + 2 * 20 = 550, so their centres are -190, 0 and 190; two take
    // 360 and stand at -95 and 95. A fourth would need 740, more than the card's 620.
    const float total = buttons.size() * width + (buttons.size() - 1) * gap;
    float x = -total / 2 + width / 2;
    for (const auto& [caption, operation] : buttons) {
        // "NEXT" on the complete screen is "CompleteNextButton": the runner clicks by name.
        const std::string op = operation;
        std::string word = caption;
        // Lowers all but the first letter: prefix "GameOver" with "RESTART" gives
        // "GameOverRestartButton". The keyboard finds "PausedResumeButton" by such a name, so
        // rewording that caption would unbind its key. The cast to unsigned char is needed because
        // std::tolower is undefined for negative values.
        for (size_t k = 1; k < word.size(); ++k)
            word[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[k])));
        const std::string name = prefix + word + "Button";
        auto* b = ui::Button(rt, screen, name, At(0.5f, 0, x, 30, width, 64), caption,
                             op == "HomeClick" ? ui::theme().quietButton : ui::theme().driveButton);
        ui::OnClick(b, &c, operation);
        x += width + gap;
    }
}

// Builds the board and its rows without any job data, so the texts start empty. A row's index is
// its job number throughout: it is the argument given to jobSelected and the row's position in
// both hud.jobRows and the selector's list, so the three must keep the same order.
void BuildJobBoard(engine::Runtime& rt, Hud& hud) {
    // Opaque: the tutorial's and the HUD's lines must not show through the rows.
    engine::Color face = ui::theme().panel;
    face.a = 1;
    auto* board = ui::Panel(rt, hud.screens, "JobBoard", At(0.5f, 0.5f, 0, 0, 780, 480), face);
    ui::Label(rt, board, "Title", At(0.5f, 1, 0, -16, 600, 44), "JOB BOARD", 32, ui::theme().gold);
    auto* selector = board->AddComponent<game::jobScript>();
    for (int i = 0; i < kJobsPerBoard; ++i) {
        // Rows start at 76, 188 and 300 below the top, each 100 high with 12 between. The last
        // ends at 400 and the accept button begins at 404 on the 480 high board, so another row
        // needs a taller board.
        const float y = -76.0f - i * 112.0f;
        // Same rectangle as the row and created before it, so the faint frame lies behind the
        // row's yellow tint.
        ui::Panel(rt, board, "JobRowFrame" + std::to_string(i), At(0.5f, 1, 0, y, 720, 100),
                  {1, 1, 1, 0.08f});
        auto* row = ui::Panel(rt, board, "JobRow" + std::to_string(i), At(0.5f, 1, 0, y, 720, 100),
                              {1.0f, 0.82f, 0.25f, 0.35f});
        auto* button = row->AddComponent<engine::Button>();
        button->onClick.AddListener(BindOperation(selector, "jobSelected", i));
        // Children by position: icon, place, distance and time, price, lock.
        ui::Panel(rt, row, "Icon", At(0, 0.5f, 12, 0, 80, 80), engine::Color::White());
        ui::Label(rt, row, "Place", At(0, 0.5f, 108, 18, 380, 36), "", 26, engine::Color::White(),
                  engine::TextAnchor::MiddleLeft);
        ui::Label(rt, row, "DistanceTime", At(0, 0.5f, 108, -20, 380, 28), "", 17,
                  {0.8f, 0.85f, 0.9f, 1}, engine::TextAnchor::MiddleLeft);
        ui::Label(rt, row, "Price", At(1, 0.5f, -20, 0, 150, 44), "", 30, ui::theme().gold,
                  engine::TextAnchor::MiddleRight);
        auto* lock =
            ui::Panel(rt, row, "Lock", At(1, 0.5f, -190, 0, 64, 64), engine::Color::White());
        // Rows start unlocked; the picture is there to be switched on for a job that is locked.
        lock->SetActive(false);
        hud.jobRows.push_back(row);
        selector->jobs.push_back(row);
    }
    auto* accept = ui::Button(rt, board, "AcceptJobButton", At(0.5f, 0, 0, 18, 260, 58),
                              "ACCEPT JOB", ui::theme().goButton);
    // Switched off separately from the board, so opening the board does not bring the button up
    // with it. The selector gets the object to control, and the scene builder adds a listener that
    // tells JobObjective the job was accepted.
    accept->gameObject().SetActive(false);
    selector->acceptButton = &accept->gameObject();
    hud.acceptJob = accept;
    board->SetActive(false);
    hud.jobBoard = board;
}

// Two lines of an end card: the load's points kept and what the damage cost.
DamageReport* DamageLines(engine::Runtime& rt, GameObject* screen, GameObject* card, float y) {
    // Only the two texts are set here. The report's controller and integrity are filled in later
    // by the scene builder, which walks hud.damageReports, so a caller must add the returned
    // report to that list.
    auto* report = screen->AddComponent<DamageReport>();
    report->kept = ui::Label(rt, card, "PointsKeptText", At(0.5f, 1, 0, y, 560, 30), "", 22);
    report->cost = ui::Label(rt, card, "DamageCostText", At(0.5f, 1, 0, y - 30, 560, 30), "", 20,
                             {1, 0.62f, 0.5f, 1});
    return report;
}

void BuildJobComplete(engine::Runtime& rt, Hud& hud, game::GamePlayController& c) {
    // At the default height the damage lines, placed at 212 and 242 below the top, end at 272.
    // That leaves 14 above the Collect button.
    auto [s, card] =
        EndScreen(rt, hud.screens, "JobCompleteScreen", "Job delivered!", ui::theme().gold);
    ui::Label(rt, card, "DistanceCaption", At(0.5f, 1, -120, -120, 240, 36), "Distance driven", 22);
    hud.jobDistance =
        ui::Label(rt, card, "JobDistanceText", At(0.5f, 1, 120, -120, 200, 36), "0.0 KM", 26);
    ui::Label(rt, card, "CoinsCaption", At(0.5f, 1, -120, -170, 240, 36), "Job pay", 22);
    hud.jobCoins = ui::Label(rt, card, "JobCoinsText", At(0.5f, 1, 120, -170, 200, 36), "0", 26,
                             ui::theme().gold);
    hud.damageReports.push_back(DamageLines(rt, s, card, -212));
    // The delivery only shows what the job paid; collecting it finishes the mission, so a job
    // level records its stars and opens the next level like every other kind.
    auto* collect = ui::Button(rt, card, "CollectButton", At(0.5f, 0, 0, 30, 240, 64), "COLLECT",
                               ui::theme().goButton);
    // In a free drive both listeners on this button, this one and the hiding one below, are
    // removed by FreeDrive::Start. FreeDrive::Collect therefore hides the screen itself, and
    // anything added to the button here is lost in that mode too.
    ui::OnClick(collect, &c, "CollectJobPay");
    // The listener keeps a Ref and checks it on the click, so it does nothing if the screen is
    // gone by then.
    engine::Ref<GameObject> screen = s;
    collect->onClick.AddListener([screen] {
        if (auto* o = screen.get()) o->SetActive(false);
    });
    hud.jobComplete = s;
    hud.collect = collect;
}

// The on-screen steering above the switch: a wheel to drag or two arrows to hold, one shown at a
// time as the switch says.
void BuildSteering(engine::Runtime& rt, Hud& hud, const std::shared_ptr<engine::Sprite>& wheelArt) {
    // Needs hud.controls to exist already. Being its child, the steering is hidden and shown
    // together with the switch, the gear button and the pedals.
    auto* steering = ui::Panel(rt, hud.controls, "Steering", Fill());
    auto* control = steering->AddComponent<kits::OnScreenSteering>();

    auto* wheel = ui::Button(rt, steering, "SteeringWheel", At(0, 0, 30, 150, 230, 230), "",
                             engine::Color{1, 1, 1, 0.9f});
    wheel->gameObject().GetComponent<engine::Image>()->sprite = wheelArt;
    control->wheel = &wheel->gameObject();
    control->wheelPicture = wheel->gameObject().GetComponent<engine::RectTransform>();
    hud.steeringWheel = &wheel->gameObject();

    // Wheel and arrows share the same corner: the wheel covers 30 to 260 across, the arrows 20 to
    // 150 and 170 to 300, and both start 150 up, just over the switch that ends at 130. Shown
    // together they would overlap and take each other's presses.
    auto* arrows = ui::Panel(rt, steering, "SteeringArrows", Fill());
    auto* left = ui::Button(rt, arrows, "SteerLeftButton", At(0, 0, 20, 150, 130, 130), "<",
                            ui::theme().driveButton);
    auto* right = ui::Button(rt, arrows, "SteerRightButton", At(0, 0, 170, 150, 130, 130), ">",
                             ui::theme().driveButton);
    control->arrows = arrows;
    // Held while the pointer is down on them; the wheel turns with the pointer dragged across.
    left->onPointerDown.AddListener(engine::BindOperation(control, "PressLeft"));
    // Down and up are bound in pairs because steering is held, not clicked. A control given only
    // the first would have nothing here to end its press.
    left->onPointerUp.AddListener(engine::BindOperation(control, "ReleaseLeft"));
    right->onPointerDown.AddListener(engine::BindOperation(control, "PressRight"));
    right->onPointerUp.AddListener(engine::BindOperation(control, "ReleaseRight"));
    wheel->onPointerDown.AddListener(engine::BindOperation(control, "GrabWheel"));
    wheel->onPointerUp.AddListener(engine::BindOperation(control, "ReleaseWheel"));
    hud.steerLeft = &left->gameObject();
    hud.steerRight = &right->gameObject();
    hud.steering = control;
}

// A caption over an almost opaque full-screen panel, left switched off for whoever plays the scene
// to show.
GameObject* Cutscene(engine::Runtime& rt, GameObject* parent, const std::string& name,
                     const std::string& text) {
    auto* s = ui::Panel(rt, parent, name, Fill(), {0.02f, 0.03f, 0.05f, 0.92f});
    ui::Label(rt, s, "Caption", At(0.5f, 0.5f, 0, 0, 900, 80), text, 36, ui::theme().gold);
    s->SetActive(false);
    return s;
}

// The scene builder goes through the direct children of hud.screens and treats those whose names
// end in "Screen", except "PausedScreen", as the end of the mission's in-play ads. A new end
// screen needs that ending to be counted, and an overlay that does not end the mission must avoid
// it.
void BuildScreens(engine::Runtime& rt, Hud& hud, game::GamePlayController& c) {
    // Order 10 against the HUD canvas's 0 puts these screens over the driving screen.
    hud.screens = ui::Canvas(rt, "Screens", 10);

    // First child of the canvas, so the dimming lies under the screens made after it and not over
    // them.
    hud.blackout = ui::Panel(rt, hud.screens, "BlackOut", Fill(), {0, 0, 0, 0.6f});
    hud.blackout->AddComponent<game::BlackOutController>();
    hud.blackout->SetActive(false);

    BuildJobBoard(rt, hud);
    BuildJobComplete(rt, hud, c);
    hud.parkCutscene = Cutscene(rt, hud.screens, "ParkCutscene", "Handbrake on. Nicely parked!");
    hud.refuelCutscene = Cutscene(rt, hud.screens, "RefuelCutscene", "Refuelling...");

    // The star count is read through a Ref each time it is asked for: it gives the controller's
    // current newStar, or 0 once the controller is gone.
    engine::Ref<game::GamePlayController> controller = &c;
    auto won = [controller] {
        auto* gp = controller.get();
        return gp ? gp->newStar : 0;
    };
    // A failed run still shows the three stars, all unlit.
    auto none = [] { return 0; };
    const engine::Color failed{1, 0.45f, 0.4f, 1};

    // Taller than the other cards because its lines are stacked: stars from 120 below the top,
    // coins from 200, the new best line from 294 and the damage lines from 330 to 390. The buttons
    // begin at 436; at the default 380 they would cover the last lines.
    auto complete = EndScreen(rt, hud.screens, "GameCompleteScreen", "Mission Complete!",
                              ui::theme().gold, 530);
    hud.complete = complete.screen;
    ui::Label(rt, complete.card, "EarnedCaption", At(0.5f, 1, 0, -200, 300, 30), "Coins earned",
              22);
    // Has to be made before Stars, which copies this text's rectangle, font size and colour for
    // the counter.
    hud.earnedCoins = ui::Label(rt, complete.card, "EarnedCoinText", At(0.5f, 1, 0, -230, 300, 56),
                                "0", 44, ui::theme().gold);
    Stars(rt, complete.card, won, hud.earnedCoins);
    ui::Label(rt, complete.card, "NewBestText", At(0.5f, 1, 0, -294, 560, 32), "", 22)
        ->gameObject()
        .AddComponent<game::NewBestBadge>();
    hud.damageReports.push_back(DamageLines(rt, complete.screen, complete.card, -330));
    EndButtons(rt, complete.card, c, "Complete",
               {{"NEXT", "NextClick"}, {"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    auto gameOver = EndScreen(rt, hud.screens, "GameOverScreen", "Game Over", failed);
    hud.gameOver = gameOver.screen;
    Stars(rt, gameOver.card, none, nullptr);
    ui::Label(rt, gameOver.card, "Reason", At(0.5f, 1, 0, -196, 500, 36),
              "That run is over. Give it another go!", 22);
    EndButtons(rt, gameOver.card, c, "GameOver",
               {{"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    auto outOfFuel =
        EndScreen(rt, hud.screens, "OutOfFuelScreen", "Out of Fuel", {1, 0.6f, 0.3f, 1});
    hud.outOfFuel = outOfFuel.screen;
    Stars(rt, outOfFuel.card, none, nullptr);
    ui::Label(rt, outOfFuel.card, "Reason", At(0.5f, 1, 0, -196, 500, 36),
              "The tank ran dry before the pump.", 22);
    EndButtons(rt, outOfFuel.card, c, "OutOfFuel",
               {{"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    auto timesUp = EndScreen(rt, hud.screens, "TimesUpScreen", "Time's Up!", failed);
    hud.timesUp = timesUp.screen;
    Stars(rt, timesUp.card, none, nullptr);
    ui::Label(rt, timesUp.card, "Reason", At(0.5f, 1, 0, -196, 500, 36),
              "The clock beat you this time.", 22);
    EndButtons(rt, timesUp.card, c, "TimesUp",
               {{"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    // No stars and no reason line, so a lower card will do. The prefix and the RESUME caption
    // together make the name "PausedResumeButton" that the P key is bound to.
    auto paused = EndScreen(rt, hud.screens, "PausedScreen", "Paused", engine::Color::White(), 300);
    hud.paused = paused.screen;
    EndButtons(rt, paused.card, c, "Paused",
               {{"RESUME", "ResumedClick"}, {"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    // Last child of the canvas and fully opaque, so it covers whichever screen was open when
    // loading begins.
    hud.loading = ui::Panel(rt, hud.screens, "LoadingOverlay", Fill(), {0, 0, 0, 1});
    ui::Label(rt, hud.loading, "Caption", At(0.5f, 0.5f, 0, 0, 400, 60), "Loading...", 34);
    hud.loading->SetActive(false);
}

// The controller sits on the holder and not on the menu, so it is not switched off along with the
// menu. The "?" of the right-hand column and the menu's own X run the same HelpClick, which has to
// serve for both opening and closing.
void BuildHelp(engine::Runtime& rt, Hud& hud, GameObject* helpButton) {
    auto* holder = ui::Panel(rt, hud.canvas, "HelpController", Fill());
    // Low in the middle, between the steering and the pedals: the truck and the road ahead of
    // it stay in sight while the help shows at the start.
    auto* menu =
        ui::Panel(rt, holder, "HelpMenu", At(0.5f, 0, 0, 22, 640, 172), ui::theme().hudPanel);
    menu->AddComponent<engine::CanvasGroup>();
    menu->AddComponent<DialogFader>();
    auto* anim = menu->AddComponent<engine::Animation>();
    // Keeps the clips from starting by themselves; they run only when played by name.
    anim->playAutomatically = false;
    // The clips move nothing themselves. Each carries one named event: FadeIn at the start of the
    // show clip, FadeOut at 0.3, the end of the hide clip. Renaming a clip or an event here breaks
    // whatever refers to it by that name.
    anim->AddClip({"DialogAnimShow", 0.3f, engine::WrapMode::Once, {{0, "FadeIn", {}}}});
    anim->AddClip({"DialogAnimHide", 0.3f, engine::WrapMode::Once, {{0.3f, "FadeOut", {}}}});
    ui::Label(rt, menu, "HelpTitle", At(0.5f, 1, 0, -8, 400, 32), "HOW TO DRIVE", 22,
              ui::theme().gold);
    ui::Label(rt, menu, "HelpBody", At(0.5f, 0, 0, 10, 620, 120), kHelpBody, 16);
    auto* close = ui::Button(rt, menu, "HelpCloseButton", At(1, 1, -8, -8, 44, 36), "X",
                             ui::theme().stopButton);
    auto* help = holder->AddComponent<game::GpHelpController>();
    help->HelpMenu = menu;
    help->HelpBtn = helpButton;
    help->CloseBtn = &close->gameObject();
    ui::OnClick(close, help, "HelpClick");
    ui::OnClick(helpButton->GetComponent<engine::Button>(), help, "HelpClick");
}

// Across the top of the screen, `inset` in from both sides, `y` down from the top edge.
ui::Rect TopBand(float inset, float y, float h) {
    // The anchors stretch from the left edge to the right, so the width is given relative to the
    // parent and a negative value shrinks it. An inset of 384 gives -768: on a canvas 1280 wide
    // the band is 512 wide, and it follows the canvas when that changes.
    ui::Rect r;
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.position = {0, y};
    r.size = {-2 * inset, h};
    return r;
}

}  // namespace

// Builds the HUD canvas first, since the later parts hang on it, then the help and the mission's
// screens. Buttons are bound straight to `c`, but the controller's own fields stay unset: the
// caller copies them from the returned Hud. Object names matter beyond this function, as
// AddDrivingKeys finds the buttons by them afterwards.
Hud BuildHud(engine::Runtime& rt, game::GamePlayController& c) {
    Hud hud;
    hud.canvas = ui::Canvas(rt, "HUD", 0);
    auto* canvas = hud.canvas;

    // Top left: the speedometer, the distance driven beside it, and pause below that.
    auto* dial =
        ui::Panel(rt, canvas, "SpeedDial", At(0, 1, 14, -8, 150, 150), engine::Color::White());
    dial->GetComponent<engine::Image>()->sprite = rt.resources().MakeSprite("art_dial", 128, 128);
    // Fills the dial exactly, so the two square pictures share one centre.
    auto* needle = ui::Panel(rt, dial, "DialNeedle", Fill(), engine::Color::White());
    needle->GetComponent<engine::Image>()->sprite =
        rt.resources().MakeSprite("art_needle", 128, 128);
    dial->AddComponent<SpeedDial>()->needle = needle;
    auto* speed = ui::Label(rt, dial, "Speedometer", At(0.5f, 0.5f, 0, -30, 90, 30), "0", 24,
                            engine::Color::White());
    ui::Label(rt, dial, "SpeedUnit", At(0.5f, 0.5f, 0, -52, 80, 20), "km/h", 13,
              {0.75f, 0.8f, 0.88f, 1});
    // Writes into the number alone; "km/h" is a separate label. The free drive looks this
    // component up by type to show the truck it hands back.
    canvas->AddComponent<kits::VehicleDashboard>()->speedText = speed;

    auto* chip =
        ui::Panel(rt, canvas, "DistanceChip", At(0, 1, 172, -10, 200, 44), ui::theme().hudPanel);
    ui::Panel(rt, chip, "DistanceIcon", At(0, 0.5f, 6, 0, 36, 36), engine::Color::White())
        ->GetComponent<engine::Image>()
        ->sprite = rt.resources().MakeSprite("art_route", 128, 128);
    hud.distance = ui::Label(rt, chip, "DistanceText", At(0, 0.5f, 50, 0, 144, 40), "0.0 KM", 26,
                             engine::Color::White(), engine::TextAnchor::MiddleLeft);

    // The objective and its help between the corner clusters, clear of both at any width: the
    // left one (dial, distance) ends at 372, the right one (countdown, target) starts 250 from
    // the right edge. A long objective shrinks rather than running under them.
    constexpr float kTopInset = 384;
    hud.mainObjective = ui::Label(rt, canvas, "MainObjectiveText", TopBand(kTopInset, -12, 42), "",
                                  28, ui::theme().gold);
    // Lets the font shrink to fit, as the band gets narrower with the canvas while the objective's
    // length varies.
    hud.mainObjective->bestFit = true;
    hud.helpStrip =
        ui::Panel(rt, canvas, "HelpStrip", TopBand(kTopInset, -58, 40), ui::theme().hudPanel);
    hud.objective = ui::Label(rt, hud.helpStrip, "ObjectiveText", Fill(), "", 17);
    hud.objective->bestFit = true;  // a long help line shrinks inside its strip

    hud.countdownPanel =
        ui::Panel(rt, canvas, "CountdownPanel", At(1, 1, -20, -16, 230, 56), ui::theme().hudPanel);
    ui::Panel(rt, hud.countdownPanel, "CountdownIcon", At(0, 0.5f, 10, 0, 42, 42), ui::theme().gold)
        ->GetComponent<engine::Image>()
        ->sprite = rt.resources().MakeSprite("art_clock", 128, 128);
    hud.countdown = ui::Label(rt, hud.countdownPanel, "CountdownText", At(1, 0.5f, -14, 0, 160, 52),
                              "00:00", 32, engine::Color::White(), engine::TextAnchor::MiddleRight);
    hud.countdownPanel->SetActive(false);
    // Not the controller's target count: the scene builder wires the controller's TargetText to
    // hud.integrity further down. The panel sits 8 under the countdown, which ends at 72, and
    // starts hidden.
    hud.targetPanel =
        ui::Panel(rt, canvas, "TargetPanel", At(1, 1, -20, -80, 230, 46), ui::theme().hudPanel);
    hud.target = ui::Label(rt, hud.targetPanel, "TargetText", Fill(), "0 / 0", 26);
    hud.targetPanel->SetActive(false);
    hud.hurry = ui::Panel(rt, canvas, "HurryNotice", At(0.5f, 0.5f, 0, 150, 420, 64),
                          {0.75f, 0.15f, 0.12f, 0.9f});
    ui::Label(rt, hud.hurry, "Caption", Fill(), "Hurry up!", 34);
    hud.hurry->SetActive(false);

    // The load's integrity points under the minimap, clear of the top band a banner may
    // cover: what a hit costs shows at once.
    hud.integrityPanel =
        ui::Panel(rt, canvas, "IntegrityPanel", At(0, 1, 20, -345, 170, 44), ui::theme().hudPanel);
    ui::Label(rt, hud.integrityPanel, "IntegrityCaption", At(0, 0.5f, 10, 0, 70, 40), "LOAD", 16,
              {0.75f, 0.8f, 0.88f, 1}, engine::TextAnchor::MiddleLeft);
    hud.integrity = ui::Label(rt, hud.integrityPanel, "IntegrityText", At(1, 0.5f, -10, 0, 90, 40),
                              "0 / 0", 26, engine::Color::White(), engine::TextAnchor::MiddleRight);
    auto* pause =
        ui::Button(rt, canvas, "PauseButton", At(0, 1, 172, -72, 64, 56), "II", ui::theme().muted);
    ui::OnClick(pause, &c, "PausedClick");

    // The right-hand column: camera, horn, lights, siren, help.
    auto column = [&](const std::string& name, const std::string& caption, int row) {
        // Row 0 is centred 170 above the middle of the edge and each further row 62 lower, down to
        // -140 for row 5. With buttons 54 high that leaves 8 between them.
        return ui::Button(rt, canvas, name, At(1, 0.5f, -20, 170.0f - row * 62.0f, 110, 54),
                          caption, ui::theme().driveButton);
    };
    // "+" brings the camera nearer: CameraZoomIn widens the view (it adds to the distance).
    ui::OnClick(column("ZoomInButton", "+", 0), &c, "CameraZoomOut");
    ui::OnClick(column("ZoomOutButton", "-", 1), &c, "CameraZoomIn");
    ui::OnClick(column("HornButton", "HORN", 2), &c, "hornIsClicked");
    auto* lightsOn = column("LightsOnButton", "LIGHTS", 3);
    // Shares row 3 with the button above, exactly on top of it, so only one of the two can be of
    // use at a time.
    auto* lightsOff = column("LightsOffButton", "LIGHTS OFF", 3);
    // The longest caption of the column: on one line, a little smaller.
    if (engine::Transform* t = lightsOff->transform().Find("LightsOffButtonLabel")) {
        auto* label = t->gameObject().GetComponent<engine::Text>();
        label->fontSize = 17;
        label->settings.horizontalOverflow = 1;
    }
    auto* siren = column("SirenButton", "SIREN", 4);
    auto* helpButton = column("HelpButton", "?", 5);

    auto* lights = rt.CreateObject("LightsAndSiren", &canvas->transform());
    auto* sirenSound = lights->AddComponent<engine::AudioSource>();
    sirenSound->clip = rt.resources().LoadAudioClip("siren");
    sirenSound->loop = true;
    sirenSound->outputAudioMixerGroup = game::KELDUtility::GetDefaultAudioMixerGroupEffects();
    // Disabled so that the looping siren does not sound as soon as the scene starts.
    sirenSound->set_enabled(false);
    auto* lightBar = lights->AddComponent<game::LightAndSirenManager>();
    // The fields run crosswise to the button names: lightOFF takes the button that runs lightsOn,
    // and lightON the one that runs lightsOff.
    lightBar->lightOFF = &lightsOn->gameObject();
    lightBar->lightON = &lightsOff->gameObject();
    ui::OnClick(lightsOn, lightBar, "lightsOn");
    ui::OnClick(lightsOff, lightBar, "lightsOff");
    ui::OnClick(siren, lightBar, "sirenOnOff");

    // Driving controls, bottom corners.
    hud.controls = ui::Panel(rt, canvas, "DriveControls", Fill());
    auto* sw = ui::Button(rt, hud.controls, "SteeringSwitch", At(0, 0, 20, 20, 110, 110), "",
                          ui::theme().driveButton);
    hud.steeringSwitch = &sw->gameObject();
    auto wheel = rt.resources().LoadSprite("steering_wheel");
    auto arrows = rt.resources().LoadSprite("arrow_buttons");
    // Both icons take the same place in the middle of the switch. They are handed to the
    // controller separately, as ArrowIcon and SteeringIcon, so that one can be shown without the
    // other.
    hud.arrowIcon = ui::Panel(rt, hud.steeringSwitch, "ArrowIcon", At(0.5f, 0.5f, 0, 0, 76, 76),
                              engine::Color::White());
    hud.arrowIcon->GetComponent<engine::Image>()->sprite = arrows;
    hud.steeringIcon = ui::Panel(rt, hud.steeringSwitch, "SteeringIcon",
                                 At(0.5f, 0.5f, 0, 0, 76, 76), engine::Color::White());
    hud.steeringIcon->GetComponent<engine::Image>()->sprite = wheel;
    auto* picture = hud.steeringSwitch->AddComponent<game::TruckControlSwich>();
    picture->switchBTN = hud.steeringSwitch->GetComponent<engine::Image>();
    picture->steeringWheel = wheel;
    picture->arrowBTN = arrows;
    // One press runs two operations, the controller's controlSwitch and the picture's
    // changeController. A button that replaces this one needs both.
    ui::OnClick(sw, &c, "controlSwitch");
    ui::OnClick(sw, picture, "changeController");

    BuildSteering(rt, hud, wheel);

    auto* gear = ui::Button(rt, hud.controls, "GearButton", At(0, 0, 150, 20, 110, 110), "D / R",
                            ui::theme().muted);
    hud.gearButton = &gear->gameObject();
    ui::OnClick(gear, &c, "TgleGear");

    // Pedals get no click operation: a PedalButton component carries the kind and the controller,
    // as a pedal is held down. Race covers 20 to 150 from the right edge and brake 170 to 300, the
    // mirror image of the steering arrows.
    auto pedal = [&](const std::string& name, const std::string& caption, float x,
                     engine::Color color, PedalButton::Pedal kind) {
        auto* b = ui::Button(rt, hud.controls, name, At(1, 0, x, 20, 130, 130), caption, color);
        auto* p = b->gameObject().AddComponent<PedalButton>();
        p->pedal = kind;
        p->controller = &c;
        return &b->gameObject();
    };
    hud.raceButton =
        pedal("RaceButton", "RACE", -20, ui::theme().goButton, PedalButton::Pedal::Race);
    hud.brakeButton =
        pedal("BrakeButton", "BRAKE", -170, ui::theme().stopButton, PedalButton::Pedal::Brake);

    // The parking ring, beside the truck (the camera keeps it in the middle), so the eye
    // stays on the bay: the parking holds fill the first image round; a faint track over it shows
    // the whole ring from the start.
    hud.parking = ui::Panel(rt, canvas, "ParkingIndicator", At(0.5f, 0.5f, 160, 60, 110, 110));
    // Must stay the first child, because the parking looks for the image to fill there; the track
    // and the label come after it.
    auto* ring = ui::Panel(rt, hud.parking, "ParkingFill", Fill(), {0.3f, 0.9f, 0.4f, 0.95f})
                     ->GetComponent<engine::Image>();
    ring->sprite = rt.resources().MakeSprite("art_ring", 128, 128);
    ui::Panel(rt, hud.parking, "ParkingTrack", Fill(), {1, 1, 1, 0.2f})
        ->GetComponent<engine::Image>()
        ->sprite = rt.resources().MakeSprite("art_ring", 128, 128);
    // The fill amount affects only an image of type Filled; as a plain image the ring would show
    // whole from the start. It begins at 0, so just the faint track is seen until the hold counts.
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->set_fillAmount(0);
    ui::Label(rt, hud.parking, "ParkingLabel", Fill(), "HOLD", 22);
    hud.parking->SetActive(false);
    // Stands 300 above the bottom edge, clear of the help menu, which reaches up to 194.
    hud.parkingHint =
        ui::Panel(rt, canvas, "ParkingHint", At(0.5f, 0, 0, 300, 520, 40), ui::theme().hudPanel);
    ui::Label(rt, hud.parkingHint, "Caption", Fill(), "Stay inside the zone until the ring is full",
              20);
    hud.parkingHint->SetActive(false);

    BuildHelp(rt, hud, &helpButton->gameObject());
    BuildScreens(rt, hud, c);
    return hud;
}

}  // namespace content::detail
