// The driving screen's small pieces: the orbit camera's pitch clamp, swing-behind and zoom
// bounds, drags over the UI, mouse-look, lights and siren, the help panel, the fade overlay's
// animation hooks, the steering picture and the debug overlay.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/gameplay/controls/BlackOutController.h"
#include "game/gameplay/controls/BlackOutHandler.h"
#include "game/gameplay/controls/CameraOrbit.h"
#include "game/gameplay/controls/GUIController.h"
#include "game/gameplay/controls/GpHelpController.h"
#include "game/gameplay/controls/LightAndSirenManager.h"
#include "game/gameplay/controls/MouseLook2.h"
#include "game/gameplay/controls/TruckControlSwich.h"

namespace {

// Builds small scenes inside a BuildScope, advances the runtime by hand and then reads component
// fields and object states directly. Input is written to the runtime before a step and takes
// effect in that step, so keys, drags and scrolls come first and checks afterwards. A first step
// after building lets the components start up before anything is changed. The Orbit and HelpPanel
// fixtures each own a runtime, so no state passes from one instance to the next.
constexpr float kDriveFrame = 1.0f / 60;

engine::AnimationClip Clip(const char* name, float length) {
    engine::AnimationClip c;
    c.name = name;
    c.length = length;
    return c;
}

struct Orbit {
    engine::Runtime rt;
    game::CameraOrbit* cam = nullptr;
    engine::GameObject* target = nullptr;

    // Both yaws are set before the first step because the camera takes its starting xDeg from its
    // own transform: a cameraYaw of 350 shows up as xDeg 350 after one frame.
    explicit Orbit(float targetYaw = 0, float cameraYaw = 0) {
        engine::Runtime::BuildScope build(rt);
        target = rt.CreateObject("Truck");
        target->transform().set_eulerAngles({0, targetYaw, 0});
        auto* o = rt.CreateObject("OrbitCam");
        o->transform().set_eulerAngles({0, cameraYaw, 0});
        cam = o->AddComponent<game::CameraOrbit>();
        cam->target = target;
    }
};

TEST(CameraOrbit, PitchIsWrappedOnceThenClampedToItsLimits) {
    // One turn at most is taken off before the clamp to 80 either way: 400 becomes 40 and passes,
    // while 800 becomes 440, is still too large and ends at 80.
    struct Case {
        float in, out;
    } cases[] = {{100, 80}, {-100, -80}, {45, 45}, {400, 40}, {-400, -40}, {800, 80}};
    for (const Case& c : cases) {
        Orbit o;
        // This frame gets start-up out of the way, so the pitch written next is handled by an
        // ordinary update.
        o.rt.Step(kDriveFrame);
        o.cam->yDeg = c.in;
        o.rt.Step(kDriveFrame);
        EXPECT_FLOAT_EQ(o.cam->yDeg, c.out) << c.in;
    }
    Orbit o;
    o.rt.Step(kDriveFrame);
    o.cam->yDeg = 100;
    o.rt.Step(kDriveFrame);
    // Pitch 80 down towards the truck, held at the current distance, lifted by targetHeight.
    const engine::Vec3 p = o.cam->transform().position();
    // The sine of 80 degrees is about 0.985, so with the target at height 0 the camera should
    // stand at about 9.85 + 1.7 = 11.55.
    EXPECT_NEAR(p.y, 10 * std::sin(80 * engine::kDeg2Rad) + 1.7f, 1e-3f);
    EXPECT_NEAR(o.cam->transform().eulerAngles().x, 80, 1e-2f);
}

TEST(CameraOrbit, SwingsBehindTheDrivenTargetTheShorterWayRound) {
    Orbit o(10, 350);
    o.rt.Step(kDriveFrame);
    EXPECT_NEAR(o.cam->xDeg, 350, 1e-3f);
    o.rt.input().KeyDown("up");
    o.rt.Step(kDriveFrame);
    // A twentieth of the 20 degrees through 0, not 340 degrees back through 180.
    EXPECT_NEAR(o.cam->xDeg, 351, 1e-3f);
    // With a twentieth of the remaining angle covered per frame, 120 frames leave about 19 *
    // 0.95^120 = 0.04 degrees, well inside the tolerance.
    for (int i = 0; i < 120; ++i) o.rt.Step(kDriveFrame);
    const float yaw = o.cam->transform().eulerAngles().y;
    // DeltaAngle ignores whole turns, so it does not matter on which side of 360 the yaw is
    // expressed.
    EXPECT_NEAR(engine::mathf::DeltaAngle(yaw, 10), 0, 0.5f);
    // The swing needs the drive key: once it is up, a further frame must leave the yaw exactly
    // where it was.
    o.rt.input().KeyUp("up");
    const float held = o.cam->xDeg;
    o.rt.Step(kDriveFrame);
    EXPECT_FLOAT_EQ(o.cam->xDeg, held);
}

TEST(CameraOrbit, ScrollZoomNeverPassesItsNearOrFarBound) {
    Orbit o;
    o.rt.Step(kDriveFrame);
    for (int i = 0; i < 300; ++i) {
        o.rt.input().Scroll(50);
        o.rt.Step(kDriveFrame);
        // Checked on each frame and not just at the end, so that a smoothing step that overshoots
        // the bound and comes back would still be caught.
        ASSERT_GE(o.cam->currentDistance, 0.6f);
    }
    // The desired distance is clamped and lands on the bound exactly. The current distance only
    // approaches it, hence the tolerance on the next check.
    EXPECT_FLOAT_EQ(o.cam->desiredDistance, 0.6f);
    EXPECT_NEAR(o.cam->currentDistance, 0.6f, 1e-3f);
    for (int i = 0; i < 300; ++i) {
        o.rt.input().Scroll(-50);
        o.rt.Step(kDriveFrame);
        ASSERT_LE(o.cam->currentDistance, 20.0f);
    }
    EXPECT_FLOAT_EQ(o.cam->desiredDistance, 20.0f);
    // The camera orbits a point 1.7 above the target, so the distance is measured from there and
    // not from the target's origin.
    EXPECT_NEAR(engine::Vec3::Distance(o.cam->transform().position(),
                                       o.target->transform().position() + engine::Vec3{0, 1.7f, 0}),
                20.0f, 1e-2f);
}

TEST(DragLook, DraggingOverTheUIMovesNeitherTheOrbitCameraNorTheMouseLook) {
    Orbit o;
    game::MouseLook2* look = nullptr;
    engine::Rigidbody* body = nullptr;
    {
        engine::Runtime::BuildScope build(o.rt);
        auto* head = o.rt.CreateObject("Head");
        body = head->AddComponent<engine::Rigidbody>();
        look = head->AddComponent<game::MouseLook2>();
    }
    o.rt.Step(kDriveFrame);
    // The mask has several bits, so the result is compared with the whole mask; a plain non-zero
    // test would pass with a single axis frozen.
    EXPECT_EQ(body->constraints & engine::kFreezeRotation, engine::kFreezeRotation);
    auto& in = o.rt.input();
    // The button stays down for the rest of the test, so the pointer being over the UI is the only
    // thing that differs between the two kinds of drag.
    in.MouseButtonDown(0);
    auto drag = [&](bool overUI) {
        in.pointerOverUI = overUI;
        in.MoveMouse(in.mousePosition() + engine::Vec2{20, 10});  // axes 2 and 1
        o.rt.Step(kDriveFrame);
    };
    // The UI drag comes first, while all angles are still 0, so any leak into either component
    // shows as a non-zero value.
    drag(true);
    EXPECT_FLOAT_EQ(o.cam->xDeg, 0);
    EXPECT_FLOAT_EQ(look->rotationY, 0);
    EXPECT_NEAR(look->transform().localEulerAngles().y, 0, 1e-3f);
    drag(false);
    // An axis value of 2 gives 2 * 200 * 0.02 = 8 degrees of yaw. The pitch below gets the
    // opposite sign, so the axis value of 1 gives -4.
    EXPECT_FLOAT_EQ(o.cam->xDeg, 2 * 200 * 0.02f);
    EXPECT_FLOAT_EQ(o.cam->yDeg, -1 * 200 * 0.02f);
    // Mouse-look turns 5 degrees per axis unit: 5 of tilt from the axis value 1 and 10 of yaw from
    // the value 2.
    EXPECT_FLOAT_EQ(look->rotationY, 5);
    EXPECT_NEAR(look->transform().localEulerAngles().y, 10, 1e-3f);
    // The tilt stops at its limit however far the drag goes.
    for (int i = 0; i < 30; ++i) drag(false);
    // At 5 degrees a drag, the 31 drags would add up to 155 without the limit.
    EXPECT_FLOAT_EQ(look->rotationY, 60);
}

TEST(LightAndSiren, LightsSwapTheirObjectsAndTheSirenTogglesBackAfterTwoPresses) {
    engine::Runtime rt;
    game::LightAndSirenManager* lights = nullptr;
    engine::GameObject *on = nullptr, *off = nullptr;
    engine::AudioSource* siren = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        on = rt.CreateObject("LightOn");
        off = rt.CreateObject("LightOff");
        // The objects start the wrong way round, with the lit one active, so the checks after the
        // first frame prove that start-up itself switches to lights off.
        off->SetActive(false);
        auto* o = rt.CreateObject("LightBar");
        siren = o->AddComponent<engine::AudioSource>();
        siren->clip = std::make_shared<engine::AudioClip>();
        siren->playOnAwake = false;
        // The source starts disabled and does not play on awake, so an enabled source later can
        // only be the manager's doing.
        siren->set_enabled(false);
        lights = o->AddComponent<game::LightAndSirenManager>();
        lights->lightON = on;
        lights->lightOFF = off;
    }
    rt.Step(kDriveFrame);
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());

    lights->sirenOnOff();
    EXPECT_TRUE(siren->enabled());
    lights->sirenOnOff();
    EXPECT_FALSE(siren->enabled());

    lights->lightsOn();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Switching the lights on also enables the siren, although the two presses above had left it
    // off, and lightsOff disables it again.
    EXPECT_TRUE(siren->enabled());
    lights->lightsOff();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(siren->enabled());
    lights->startLeftIndicator();
    lights->startRightIndicator();
    EXPECT_TRUE(off->activeSelf());
}

struct HelpPanel {
    engine::Runtime rt;
    game::GpHelpController* help = nullptr;
    engine::GameObject *menu, *helpBtn, *closeBtn;
    engine::Animation* anim = nullptr;

    HelpPanel() {
        engine::Runtime::BuildScope build(rt);
        menu = rt.CreateObject("HelpMenu");
        anim = menu->AddComponent<engine::Animation>();
        // Automatic play is off so that a running clip is proof that the controller started it.
        anim->playAutomatically = false;
        anim->AddClip(Clip("DialogAnimShow", 0.5f));
        anim->AddClip(Clip("DialogAnimHide", 0.5f));
        helpBtn = rt.CreateObject("HelpBtn");
        closeBtn = rt.CreateObject("CloseBtn");
        help = rt.CreateObject("Help")->AddComponent<game::GpHelpController>();
        help->HelpMenu = menu;
        help->HelpBtn = helpBtn;
        help->CloseBtn = closeBtn;
    }
    void Seconds(float s) { rt.Run(s, 60); }
};

TEST(HelpPanel, ShowsAtStartIgnoresPressesWhileAnimatingAndHidesItselfAfterSixSeconds) {
    HelpPanel h;
    h.rt.Step(kDriveFrame);
    EXPECT_TRUE(h.help->isHelpShow);
    EXPECT_TRUE(h.anim->IsPlaying("DialogAnimShow"));
    EXPECT_FALSE(h.helpBtn->activeSelf());
    EXPECT_TRUE(h.closeBtn->activeSelf());
    // The show clip lasts 0.5 s and has only just begun. A press in that time is dropped, not
    // queued, so the panel stays shown.
    h.help->HelpClick();  // mid-animation
    EXPECT_TRUE(h.help->isHelpShow);
    EXPECT_TRUE(h.anim->IsPlaying("DialogAnimShow"));

    // With the first frame this makes about 5.92 s, just short of the six; the next 0.2 s goes
    // past them and starts the hide clip.
    h.Seconds(5.9f);
    EXPECT_TRUE(h.help->isHelpShow);
    h.Seconds(0.2f);
    EXPECT_FALSE(h.help->isHelpShow);
    EXPECT_TRUE(h.anim->IsPlaying("DialogAnimHide"));
    h.Seconds(0.6f);
    // Hiding is done by the animation alone: the menu object stays active, and only the two
    // buttons swap.
    EXPECT_TRUE(h.menu->activeSelf());
    EXPECT_TRUE(h.helpBtn->activeSelf());
    EXPECT_FALSE(h.closeBtn->activeSelf());

    h.help->HelpClick();
    EXPECT_TRUE(h.help->isHelpShow);
    h.Seconds(0.6f);
    EXPECT_FALSE(h.helpBtn->activeSelf());
    EXPECT_TRUE(h.closeBtn->activeSelf());
}

TEST(HelpPanel, ClosedByThePlayerItIsNotHiddenAgainAtSixSeconds) {
    HelpPanel h;
    h.rt.Step(kDriveFrame);
    h.Seconds(1);
    h.help->HelpClick();
    h.Seconds(0.6f);
    EXPECT_FALSE(h.help->isHelpShow);
    EXPECT_TRUE(h.helpBtn->activeSelf());
    h.Seconds(4.6f);  // just past the six seconds, inside a hide animation had one started
    // About 6.22 s have passed. A hide clip started at 6 s would run until 6.5 s, so silence here
    // means that none was started.
    EXPECT_FALSE(h.anim->isPlaying());
    EXPECT_TRUE(h.helpBtn->activeSelf());
}

TEST(FadeOverlay, AnimationKeyFramesReachTheHooksAndUnsetObjectsAreSkipped) {
    engine::Runtime rt;
    engine::GameObject *overlay = nullptr, *objective = nullptr, *image = nullptr, *bare = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        overlay = rt.CreateObject("BlackOut");
        objective = rt.CreateObject("Objective");
        objective->SetActive(false);
        image = rt.CreateObject("Image");
        image->SetActive(false);
        auto* handler = overlay->AddComponent<game::BlackOutHandler>();
        handler->Objective = objective;
        handler->Image = image;
        auto* anim = overlay->AddComponent<engine::Animation>();
        engine::AnimationClip clip = Clip("Fade", 1.0f);
        // The three times are spaced so that each step below crosses exactly one event: 0.3 passes
        // the first, 0.5 the second and 1.0 the third.
        clip.events = {{0.2f, "ShowBOImge", {}}, {0.4f, "ShowO", {}}, {0.9f, "HideO", {}}};
        anim->AddClip(clip);
        bare = rt.CreateObject("Bare");
        bare->AddComponent<game::BlackOutHandler>();
        rt.CreateObject("Plain")->AddComponent<game::BlackOutController>();
    }
    rt.Step(0.3f);
    EXPECT_TRUE(image->activeSelf());
    EXPECT_FALSE(objective->activeSelf());
    rt.Step(0.2f);
    EXPECT_TRUE(objective->activeSelf());
    // ShowO also slows the game to a tenth, which is why the next step has to be ten times as long
    // as the clip time it covers.
    EXPECT_FLOAT_EQ(rt.time().timeScale, 0.1f);
    rt.Step(5.0f);  // 0.5 s of game time at a tenth of the speed
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1.0f);
    EXPECT_FALSE(objective->activeSelf());

    overlay->SendMessage("HideBO");
    EXPECT_FALSE(overlay->activeSelf());
    // This handler has neither Objective nor Image set, so the hooks must cope with empty
    // references. HideBO needs neither, since it switches off its own object.
    for (const char* hook : {"ShowO", "HideO", "ShowBOImge"}) bare->SendMessage(hook);
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1.0f);
    bare->SendMessage("HideBO");
    EXPECT_FALSE(bare->activeSelf());
    rt.Find("Plain")->SendMessage("HideBO");
    EXPECT_EQ(rt.Find("Plain"), nullptr);
}

TEST(SteeringButton, ShowsTheOtherModesPictureOnEachPress) {
    engine::Runtime rt;
    game::TruckControlSwich* sw = nullptr;
    engine::Image* picture = nullptr;
    auto wheel = std::make_shared<engine::Sprite>(), arrows = std::make_shared<engine::Sprite>();
    {
        engine::Runtime::BuildScope build(rt);
        picture = rt.CreateObject("SwitchBtn")->AddComponent<engine::Image>();
        sw = rt.CreateObject("Truck")->AddComponent<game::TruckControlSwich>();
        sw->switchBTN = picture;
        sw->steeringWheel = wheel;
        sw->arrowBTN = arrows;
    }
    rt.Step(kDriveFrame);
    sw->changeController();
    EXPECT_FALSE(sw->isSteering);
    // The button shows the mode that the next press would bring: with steering off it offers the
    // wheel. Sprites are compared by pointer, so two empty ones are enough.
    EXPECT_EQ(picture->sprite, wheel);
    sw->changeController();
    EXPECT_TRUE(sw->isSteering);
    EXPECT_EQ(picture->sprite, arrows);
}

TEST(DebugOverlay, DrawsNineFormationsAndAPressSelectsOne) {
    engine::Runtime rt;
    game::GUIController* gui = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        gui = rt.CreateObject("Debug")->AddComponent<game::GUIController>();
    }
    rt.Step(kDriveFrame);
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(rt.gui().LastPassHasButton("Formation " + std::to_string(i))) << i;
    // The press is answered in the GUI pass of the following frame. Labels count from 1 and the
    // selection from 0, so Formation 4 gives 3.
    rt.gui().Press("Formation 4");
    rt.Step(kDriveFrame);
    EXPECT_EQ(gui->formationHandler.selected(), 3);
}

}  // namespace
