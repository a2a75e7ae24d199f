// The driving screen and the mission's screens of the gameplay scene.
#include <cctype>

#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "content/scenes/gameplay/GamePlayBuilderParts.h"
#include "content/ui/Ui.h"
#include "game/gameplay/controls/BlackOutController.h"
#include "game/gameplay/controls/GpHelpController.h"
#include "game/gameplay/controls/LightAndSirenManager.h"
#include "game/gameplay/controls/TruckControlSwich.h"
#include "game/gameplay/jobScript.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace content::detail {

namespace {

using engine::BindOperation;
using ui::At;
using ui::Fill;

const char* kHelpBody =
    "Drive with the arrow keys or WASD, space brakes.\n"
    "RACE and BRAKE work the pedals, D / R picks the gear.\n"
    "Stop inside a zone and stay until the ring is full.\n"
    "+ and - move the camera, HORN, LIGHTS and SIREN do what they say.";

void Bind(engine::Button* b, engine::Component* target, const char* operation) {
    b->onClick.AddListener(BindOperation(target, operation));
}

// One of the mission's end screens: a title, an optional line, and its buttons side by side.
GameObject* EndScreen(engine::Runtime& rt, GameObject* parent, const std::string& name,
                      const std::string& title, engine::Color titleColor) {
    auto* screen =
        ui::Panel(rt, parent, name, At(0.5f, 0.5f, 0, 0, 620, 380), ui::theme().hudPanel);
    ui::Label(rt, screen, "Title", At(0.5f, 1, 0, -30, 560, 60), title, 40, titleColor);
    screen->SetActive(false);
    return screen;
}

void EndButtons(engine::Runtime& rt, GameObject* screen, game::GamePlayController& c,
                const std::string& prefix,
                const std::vector<std::pair<const char*, const char*>>& buttons) {
    const float width = 170, gap = 20;
    const float total = buttons.size() * width + (buttons.size() - 1) * gap;
    float x = -total / 2 + width / 2;
    for (const auto& [caption, operation] : buttons) {
        // "NEXT" on the complete screen is "CompleteNextButton": the runner clicks by name.
        const std::string op = operation;
        std::string word = caption;
        for (size_t k = 1; k < word.size(); ++k)
            word[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[k])));
        const std::string name = prefix + word + "Button";
        auto* b = ui::Button(rt, screen, name, At(0.5f, 0, x, 30, width, 64), caption,
                             op == "HomeClick" ? ui::theme().muted : ui::theme().driveButton);
        Bind(b, &c, operation);
        x += width + gap;
    }
}

void BuildJobBoard(engine::Runtime& rt, Hud& hud) {
    auto* board = ui::Panel(rt, hud.screens, "JobBoard", At(0.5f, 0.5f, 0, 0, 780, 480),
                            ui::theme().hudPanel);
    ui::Label(rt, board, "Title", At(0.5f, 1, 0, -16, 600, 44), "JOB BOARD", 32, ui::theme().gold);
    auto* selector = board->AddComponent<game::jobScript>();
    for (int i = 0; i < kJobsPerBoard; ++i) {
        const float y = -76.0f - i * 112.0f;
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
        lock->SetActive(false);
        hud.jobRows.push_back(row);
        selector->jobs.push_back(row);
    }
    auto* accept = ui::Button(rt, board, "AcceptJobButton", At(0.5f, 0, 0, 18, 260, 58),
                              "ACCEPT JOB", ui::theme().goButton);
    accept->gameObject().SetActive(false);
    selector->acceptButton = &accept->gameObject();
    hud.acceptJob = accept;
    board->SetActive(false);
    hud.jobBoard = board;
}

void BuildJobComplete(engine::Runtime& rt, Hud& hud, game::GamePlayController& c) {
    auto* s = EndScreen(rt, hud.screens, "JobCompleteScreen", "Job delivered!", ui::theme().gold);
    ui::Label(rt, s, "DistanceCaption", At(0.5f, 1, -120, -120, 240, 36), "Distance driven", 22);
    hud.jobDistance =
        ui::Label(rt, s, "JobDistanceText", At(0.5f, 1, 120, -120, 200, 36), "0.0 KM", 26);
    ui::Label(rt, s, "CoinsCaption", At(0.5f, 1, -120, -170, 240, 36), "Job pay", 22);
    hud.jobCoins = ui::Label(rt, s, "JobCoinsText", At(0.5f, 1, 120, -170, 200, 36), "0", 26,
                             ui::theme().gold);
    // The delivery only shows what the job paid; collecting it finishes the mission, so a job
    // level records its stars and opens the next level like every other kind.
    auto* collect = ui::Button(rt, s, "CollectButton", At(0.5f, 0, 0, 30, 240, 64), "COLLECT",
                               ui::theme().goButton);
    Bind(collect, &c, "CollectJobPay");
    engine::Ref<GameObject> screen = s;
    collect->onClick.AddListener([screen] {
        if (auto* o = screen.get()) o->SetActive(false);
    });
    hud.jobComplete = s;
}

// The on-screen steering above the switch: a wheel to drag or two arrows to hold, one shown at a
// time as the switch says.
void BuildSteering(engine::Runtime& rt, Hud& hud, const std::shared_ptr<engine::Sprite>& wheelArt,
                   const std::shared_ptr<engine::Sprite>& arrowArt) {
    auto* steering = ui::Panel(rt, hud.controls, "Steering", Fill());
    auto* control = steering->AddComponent<kits::OnScreenSteering>();

    auto* wheel = ui::Button(rt, steering, "SteeringWheel", At(0, 0, 30, 150, 230, 230), "",
                             engine::Color{1, 1, 1, 0.9f});
    wheel->gameObject().GetComponent<engine::Image>()->sprite = wheelArt;
    control->wheel = &wheel->gameObject();
    control->wheelPicture = wheel->gameObject().GetComponent<engine::RectTransform>();
    hud.steeringWheel = &wheel->gameObject();

    auto* arrows = ui::Panel(rt, steering, "SteeringArrows", Fill());
    auto* left = ui::Button(rt, arrows, "SteerLeftButton", At(0, 0, 20, 150, 130, 130), "<",
                            ui::theme().driveButton);
    auto* right = ui::Button(rt, arrows, "SteerRightButton", At(0, 0, 170, 150, 130, 130), ">",
                             ui::theme().driveButton);
    (void)arrowArt;
    control->arrows = arrows;
    hud.steerLeft = &left->gameObject();
    hud.steerRight = &right->gameObject();
    hud.steering = control;
}

GameObject* Cutscene(engine::Runtime& rt, GameObject* parent, const std::string& name,
                     const std::string& text) {
    auto* s = ui::Panel(rt, parent, name, Fill(), {0.02f, 0.03f, 0.05f, 0.92f});
    ui::Label(rt, s, "Caption", At(0.5f, 0.5f, 0, 0, 900, 80), text, 36, ui::theme().gold);
    s->SetActive(false);
    return s;
}

void BuildScreens(engine::Runtime& rt, Hud& hud, game::GamePlayController& c) {
    hud.screens = ui::Canvas(rt, "Screens", 10);

    hud.blackout = ui::Panel(rt, hud.screens, "BlackOut", Fill(), {0, 0, 0, 0.6f});
    hud.blackout->AddComponent<game::BlackOutController>();
    hud.blackout->SetActive(false);

    BuildJobBoard(rt, hud);
    BuildJobComplete(rt, hud, c);
    hud.parkCutscene = Cutscene(rt, hud.screens, "ParkCutscene", "Handbrake on. Nicely parked!");
    hud.refuelCutscene = Cutscene(rt, hud.screens, "RefuelCutscene", "Refuelling...");

    hud.complete =
        EndScreen(rt, hud.screens, "GameCompleteScreen", "Mission Complete!", ui::theme().gold);
    ui::Label(rt, hud.complete, "EarnedCaption", At(0.5f, 1, 0, -110, 300, 36), "Coins earned", 22);
    hud.earnedCoins = ui::Label(rt, hud.complete, "EarnedCoinText", At(0.5f, 1, 0, -160, 300, 56),
                                "0", 44, ui::theme().gold);
    EndButtons(rt, hud.complete, c, "Complete",
               {{"NEXT", "NextClick"}, {"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    hud.gameOver = EndScreen(rt, hud.screens, "GameOverScreen", "Game Over", {1, 0.45f, 0.4f, 1});
    EndButtons(rt, hud.gameOver, c, "GameOver",
               {{"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    hud.outOfFuel =
        EndScreen(rt, hud.screens, "OutOfFuelScreen", "Out of Fuel", {1, 0.6f, 0.3f, 1});
    EndButtons(rt, hud.outOfFuel, c, "OutOfFuel",
               {{"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    hud.timesUp = EndScreen(rt, hud.screens, "TimesUpScreen", "Time's Up!", {1, 0.45f, 0.4f, 1});
    ui::Label(rt, hud.timesUp, "Reason", At(0.5f, 1, 0, -120, 500, 36),
              "The clock beat you this time.", 22);
    EndButtons(rt, hud.timesUp, c, "TimesUp", {{"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    hud.paused = EndScreen(rt, hud.screens, "PausedScreen", "Paused", engine::Color::White());
    EndButtons(rt, hud.paused, c, "Paused",
               {{"RESUME", "ResumedClick"}, {"RESTART", "RestartClick"}, {"HOME", "HomeClick"}});

    hud.loading = ui::Panel(rt, hud.screens, "LoadingOverlay", Fill(), {0, 0, 0, 1});
    ui::Label(rt, hud.loading, "Caption", At(0.5f, 0.5f, 0, 0, 400, 60), "Loading...", 34);
    hud.loading->SetActive(false);
}

void BuildHelp(engine::Runtime& rt, Hud& hud, GameObject* helpButton) {
    auto* holder = ui::Panel(rt, hud.canvas, "HelpController", Fill());
    auto* menu =
        ui::Panel(rt, holder, "HelpMenu", At(0.5f, 0.5f, 0, 20, 700, 330), ui::theme().hudPanel);
    menu->AddComponent<engine::CanvasGroup>();
    menu->AddComponent<DialogFader>();
    auto* anim = menu->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    anim->AddClip({"DialogAnimShow", 0.3f, engine::WrapMode::Once, {{0, "FadeIn", {}}}});
    anim->AddClip({"DialogAnimHide", 0.3f, engine::WrapMode::Once, {{0.3f, "FadeOut", {}}}});
    ui::Label(rt, menu, "HelpTitle", At(0.5f, 1, 0, -20, 600, 44), "HOW TO DRIVE", 30,
              ui::theme().gold);
    ui::Label(rt, menu, "HelpBody", At(0.5f, 0.5f, 0, -20, 640, 200), kHelpBody, 20);
    auto* close = ui::Button(rt, menu, "HelpCloseButton", At(1, 1, -12, -12, 56, 48), "X",
                             ui::theme().stopButton);
    auto* help = holder->AddComponent<game::GpHelpController>();
    help->HelpMenu = menu;
    help->HelpBtn = helpButton;
    help->CloseBtn = &close->gameObject();
    Bind(close, help, "HelpClick");
    Bind(helpButton->GetComponent<engine::Button>(), help, "HelpClick");
}

}  // namespace

Hud BuildHud(engine::Runtime& rt, game::GamePlayController& c) {
    Hud hud;
    hud.canvas = ui::Canvas(rt, "HUD", 0);
    auto* canvas = hud.canvas;

    hud.distance = ui::Label(rt, canvas, "DistanceText", At(0, 1, 20, -16, 240, 40), "0.0 KM", 30,
                             engine::Color::White(), engine::TextAnchor::MiddleLeft);
    auto* speed = ui::Label(rt, canvas, "Speedometer", At(0, 1, 20, -56, 60, 32), "0", 22,
                            {0.8f, 0.9f, 1, 1}, engine::TextAnchor::MiddleRight);
    ui::Label(rt, canvas, "SpeedUnit", At(0, 1, 86, -56, 80, 32), "km/h", 18, {0.8f, 0.9f, 1, 1},
              engine::TextAnchor::MiddleLeft);
    canvas->AddComponent<kits::VehicleDashboard>()->speedText = speed;

    hud.mainObjective = ui::Label(rt, canvas, "MainObjectiveText", At(0.5f, 1, 0, -14, 760, 40), "",
                                  28, ui::theme().gold);
    hud.helpStrip =
        ui::Panel(rt, canvas, "HelpStrip", At(0.5f, 1, 0, -58, 780, 40), ui::theme().hudPanel);
    hud.objective = ui::Label(rt, hud.helpStrip, "ObjectiveText", Fill(), "", 17);

    hud.countdownPanel =
        ui::Panel(rt, canvas, "CountdownPanel", At(1, 1, -20, -16, 230, 56), ui::theme().hudPanel);
    hud.countdown = ui::Label(rt, hud.countdownPanel, "CountdownText", Fill(), "00:00", 32);
    hud.countdownPanel->SetActive(false);
    hud.targetPanel =
        ui::Panel(rt, canvas, "TargetPanel", At(1, 1, -20, -80, 230, 46), ui::theme().hudPanel);
    hud.target = ui::Label(rt, hud.targetPanel, "TargetText", Fill(), "0 / 0", 26);
    hud.targetPanel->SetActive(false);
    hud.hurry = ui::Panel(rt, canvas, "HurryNotice", At(0.5f, 0.5f, 0, 150, 420, 64),
                          {0.75f, 0.15f, 0.12f, 0.9f});
    ui::Label(rt, hud.hurry, "Caption", Fill(), "Hurry up!", 34);
    hud.hurry->SetActive(false);

    auto* pause =
        ui::Button(rt, canvas, "PauseButton", At(0, 1, 20, -96, 64, 56), "II", ui::theme().muted);
    Bind(pause, &c, "PausedClick");

    // The right-hand column: camera, horn, lights, siren, help.
    auto column = [&](const std::string& name, const std::string& caption, int row) {
        return ui::Button(rt, canvas, name, At(1, 0.5f, -20, 170.0f - row * 62.0f, 110, 54),
                          caption, ui::theme().driveButton);
    };
    Bind(column("ZoomInButton", "+", 0), &c, "CameraZoomIn");
    Bind(column("ZoomOutButton", "-", 1), &c, "CameraZoomOut");
    Bind(column("HornButton", "HORN", 2), &c, "hornIsClicked");
    auto* lightsOn = column("LightsOnButton", "LIGHTS", 3);
    auto* lightsOff = column("LightsOffButton", "LIGHTS OFF", 3);
    auto* siren = column("SirenButton", "SIREN", 4);
    auto* helpButton = column("HelpButton", "?", 5);

    auto* lights = rt.CreateObject("LightsAndSiren", &canvas->transform());
    auto* sirenSound = lights->AddComponent<engine::AudioSource>();
    sirenSound->clip = rt.resources().LoadAudioClip("siren");
    sirenSound->loop = true;
    sirenSound->set_enabled(false);
    auto* lightBar = lights->AddComponent<game::LightAndSirenManager>();
    lightBar->lightOFF = &lightsOn->gameObject();
    lightBar->lightON = &lightsOff->gameObject();
    Bind(lightsOn, lightBar, "lightsOn");
    Bind(lightsOff, lightBar, "lightsOff");
    Bind(siren, lightBar, "sirenOnOff");

    // Driving controls, bottom corners.
    hud.controls = ui::Panel(rt, canvas, "DriveControls", Fill());
    auto* sw = ui::Button(rt, hud.controls, "SteeringSwitch", At(0, 0, 20, 20, 110, 110), "",
                          ui::theme().driveButton);
    hud.steeringSwitch = &sw->gameObject();
    auto wheel = rt.resources().LoadSprite("steering_wheel");
    auto arrows = rt.resources().LoadSprite("arrow_buttons");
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
    Bind(sw, &c, "controlSwitch");
    Bind(sw, picture, "changeController");

    BuildSteering(rt, hud, wheel, arrows);

    auto* gear = ui::Button(rt, hud.controls, "GearButton", At(0, 0, 150, 20, 110, 110), "D / R",
                            ui::theme().muted);
    hud.gearButton = &gear->gameObject();
    Bind(gear, &c, "TgleGear");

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

    // The parking ring: the parking holds fill its first image.
    hud.parking = ui::Panel(rt, canvas, "ParkingIndicator", At(0.5f, 0, 0, 170, 120, 120));
    auto* ring = ui::Panel(rt, hud.parking, "ParkingFill", Fill(), {0.3f, 0.9f, 0.4f, 0.9f})
                     ->GetComponent<engine::Image>();
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->set_fillAmount(0);
    ui::Label(rt, hud.parking, "ParkingLabel", Fill(), "HOLD", 24);
    hud.parking->SetActive(false);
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
