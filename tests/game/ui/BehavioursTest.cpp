// The small behaviours: the case that catches each one's fault, and the rest of their
// rows.
#include <gtest/gtest.h>

#include "game/progress/selection/MissionChoice.h"
#include "game/shell/loading/ZRP_UIFade.h"
#include "game/ui/behaviours/CollisionAndTriggerHandler.h"
#include "game/ui/behaviours/activation/DisableOnDisable.h"
#include "game/ui/behaviours/activation/DisableOnEnable.h"
#include "game/ui/behaviours/activation/EnableAfterDelay.h"
#include "game/ui/behaviours/activation/EnableOnEnable.h"
#include "game/ui/behaviours/activation/EnableWhenAllEnable.h"
#include "game/ui/behaviours/motion/FadeInOut.h"
#include "game/ui/behaviours/motion/FadeInOutAdvanced.h"
#include "game/ui/behaviours/ImageAlphaHitThreshold.h"
#include "game/ui/behaviours/RefreshLevelNoOnStart.h"
#include "game/ui/behaviours/motion/RotateLoop.h"
#include "game/ui/behaviours/motion/RotationToandFro.h"
#include "game/ui/behaviours/activation/SetState.h"
#include "game/ui/behaviours/motion/SkyboxRotation.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace game;

// Counts how often a fade overlay was told to fade in.
int FadeInsOver(uitest::Ui& ui, int count, float seconds) {
    // Each call makes its own object and watches that one's fade. Objects from earlier calls stay
    // in the same runtime but do not affect the count.
    engine::GameObject* o = ui.rt.CreateObject("Splash");
    o->AddComponent<engine::CanvasGroup>();
    auto* fade = o->AddComponent<ZRP_UIFade>();
    auto* adv = o->AddComponent<FadeInOutAdvanced>();
    adv->Count = count;
    adv->StartDelay = 0.25f;
    adv->VisibleDuration = 0.5f;
    adv->FadeDuration = 0.25f;
    int ins = 0;
    // TextIn stays true over several frames, so only its change from false to true is counted. At
    // 0.125 s a frame, the 0.25 s fade spans two frames and is not missed between samples.
    bool wasIn = false;
    for (float t = 0; t < seconds; t += uitest::kFrame) {
        ui.Frames(1);
        if (fade->TextIn && !wasIn) ++ins;
        wasIn = fade->TextIn;
    }
    return ins;
}

// Six seconds are 48 frames, longer than the cycles need, so an extra cycle would show up in the
// count. A Count of 0 still gives one cycle.
TEST(Behaviours, AdvancedFadeRunsItsCycleCountTimesAndAtLeastOnce) {
    uitest::Ui ui;
    EXPECT_EQ(FadeInsOver(ui, 3, 6), 3);
    EXPECT_EQ(FadeInsOver(ui, 0, 6), 1);
    EXPECT_EQ(FadeInsOver(ui, 1, 6), 1);
}

TEST(Behaviours, AdvancedFadeCanDestroyItsObjectAfterTheLastFade) {
    uitest::Ui ui;
    engine::GameObject* o = ui.rt.CreateObject("Splash");
    o->AddComponent<engine::CanvasGroup>();
    o->AddComponent<ZRP_UIFade>();
    auto* adv = o->AddComponent<FadeInOutAdvanced>();
    adv->SelfDestructAfter = true;
    adv->StartDelay = 0.125f;
    adv->VisibleDuration = 0.25f;
    adv->FadeDuration = 0.25f;
    // The Ref turns false once the object is destroyed, whereas the plain pointer o would dangle.
    // The object is still there after 5 frames (0.625 s) and gone after 8 (1 s).
    engine::Ref<engine::GameObject> ref(o);
    ui.Frames(5);
    EXPECT_TRUE(ref);
    ui.Frames(3);
    EXPECT_FALSE(ref);
}

TEST(Behaviours, FadeInOutPulsesWithoutEnd) {
    uitest::Ui ui;
    engine::GameObject* o = ui.rt.CreateObject("Hint");
    auto* group = o->AddComponent<engine::CanvasGroup>();
    auto* pulse = o->AddComponent<FadeInOut>();
    // Each frame changes alpha by 2 x 0.125 = 0.25. Quarters are exact in binary, which is why the
    // checks can use plain equality.
    pulse->TimeScale = 2;
    ui.Frames(1);  // starts fading out from 1
    EXPECT_EQ(group->alpha(), 0.75f);
    // From 0.75 three steps reach 0. The turn at the bottom takes no extra step within that frame,
    // so the next three frames give 0.25, 0.5 and 0.75.
    ui.Frames(3);
    EXPECT_EQ(group->alpha(), 0);
    ui.Frames(3);
    EXPECT_EQ(group->alpha(), 0.75f);
    ui.Frames(1);  // reaches 1 and turns: both steps run in that frame
    EXPECT_EQ(group->alpha(), 0.75f);
    ui.Frames(1);
    EXPECT_EQ(group->alpha(), 0.5f);
}

// The first object has only an unset entry, and then disableSelf must not switch it off. The
// second has a real target and does both: it enables the target and goes inactive itself.
TEST(Behaviours, EnableAfterDelayWithNothingToEnableStaysActive) {
    uitest::Ui ui;
    auto* o = ui.rt.CreateObject("Later");
    auto* e = o->AddComponent<EnableAfterDelay>();
    e->disableSelf = true;
    e->Objects = {nullptr};
    ui.Frames(2);
    EXPECT_TRUE(o->activeSelf());

    auto* target = ui.rt.CreateObject("Target");
    target->SetActive(false);
    auto* o2 = ui.rt.CreateObject("Later2");
    auto* e2 = o2->AddComponent<EnableAfterDelay>();
    e2->Objects = {target};
    e2->Delay = 0.5f;
    e2->disableSelf = true;
    // The delay of 0.5 s is four frames, but the target is still off after four; it comes on in
    // the fifth.
    ui.Frames(4);
    EXPECT_FALSE(target->activeSelf());
    ui.Frames(1);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(o2->activeSelf());
}

// A tagged player, a gate with the relay, and one counter. The Ui base is built first, so rt is
// ready when the member initialisers create objects with it.
struct Relay : uitest::Ui {
    engine::GameObject* player = rt.CreateObject("Truck");
    engine::Collider* collider = nullptr;
    CollisionAndTriggerHandler* handler =
        rt.CreateObject("Gate")->AddComponent<CollisionAndTriggerHandler>();
    int fired = 0;
    Relay() {
        player->set_tag("Player");
        collider = player->AddComponent<engine::BoxCollider>();
        // Both callbacks raise the same counter, so a test that wants to know which one fired
        // switches on just one of the two flags. The listeners capture this, so a Relay must stay
        // where it was built.
        handler->triggerCallBack.AddListener([this] { ++fired; });
        handler->collisionCallBack.AddListener([this] { ++fired; });
    }
};

// The handler is called directly, so no physics contact is needed. The second call in the same
// frame falls into the rest; 23 frames are still inside it and the 24th completes the 3 s.
TEST(Behaviours, ATriggerRelayFiresOnceThenRestsThreeSeconds) {
    Relay r;
    r.handler->isTriggerToBeCalled = true;
    r.handler->OnTriggerEnter(*r.collider);
    r.handler->OnTriggerEnter(*r.collider);
    EXPECT_EQ(r.fired, 1);
    EXPECT_TRUE(r.log->Contains("Trigger Called"));
    r.Frames(23);  // 2.875 s
    r.handler->OnTriggerEnter(*r.collider);
    EXPECT_EQ(r.fired, 1);
    r.Frames(1);
    r.handler->OnTriggerEnter(*r.collider);
    EXPECT_EQ(r.fired, 2);
}

TEST(Behaviours, ATriggerRelayThatDestroysItselfNeverFiresAgain) {
    Relay r;
    r.handler->isTriggerToBeCalled = true;
    r.handler->isDestroyAfterTrigger = true;
    engine::Ref<CollisionAndTriggerHandler> ref(r.handler);
    r.handler->OnTriggerEnter(*r.collider);
    // Destruction takes effect by the end of this frame. From here r.handler must not be used, so
    // the test looks at the Ref and the counter.
    r.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(r.fired, 1);
}

TEST(Behaviours, ARelayLeftOffNeverFiresAndOtherTagsAreIgnored) {
    Relay r;
    r.handler->OnTriggerEnter(*r.collider);
    // 30 frames are 3.75 s, longer than the rest of 3 s, so the silence comes from the flag being
    // off and not from a rest.
    r.Frames(30);
    r.handler->OnTriggerEnter(*r.collider);
    EXPECT_EQ(r.fired, 0);
    r.handler->isCollisionToBeCalled = true;
    engine::Collision hit;
    engine::GameObject* rock = r.rt.CreateObject("Rock");
    hit.gameObject = rock;
    r.handler->OnCollisionEnter(hit);
    EXPECT_EQ(r.fired, 0);
    // The player's hit fires straight after the rock's, so an ignored tag does not start the rest.
    // The repeated hit is swallowed by the rest that the first one did start.
    hit.gameObject = r.player;
    r.handler->OnCollisionEnter(hit);
    r.handler->OnCollisionEnter(hit);
    EXPECT_EQ(r.fired, 1);
    EXPECT_TRUE(r.log->Contains("Collision called"));
}

TEST(Behaviours, SetStateWithANegativeDurationNeverTurnsBack) {
    uitest::Ui ui;
    auto* o = ui.rt.CreateObject("Driver");
    auto* anim = o->AddComponent<engine::Animator>();
    auto* s = o->AddComponent<SetState>();
    s->Anim = anim;
    s->Duration = -1;
    // 0.25 s is two frames; the flag is still false after them and is set in the third. The 40
    // frames that follow are 5 s in which a negative duration must not clear it.
    s->Delay = 0.25f;
    ui.Frames(2);
    EXPECT_FALSE(anim->GetBool("LookLeft"));
    ui.Frames(1);
    EXPECT_TRUE(anim->GetBool("LookLeft"));
    ui.Frames(40);
    EXPECT_TRUE(anim->GetBool("LookLeft"));

    // A second SetState on the same animator drives a different flag with a positive duration:
    // "Wave" is on after two frames and off again four frames (0.5 s) later.
    auto* s2 = o->AddComponent<SetState>();
    s2->Anim = anim;
    s2->boolStateName = "Wave";
    s2->Duration = 0.5f;
    ui.Frames(2);
    EXPECT_TRUE(anim->GetBool("Wave"));
    ui.Frames(4);
    EXPECT_FALSE(anim->GetBool("Wave"));
}

TEST(Behaviours, TheLevelLabelShowsTheSelectedLevel) {
    uitest::Ui ui;
    // The level is chosen before the label's first frame, since a single frame is all the label
    // gets to fill in its text.
    game::MissionChoice::Instance().ChooseUnlockedLevel(4);
    auto* o = ui.Control("LevelLabel");
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<RefreshLevelNoOnStart>();
    ui.Frames(1);
    EXPECT_EQ(text->text, "Level 4");
}

TEST(Behaviours, EnableAndDisableHelpersSwitchTheirListsSkippingUnsetEntries) {
    uitest::Ui ui;
    auto* a = ui.rt.CreateObject("A");
    auto* b = ui.rt.CreateObject("B");
    b->SetActive(false);
    auto* holder = ui.rt.CreateObject("Holder");
    // The holder is inactive while the helpers are added, so they cannot react to being enabled
    // before their lists are filled in.
    holder->SetActive(false);
    holder->AddComponent<DisableOnEnable>()->ToDisable = {a, nullptr};
    holder->AddComponent<EnableOnEnable>()->ToEnable = {b};
    // A is on two lists: it goes off when the holder is enabled and comes back on when the holder
    // is disabled.
    holder->AddComponent<DisableOnDisable>()->ToDisable = {a};
    holder->SetActive(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    holder->SetActive(false);
    EXPECT_TRUE(a->activeSelf());  // activates, as its row says
}

TEST(Behaviours, EnableWhenAllEnableWaitsForEveryCheckedObject) {
    uitest::Ui ui;
    auto* parent = ui.rt.CreateObject("Parent");
    auto* c1 = ui.rt.CreateObject("C1", &parent->transform());
    auto* c2 = ui.rt.CreateObject("C2");
    c2->SetActive(false);
    auto* reward = ui.rt.CreateObject("Reward");
    reward->SetActive(false);
    auto* w = ui.rt.CreateObject("Watcher");
    auto* e = w->AddComponent<EnableWhenAllEnable>();
    e->ToCheck = {c1, c2, nullptr};
    e->ToEnable = {reward};
    e->SelfDestructAfter = true;
    // C1 is now inactive in the hierarchy but its own flag is still set, and that flag is what
    // counts. The reward is held back by C2 alone, and the unset entry does not block it.
    parent->SetActive(false);  // c1 stays marked active itself
    ui.Frames(2);
    EXPECT_FALSE(reward->activeSelf());
    c2->SetActive(true);
    engine::Ref<engine::GameObject> ref(w);
    ui.Frames(1);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_FALSE(ref);
}

TEST(Behaviours, RotationsTurnEndlesslyOrSwingToAndFro) {
    uitest::Ui ui;
    auto* wheel = ui.rt.CreateObject("Wheel");
    auto* loop = wheel->AddComponent<RotateLoop>();
    // 80 degrees a second over one frame of 0.125 s gives 10 degrees.
    loop->Speed = 80;
    loop->RotateY = true;
    ui.Frames(1);
    EXPECT_NEAR(wheel->transform().eulerAngles().y, 10, 1e-3);

    auto* sign = ui.rt.CreateObject("Sign");
    auto* swing = sign->AddComponent<RotationToandFro>();
    swing->Rotation = {0, 0, 20};
    swing->AnimationTime = 0.5f;
    // The swing of 0.5 s is four frames long, and the first way takes one more frame to get
    // started; the way back needs just the four.
    ui.Frames(5);  // there
    EXPECT_NEAR(sign->transform().localEulerAngles().z, 20, 1e-3);
    ui.Frames(4);  // and back
    // Adding 360 and taking the remainder makes a full turn of 360 read as 0.
    EXPECT_NEAR(std::fmod(sign->transform().localEulerAngles().z + 360, 360), 0, 1e-3);
}

TEST(Behaviours, TheSkyTurnsAndIrregularButtonsIgnoreTheirClearParts) {
    uitest::Ui ui;
    auto sky = std::make_shared<engine::Material>();
    sky->SetFloat("_Rotation", 10);
    ui.rt.renderSettings().skybox = sky;
    // 8 degrees a second for two frames of 0.125 s adds 2 to the starting 10. The test shares the
    // material with the render settings, so it reads the turned value from its own pointer.
    ui.rt.CreateObject("Sky")->AddComponent<SkyboxRotation>()->RotationSpeed = 8;
    auto* b = ui.Control("Star");
    auto* image = b->AddComponent<engine::Image>();
    b->AddComponent<ImageAlphaHitThreshold>();
    ui.Frames(2);
    EXPECT_EQ(sky->GetFloat("_Rotation"), 12);
    EXPECT_EQ(image->settings.alphaHitTestMinimumThreshold, 0.5f);
}

}  // namespace
