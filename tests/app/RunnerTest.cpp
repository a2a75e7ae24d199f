/*
 * Plays short scripts through the fixture's runner and checks the exit code, the text on the error
 * stream and the state the runtime is left in. Within one test, all Run calls share the scene,
 * preferences, clock and log, so later scripts build on what earlier ones did. The output and
 * error streams pile up across calls too, and are emptied with str("") before a later message is
 * compared from its start. A line that cannot be carried out ends in kExitError, while a state
 * other than the one asked for ends in kExitExpectationFailed.
 */
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/RunnerCommands.h"
#include "kits/vehicle/Autopilot.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/app/RunnerFixture.h"

namespace app::testing {
namespace {

TEST_F(RunnerTest, ResultsCarryTheLineAndWhatWasSeen) {
    EXPECT_EQ(Run("pref set int Coins 5\n\nexpect pref Coins 6\n"), kExitExpectationFailed);
    EXPECT_EQ(err(), "expectation failed at line 3: pref Coins = 6 (saw: int 5)\n");

    err_.str("");
    EXPECT_EQ(Run("# two lines\nclick Nowhere\nexpect pref Coins 6\n"), kExitError);
    EXPECT_EQ(err(), "error at line 2: no object matches Nowhere\n");

    err_.str("");
    // Coins is still 5 from the first script: a new Run does not reset the store.
    EXPECT_EQ(Run("expect pref Coins 5\nexpect nopref Ghost\n"), kExitOk);
    EXPECT_EQ(err(), "");
}

TEST_F(RunnerTest, ABrokenLineStopsTheScriptBeforeAnythingRuns) {
    EXPECT_EQ(Run("pref set int Early 1\nrun 1\nfly away\n"), kExitError);
    EXPECT_EQ(err(), "error at line 3: unknown command 'fly'\n");
    EXPECT_FALSE(rt_->prefs().HasKey("Early"));
    EXPECT_EQ(rt_->time().frameCount, 0);
}

TEST_F(RunnerTest, PathsFindNamesSlashPathsAndComponentTypes) {
    struct Case {
        const char* path;
        const char* name;  // nullptr: no match
        // Tells apart two objects of the same name; nullptr leaves the tag unchecked.
        const char* tag = nullptr;
    };
    // A slash path goes from parent to child, so "Play/Panel" finds nothing. "@Type" searches by
    // component but returns the object that carries it, which is why "@Slider" gives the object
    // named Volume.
    const Case cases[] = {
        {"Play", "Play"},
        {"Panel/Play", "Play"},
        {"Panel/Nope", nullptr},
        {"Play/Panel", nullptr},
        // The active one, though the inactive one comes first.
        {"Twin", "Twin", "On"},
        {"@Slider", "Volume"},
        {"@TriggerProbe", "Zone"},
        {"@Probe", "Probe"},
        {"@Nothing", nullptr},
        {"Ghost", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        engine::GameObject* o = Obj(c.path);
        if (!c.name) {
            EXPECT_EQ(o, nullptr) << c.path;
            continue;
        }
        ASSERT_NE(o, nullptr) << c.path;
        EXPECT_EQ(o->name(), c.name) << c.path;
        if (c.tag) {
            EXPECT_EQ(o->tag(), c.tag) << c.path;
        }
    }
    // With no active one left, the inactive twin is found.
    rt_->DestroyImmediate(Obj("Twin"));
    // DestroyImmediate takes effect before the next lookup, so this can only be the other twin.
    // Its "Off" tag below confirms it.
    ASSERT_NE(Obj("Twin"), nullptr);
    EXPECT_EQ(Obj("Twin")->tag(), "Off");
}

TEST_F(RunnerTest, TimeAdvancesInFramesOfOneOverFps) {
    ASSERT_EQ(Run("run 1\nframes 5\nrun 0.25\n"), kExitOk);
    // At 60 frames per second, "run 1" is 60 frames and "run 0.25" is 15; with the 5 counted
    // frames that makes 80.
    EXPECT_EQ(rt_->time().frameCount, 60 + 5 + 15);
    EXPECT_NEAR(rt_->time().unscaledTime, 80.0 / 60.0, 1e-5);
    rt_->time().timeScale = 0.5f;
    ASSERT_EQ(Run("run 2\n"), kExitOk);
    // "run" counts unscaled seconds. At a time scale of 0.5, "run 2" adds 2 s to unscaledTime but
    // only 1 s to time.
    EXPECT_NEAR(rt_->time().unscaledTime, 80.0 / 60.0 + 2, 1e-4);
    EXPECT_NEAR(rt_->time().time, 80.0 / 60.0 + 1, 1e-4);
}

TEST_F(RunnerTest, ControlsAreUsedOnlyWhenAPlayerCouldUseThem) {
    // Both paths lead to the same button, hence two clicks on one counter.
    ASSERT_EQ(Run("click Play\nclick Panel/Play\nexpect pref Clicks 2\n"
                  "toggle Sound off\nslide Volume 0.25\nselect Quality 2\ntype Name \"Ann Lee\"\n"),
              kExitOk)
        << err();
    EXPECT_FALSE(Get<engine::Toggle>("Sound")->isOn());
    EXPECT_FLOAT_EQ(Get<engine::Slider>("Volume")->value(), 0.25f);
    EXPECT_EQ(Get<engine::Dropdown>("Quality")->value(), 2);
    EXPECT_EQ(Get<engine::InputField>("Name")->text(), "Ann Lee");

    // A click uses every control as a pointer would: a drop-down opens its list and a click on
    // an option picks it and closes it; a click off the list closes it and picks nothing; a
    // toggle flips; a slider takes the value under the pointer, its middle.
    ASSERT_EQ(Run("click Quality\nexpect active QualityOption1\nclick QualityOption1\nframes 1\n"
                  "expect absent QualityList\nclick Quality\nclick QualityListCatcher\nframes 1\n"
                  "expect absent QualityList\nclick Sound\nclick Volume\n"),
              kExitOk)
        << err();
    // "select" had left 2. Clicking option 1 makes it 1, and the second opening, closed through
    // the catcher, must not change that.
    EXPECT_EQ(Get<engine::Dropdown>("Quality")->value(), 1);
    EXPECT_TRUE(Get<engine::Toggle>("Sound")->isOn());
    EXPECT_FLOAT_EQ(
        Get<engine::Slider>("Volume")->value(),
        (Get<engine::Slider>("Volume")->minValue + Get<engine::Slider>("Volume")->maxValue) / 2);

    struct Case {
        const char* line;
        const char* error;
    };
    // A control of the wrong kind, a locked one and an option out of range are errors, not failed
    // expectations. The three options are numbered 0 to 2, so 3 is the first one refused.
    const Case refused[] = {
        {"click Locked", "the button Locked is not active and interactable"},
        {"click Title", "Title has no button"},
        {"select Quality 3", "the drop-down Quality has no option 3 (it has 3)"},
        {"toggle Play on", "Play has no toggle"},
    };
    for (const auto& c : refused) {
        err_.str("");
        EXPECT_EQ(Run(c.line), kExitError) << c.line;
        EXPECT_EQ(err(), "error at line 1: " + std::string(c.error) + "\n");
    }
    // A canvas group that blocks interaction, and an inactive parent, both stop a click.
    Get<engine::CanvasGroup>("Panel")->interactable = false;
    EXPECT_EQ(Run("click Play"), kExitError);
    // Restored first, so that the inactive parent alone has to stop the next click.
    Get<engine::CanvasGroup>("Panel")->interactable = true;
    Obj("Panel")->SetActive(false);
    EXPECT_EQ(Run("click Panel/Play"), kExitError);
    // Still the two clicks from the top of the test: no refused line reached the button.
    EXPECT_EQ(rt_->prefs().GetInt("Clicks"), 2);
}

// A dialogue over the controls: what it covers cannot be pressed until it is closed, and the
// failure names what lies on top, as a pointer at the control's centre would find it.
TEST_F(RunnerTest, ControlsUnderADialogueWaitUntilItCloses) {
    auto* dialog = rt_->CreateObject("Dialog");
    dialog->AddComponent<engine::RectTransform>();
    dialog->AddComponent<engine::Canvas>()->sortingOrder = 1;
    auto* dim = rt_->CreateObject("Dim", &dialog->transform());
    // Stretched over its parent, the panel also covers the controls that the Ok button does not
    // reach.
    dim->AddComponent<engine::RectTransform>()->Stretch();
    dim->AddComponent<engine::Image>();
    auto* ok = rt_->CreateObject("Ok", &dim->transform());
    // The expected pointer for Play, (190, 360), is this offset of 450 to the left of (640, 360).
    ok->AddComponent<engine::RectTransform>()->anchoredPosition = {-450, 0};  // over Play
    ok->AddComponent<engine::Button>()->onClick.AddListener([dialog] { dialog->SetActive(false); });

    struct Case {
        const char* line;
        const char* failure;
    };
    // A covering button is named by its path alone, while a covering object without a control is
    // reported as "a panel" with its path in brackets. Being covered counts as a failed
    // expectation, unlike the locked button in the test above, which is an error.
    const Case covered[] = {
        {"click Panel/Play",
         "Panel/Play is covered by Dialog/Dim/Ok (saw: a pointer at (190, 360)"},
        {"toggle Sound off",
         "Panel/Sound is covered by a panel (Dialog/Dim) (saw: a pointer at (490"},
        {"select Quality 1", "Panel/Quality is covered by a panel (Dialog/Dim)"},
        {"type Name Bo", "Panel/Name is covered by a panel (Dialog/Dim)"},
    };
    for (const auto& c : covered) {
        err_.str("");
        EXPECT_EQ(Run(c.line), kExitExpectationFailed) << c.line;
        // rfind with position 0 compares only the start of the message, so a case may leave out
        // the end of the text.
        EXPECT_EQ(err().rfind("expectation failed at line 1: " + std::string(c.failure), 0), 0u)
            << err();
    }
    // The refused lines must not have acted before they failed: the counter, the toggle and the
    // drop-down keep their first values.
    EXPECT_EQ(rt_->prefs().GetInt("Clicks"), 0);
    EXPECT_TRUE(Get<engine::Toggle>("Sound")->isOn());
    EXPECT_EQ(Get<engine::Dropdown>("Quality")->value(), 0);

    // Ok lies on top and can be pressed. Its listener deactivates the dialogue, after which the
    // same click on Play goes through.
    ASSERT_EQ(Run("click Ok\nframes 1\nclick Play\nselect Quality 1\nexpect pref Clicks 1\n"),
              kExitOk)
        << err();
    EXPECT_EQ(Get<engine::Dropdown>("Quality")->value(), 1);

    // Out of a pointer's reach: past the screen's edge, and on a canvas in the world.
    Obj("Play")->GetComponent<engine::RectTransform>()->anchoredPosition = {-2000, 0};
    err_.str("");
    EXPECT_EQ(Run("click Play"), kExitExpectationFailed);
    // The script said "Play", but the message gives the full path of the object that was found.
    EXPECT_EQ(err().rfind("expectation failed at line 1: Panel/Play is off screen", 0), 0u)
        << err();
    Get<engine::Canvas>("Panel")->renderMode = engine::RenderMode::WorldSpace;
    err_.str("");
    EXPECT_EQ(Run("toggle Sound off"), kExitExpectationFailed);
    EXPECT_NE(err().find("Panel/Sound is on a world-space canvas"), std::string::npos) << err();
    // The one click counted is the one made after the dialogue closed.
    EXPECT_EQ(rt_->prefs().GetInt("Clicks"), 1);
}

TEST_F(RunnerTest, KeyPressIsDownForOneFrameThenUp) {
    // The key commands play no frames themselves: the six entries below come from 3 + 2 + 1
    // frames. A press is down and held in its first frame, up in the second and gone in the third.
    // Key names ignore case, as SPACE and space act on the same key.
    ASSERT_EQ(Run("key press space\nframes 3\nkey down SPACE\nframes 2\nkey up space\nframes 1\n"),
              kExitOk);
    EXPECT_EQ(Get<KeyProbe>("Probe")->frames,
              (std::vector<std::string>{"dh", "u", "", "dh", "h", "u"}));
}

TEST_F(RunnerTest, GuiPressReachesTheButtonDrawnInThePass) {
    // The press lands without a "frames" command after it.
    ASSERT_EQ(Run("frames 1\ngui press Save\n"), kExitOk) << err();
    EXPECT_EQ(Get<GuiProbe>("Probe")->presses, 1);
    EXPECT_EQ(Run("gui press Load\n"), kExitError);
    EXPECT_EQ(err(), "error at line 1: no GUI button labelled \"Load\" was drawn\n");
    EXPECT_EQ(Get<GuiProbe>("Probe")->presses, 1);
}

TEST_F(RunnerTest, CallsReachTheFirstComponentWithTheOperation) {
    // "@Echo" only finds the object. The call then goes to whichever component there has the
    // operation, so Scale reaches Probe although Echo lacks it.
    ASSERT_EQ(Run("call Probe Ping\ncall Probe Add 3\ncall @Echo Scale 1.5\n"
                  "call Probe Say \"two words\"\n"),
              kExitOk)
        << err();
    EXPECT_EQ(Get<Probe>("Probe")->calls,
              (std::vector<std::string>{"Ping", "Add 3", "Scale 1.500000", "Say two words"}));
    // Both components have Ping, but a call stops at the first, so Echo has seen nothing yet.
    EXPECT_EQ(Get<Echo>("Probe")->pings, 0);

    EXPECT_EQ(Run("call Probe Jump\n"), kExitError);
    EXPECT_EQ(err(), "error at line 1: no component of Probe has the operation Jump\n");

    // A message goes to every component that has it; an unknown one does nothing.
    ASSERT_EQ(Run("send Probe Ping\nsend Probe Jump\n"), kExitOk);
    // The last entry was "Say two words", so a Ping at the end is a new one.
    EXPECT_EQ(Get<Probe>("Probe")->calls.back(), "Ping");
    EXPECT_EQ(Get<Echo>("Probe")->pings, 1);
}

TEST_F(RunnerTest, ExpectLogConsumesLinesInOrder) {
    // The lines have different levels, and the expectations below see them all.
    rt_->log().Info("Level Started 3");
    rt_->log().Debug("Trying To Show Ad LevelStart");
    rt_->log().Error("Reached Failure Limit");
    EXPECT_EQ(Run("expect log \"Level Started\"\nexpect log \"Trying To Show Ad\"\n"
                  "expect nolog Crash\n"),
              kExitOk)
        << err();
    // Both lines were matched already: a second look finds nothing new.
    EXPECT_EQ(Run("expect log \"Level Started\"\n"), kExitExpectationFailed);
    // Two of the three lines are consumed, so one is left to search, and it is also the last one
    // quoted.
    EXPECT_EQ(err(),
              "expectation failed at line 1: a log line containing \"Level Started\" (saw: 1 "
              "lines, last: \"Reached Failure Limit\")\n");
    err_.str("");
    // nolog looks at everything since the start, consumed or not.
    EXPECT_EQ(Run("expect nolog Started\n"), kExitExpectationFailed);
    EXPECT_EQ(err(),
              "expectation failed at line 1: no log line containing \"Started\" (saw: \"Level "
              "Started 3\")\n");
}

TEST_F(RunnerTest, ExpectPrefComparesAsTheStoredType) {
    auto& p = rt_->prefs();
    p.SetInt("Coins", 250);
    p.SetFloat("Volume", 0.1f);
    p.SetFloat("Big", 123456.7f);
    p.SetString("Name", "007");
    struct Case {
        const char* line;
        const char* saw;  // nullptr: holds
    };
    // The stored type decides how the text is read. An int does not accept "250.0", a float
    // matches the literal that rounds to the same float (0.1 but not 0.1001), and a string must
    // match character by character, so 7 is not 007.
    const Case cases[] = {
        {"expect pref Coins 250", nullptr},
        {"expect pref Coins 250.0", "int 250"},
        {"expect pref Coins 251", "int 250"},
        {"expect pref Volume 0.1", nullptr},
        {"expect pref Volume 0.1001", "float 0.1"},
        {"expect pref Big 123456.7", nullptr},
        {"expect pref Big 123456", "float 123456.7"},
        {"expect pref Name 007", nullptr},
        {"expect pref Name 7", "string \"007\""},
        {"expect pref Ghost 0", "no such key"},
        {"expect nopref Ghost", nullptr},
        {"expect nopref Coins", "int 250"},
    };
    for (const auto& c : cases) {
        err_.str("");
        int code = Run(c.line);
        if (!c.saw) {
            EXPECT_EQ(code, kExitOk) << c.line << ": " << err();
            continue;
        }
        EXPECT_EQ(code, kExitExpectationFailed) << c.line;
        // The closing bracket matters: without it "int 250" would also match a longer number such
        // as 2501.
        EXPECT_NE(err().find("(saw: " + std::string(c.saw) + ")"), std::string::npos) << err();
    }
}

TEST_F(RunnerTest, ExpectationsOnObjectsTextSceneAndTime) {
    struct Case {
        const char* line;
        int code;
        const char* message = "";
    };
    // A missing object satisfies "absent" but is an error for "active", because there is nothing
    // to look at. Text is compared whole, so "Haul" does not match "Haul it".
    const Case cases[] = {
        {"expect active Play", kExitOk},
        {"expect inactive Play", kExitExpectationFailed,
         "expectation failed at line 1: Play inactive (saw: active)"},
        {"expect absent Play", kExitExpectationFailed,
         "expectation failed at line 1: Play absent (saw: an active object)"},
        {"expect absent Ghost", kExitOk},
        {"expect active Ghost", kExitError, "error at line 1: no object matches Ghost"},
        {"expect text Title \"Haul it\"", kExitOk},
        {"expect text Sign Depot", kExitOk},
        {"expect text Title Haul", kExitExpectationFailed,
         "expectation failed at line 1: text of Title = \"Haul\" (saw: \"Haul it\")"},
        {"expect text Play Go", kExitError, "error at line 1: Play has no text"},
        {"expect scene Tiny", kExitOk},
        {"expect scene MainMenu", kExitExpectationFailed,
         "expectation failed at line 1: scene MainMenu (saw: Tiny)"},
        {"expect timescale 1", kExitOk},
        {"expect timescale 0.01", kExitExpectationFailed,
         "expectation failed at line 1: time scale 0.01 (saw: 1)"},
    };
    for (const auto& c : cases) {
        err_.str("");
        EXPECT_EQ(Run(c.line), c.code) << c.line;
        if (*c.message) {
            EXPECT_EQ(err(), std::string(c.message) + "\n") << c.line;
        }
    }

    Obj("Panel")->SetActive(false);
    // Play's own flag was not touched; it counts as inactive because its parent is. The message
    // below gives that as the reason.
    EXPECT_EQ(Run("expect inactive Panel/Play\nexpect inactive Panel\n"), kExitOk);
    err_.str("");
    EXPECT_EQ(Run("expect active Panel/Play"), kExitExpectationFailed);
    EXPECT_EQ(err(),
              "expectation failed at line 1: Panel/Play active (saw: inactive (a parent is "
              "inactive))\n");

    Get<engine::InputField>("Name")->set_text("Bo");
    rt_->time().timeScale = 0.000001f;
    EXPECT_EQ(Run("expect text Name Bo\nexpect timescale 0.000001\n"), kExitOk) << err();
    // The two scales differ by only 0.0000001, so a fixed tolerance such as 0.00001 would wrongly
    // take them as equal.
    EXPECT_EQ(Run("expect timescale 0.0000011\n"), kExitExpectationFailed);
}

TEST_F(RunnerTest, ExpectAnalyticsReadsTheEventFileOfTheDataFolder) {
    // With no events recorded, this is a failed expectation, not an error.
    EXPECT_EQ(Run("expect analytics start TAP_Level_1"), kExitExpectationFailed);
    EXPECT_NE(err().find("(saw: no analytics events)"), std::string::npos) << err();
    {
        // The inner block closes the stream, so the lines are on disk before the runner reads
        // them.
        std::ofstream f(dataDir_ / "analytics.jsonl");
        // The broken line stands between two good ones to show that reading goes on past it.
        f << R"({"type":"progression","status":"start","name":"TAP_Level_1"})"
          << "\n"
          << "not json at all\n"
          << R"({"type":"progression","status":"complete","name":"TAP_Level_1","time":3})"
          << "\n";
    }
    EXPECT_EQ(Run("expect analytics start TAP_Level_1\nexpect analytics complete TAP_Level_1\n"),
              kExitOk)
        << err();
    err_.str("");
    EXPECT_EQ(Run("expect analytics fail TAP_Level_1"), kExitExpectationFailed);
    EXPECT_EQ(err(),
              "expectation failed at line 1: analytics event fail TAP_Level_1 (saw: start "
              "TAP_Level_1, complete TAP_Level_1)\n");
    // TAP_Level_1 is a prefix of this name and must not count as a match.
    EXPECT_EQ(Run("expect analytics complete TAP_Level_10"), kExitExpectationFailed);
}

TEST_F(RunnerTest, DumpsPrintPrefsAsJsonAndTheTree) {
    rt_->prefs().SetInt("b", -3);
    rt_->prefs().SetFloat("a", 2.0f);
    rt_->prefs().SetFloat("c", 0.1f);
    rt_->prefs().SetString("d", "say \"hi\"");
    ASSERT_EQ(Run("dump prefs"), kExitOk);
    // Keys come out sorted, not in the order they were set. A whole float keeps its ".0", which
    // tells it from an int, and 0.1f prints as 0.1 without the digits of its rounding error.
    EXPECT_EQ(out(), "{\"a\": 2.0, \"b\": -3, \"c\": 0.1, \"d\": \"say \\\"hi\\\"\"}\n");

    // A key that is not UTF-8 once aborted the runner with an uncaught exception.
    rt_->prefs().DeleteAll();
    rt_->prefs().SetInt("Lkw\xFF", 1);
    rt_->prefs().SetInt("\xC3\xA4\xC3", 2);  // a whole sequence, then a cut one
    rt_->prefs().SetInt("\xED\xA0\x80", 3);  // a surrogate
    out_.str("");
    ASSERT_EQ(Run("dump prefs"), kExitOk) << err();
    // Each byte that is not part of valid UTF-8 becomes the text \xNN, whose backslash JSON
    // doubles. The valid pair \xC3\xA4 stays as it is, and the surrogate is escaped byte by byte.
    EXPECT_EQ(out(), "{\"Lkw\\\\xFF\": 1, \"\xC3\xA4\\\\xC3\": 2, \"\\\\xED\\\\xA0\\\\x80\": 3}\n");

    out_.str("");
    ASSERT_EQ(Run("scene Other\ndump tree"), kExitOk) << err();
    EXPECT_EQ(out(), "Other Root [Untagged] active\n");

    engine::GameObject* root = rt_->CreateObject("Rig");
    root->set_tag("Player");
    root->AddComponent<engine::Rigidbody>();
    root->AddComponent<Echo>();
    engine::GameObject* cab = rt_->CreateObject("Cab", &root->transform());
    rt_->CreateObject("Lamp", &cab->transform())->SetActive(false);
    out_.str("");
    ASSERT_EQ(Run("dump tree"), kExitOk);
    // Each level is indented by two spaces, and the component types follow the state. Transforms
    // are left out: Cab has one but lists nothing.
    EXPECT_EQ(out(),
              "Other Root [Untagged] active\n"
              "Rig [Player] active Rigidbody Echo\n"
              "  Cab [Untagged] active\n"
              "    Lamp [Untagged] inactive\n");
}

TEST_F(RunnerTest, TeleportPutsTheVehicleIntoTheZoneForTheNextPhysicsStep) {
    engine::GameObject* truck = Obj("Truck");
    ASSERT_EQ(Run("teleport Zone"), kExitOk) << err();
    engine::Vec3 p = truck->transform().position();
    EXPECT_FLOAT_EQ(p.x, 40);
    EXPECT_FLOAT_EQ(p.y, 0.5f);  // its own height, not the zone's centre
    EXPECT_FLOAT_EQ(p.z, 30);
    auto* body = truck->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->velocity.x, 0);
    EXPECT_EQ(body->velocity.z, 0);
    // Teleporting plays no physics step, so the trigger has not noticed the truck yet.
    EXPECT_EQ(Get<TriggerProbe>("Zone")->enters, 0);
    ASSERT_EQ(Run("frames 2"), kExitOk);  // 2/60 s holds a 0.02 s physics step
    EXPECT_EQ(Get<TriggerProbe>("Zone")->enters, 1);

    // The vehicle is found by its Player tag, so without the tag there is nothing to move.
    truck->set_tag("Untagged");
    EXPECT_EQ(Run("teleport Zone"), kExitError);
    EXPECT_EQ(err(), "error at line 1: no active object tagged Player to move\n");
}

TEST_F(RunnerTest, TeleportStopsADrivingTruck) {
    auto* truck = Obj("Truck");
    auto* controller = truck->AddComponent<kits::VehicleController>();
    controller->keyboardInput = false;
    controller->SetThrottle(1);
    ASSERT_EQ(Run("run 5"), kExitOk);
    // Without real speed here, the zero checked after the teleport would prove nothing.
    ASSERT_GT(controller->speed(), 1.0f);
    // Released first, as an open throttle would speed the truck up again in the frame that
    // follows.
    controller->SetThrottle(0);
    ASSERT_EQ(Run("teleport Zone\nframes 1\n"), kExitOk) << err();
    EXPECT_FLOAT_EQ(controller->speed(), 0);
    EXPECT_NEAR(truck->transform().position().x, 40, 1e-3);
    EXPECT_NEAR(truck->transform().position().z, 30, 1e-3);
}

TEST_F(RunnerTest, DriveToBringsTheTruckToRestInsideTheZone) {
    auto* truck = Obj("Truck");
    truck->AddComponent<kits::VehicleController>()->keyboardInput = false;
    // The command plays its own frames until the truck has arrived, so the script needs no "run".
    ASSERT_EQ(Run("drive-to Zone\n"), kExitOk) << err();
    engine::Vec3 p = truck->transform().position();
    EXPECT_LE(std::fabs(p.x - 40), 3.0f);
    EXPECT_LE(std::fabs(p.z - 30), 3.0f);
    EXPECT_LT(rt_->time().time, 120);
    EXPECT_GE(Get<TriggerProbe>("Zone")->enters, 1);
    // A second drive to where it stands reuses the autopilot and ends at once.
    ASSERT_EQ(Run("drive-to Zone\n"), kExitOk) << err();
    EXPECT_EQ(truck->GetComponents<kits::Autopilot>().size(), 1u);
}

TEST_F(RunnerTest, DriveToFailsWhenTheVehicleNeverArrives) {
    // Nothing here can move the truck, and a failed mission's time scale makes game time crawl:
    // the runner's own clock must end the drive.
    rt_->time().timeScale = 0.000001f;
    auto wall = std::chrono::steady_clock::now();
    EXPECT_EQ(Run("drive-to Zone\nexpect pref NeverReached 1\n"), kExitExpectationFailed);
    EXPECT_LT(std::chrono::steady_clock::now() - wall, std::chrono::seconds(120));
    // The zone lies at (40, 30), and the square root of 1600 + 900 is 50: the distance from the
    // origin, where the truck still stands.
    EXPECT_NE(err().find("expectation failed at line 1: the vehicle inside Zone (saw: 50.0 m away"),
              std::string::npos)
        << err();
    // The drive ends after 300 unscaled seconds. Scaled time has moved only about 0.0003 s by
    // then, so a limit on game time would not be reached.
    EXPECT_NEAR(rt_->time().unscaledTime, 300, 0.1);
    EXPECT_NE(Obj("Truck")->GetComponent<kits::Autopilot>(), nullptr);

    err_.str("");
    EXPECT_EQ(Run("drive-to Ghost"), kExitError);
    EXPECT_EQ(err(), "error at line 1: no object matches Ghost\n");
}

TEST_F(RunnerTest, SceneLoadsTakeEffectAtOnce) {
    // No frame is played between the load and the checks, and the old scene's objects are already
    // gone.
    ASSERT_EQ(Run("scene Other\nexpect scene Other\nexpect active \"Other Root\"\n"
                  "expect absent Play\n"),
              kExitOk)
        << err();
    EXPECT_EQ(Run("scene Nowhere"), kExitError);
    EXPECT_EQ(err(), "error at line 1: no scene named Nowhere\n");
}

TEST_F(RunnerTest, StateCommandsReachThePlatform) {
    ASSERT_EQ(Run("network off\nclock set 2026-12-23T08:30:00+01:00\nclock advance 2.5\n"),
              kExitOk);
    EXPECT_EQ(rt_->app().internetReachability, engine::NetworkReachability::NotReachable);
    // 08:30 plus 2.5 hours is 11:00, and the +01:00 offset is kept.
    EXPECT_EQ(rt_->Now().ToIso8601(), "2026-12-23T11:00:00+01:00");
    ASSERT_EQ(Run("run 60\nnetwork on\n"), kExitOk);
    // Played time moves the clock too: 60 seconds of frames add one minute.
    EXPECT_EQ(rt_->Now().ToIso8601(), "2026-12-23T11:01:00+01:00");
    EXPECT_NE(rt_->app().internetReachability, engine::NetworkReachability::NotReachable);

    ASSERT_EQ(Run("pause\n"), kExitOk);
    EXPECT_TRUE(rt_->applicationPaused());
    ASSERT_EQ(Run("resume\n"), kExitOk);
    EXPECT_FALSE(rt_->applicationPaused());
}

// Huge advances overflowed a signed integer or a float-to-int conversion (the analytics file
// then recorded the year -219246472): each is refused with a reason, and the clock stays.
TEST_F(RunnerTest, ClockAdvanceIsBounded) {
    ASSERT_EQ(Run("clock set 2026-12-23T08:30:00+01:00"), kExitOk);
    // In seconds, 2562047788015215 hours is 9223372036854774000, just under the largest signed
    // 64-bit number, so guarding the multiplication alone would let it pass and the addition to
    // the clock would overflow. NaN compares false with every bound, so a plain "too large" test
    // would miss it.
    for (const char* hours : {"1e300", "-1e300", "2562047788015215", "878401", "NaN", "inf"}) {
        err_.str("");
        EXPECT_EQ(Run(std::string("clock advance ") + hours), kExitError) << hours;
        EXPECT_NE(err().find(hours), std::string::npos) << err();
    }
    EXPECT_EQ(rt_->Now().ToIso8601(), "2026-12-23T08:30:00+01:00");
    // Within bounds one at a time, but not added up past the year 9999.
    ASSERT_EQ(Run("clock set 9990-01-01T00:00:00Z\nclock advance 87600"), kExitOk);
    err_.str("");
    // 87600 hours are 3650 days, which took the clock from 9990-01-01 to 9999-12-30. The same step
    // again would pass the end of 9999, so it is refused and the year below stays.
    EXPECT_EQ(Run("clock advance 87600"), kExitError);
    EXPECT_NE(err().find("the clock would leave the years 1 to 9999"), std::string::npos) << err();
    EXPECT_EQ(rt_->Now().Year(), 9999);
}

TEST_F(RunnerTest, QuitEndsTheScriptAndTellsTheGameOnce) {
    // Saved is 1, so the last line would fail if it were played; kExitOk shows that "quit" ended
    // the script before it.
    EXPECT_EQ(Run("pref set int Saved 1\nquit\nexpect pref Saved 2\n"), kExitOk);
    EXPECT_EQ(Get<QuitProbe>("Probe")->quits, 1);
    EXPECT_TRUE(rt_->app().quitRequested());
    runner_->Finish();
    // Finish after a scripted quit must not tell the game a second time.
    EXPECT_EQ(Get<QuitProbe>("Probe")->quits, 1);
    // The store committed: a second store on the same folder reads the value.
    engine::PreferenceStore again;
    // Reading through a separate store shows that the value is on disk, not just in the memory of
    // the runtime's own store.
    ASSERT_TRUE(again.Open(dataDir_.string()));
    EXPECT_EQ(again.GetInt("Saved"), 1);
    // Frames stop once the game quit.
    auto frames = rt_->time().frameCount;
    runner_->RunFrames(10);
    EXPECT_EQ(rt_->time().frameCount, frames);
}

}  // namespace
}  // namespace app::testing
