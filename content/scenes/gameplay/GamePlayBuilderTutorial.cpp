// The driving tutorial of the first level: one hint per control, each control appearing with
// its hint and reporting back when it is used.
#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "content/ui/Ui.h"
#include "game/gameplay/tutorial/TutorialCompleteTests.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/progress/career/Career.h"

namespace content::detail {

namespace {

struct Step {
    const char* name;
    const char* hint;
    GameObject* control;
    const char* report;  // operation of TutorialCompleteTests the control calls; "" for none
    float delay;
};

}  // namespace

void BuildTutorial(engine::Runtime& rt, GameObject* levelRoot, const SceneRefs& refs) {
    const Hud& hud = refs.hud;
    auto* holder = rt.CreateObject("Tutorial", &levelRoot->transform());
    auto* manager = holder->AddComponent<game::TutorialManager>();
    auto* reports = holder->AddComponent<game::TutorialCompleteTests>();
    reports->Manager = manager;

    auto* canvas = ui::Canvas(rt, "TutorialCanvas", 5);
    canvas->transform().SetParent(&holder->transform(), false);
    manager->TutorialUIParent = canvas;

    // A player back for another run of the first level has hauled before.
    const bool hauledBefore = game::Career::Instance().BestTime(0) > 0;
    const Step steps[] = {
        {"HintWelcome",
         hauledBefore ? "Welcome back, driver! A quick run through the controls."
                      : "Welcome, driver! This is your first haul.",
         nullptr, "", 1.0f},
        {"HintGear", "Tap D / R to choose forward or reverse.", hud.gearButton, "DriveCarPressed",
         0.5f},
        {"HintRace", "Hold RACE (or Up / W) to drive.", hud.raceButton, "RacePressed", 0.5f},
        {"HintBrake", "BRAKE (or Space / Down) slows the truck down.", hud.brakeButton,
         "BrakePressed", 0.5f},
        {"HintSteering", "This switch changes between wheel and arrow steering.",
         hud.steeringSwitch, "ControlCarPressed", 0.5f},
    };
    for (const Step& s : steps) {
        auto* hint =
            ui::Panel(rt, canvas, s.name, ui::At(0.5f, 1, 0, -112, 720, 72), ui::theme().hudPanel);
        ui::Label(rt, hint, "Text", ui::At(0, 0.5f, 20, 0, 540, 60), s.hint, 22,
                  engine::Color::White(), engine::TextAnchor::MiddleLeft);
        game::TutorialHelp help;
        help.HelpGO = hint;
        help.ControlGO = s.control;
        help.Delay = s.delay;
        manager->Tutorial.push_back(help);
        if (s.control) {
            if (auto* b = s.control->GetComponent<engine::Button>())
                b->onClick.AddListener(engine::BindOperation(reports, s.report));
        } else {
            // The first step has no control to teach: it is done when the player says so.
            auto* ok = ui::Button(rt, hint, "TutorialOkButton", ui::At(1, 0.5f, -16, 0, 120, 52),
                                  "OK", ui::theme().goButton);
            ok->onClick.AddListener(engine::BindOperation(manager, "TutorialHelpDidCompleted", 0));
        }
    }
}

}  // namespace content::detail
