#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

TEST(Animation, AnimatorBoolsAndTriggers) {
    Runtime rt;
    auto* a = rt.CreateObject("a")->AddComponent<Animator>();
    EXPECT_FALSE(a->GetBool("Open"));
    EXPECT_FALSE(a->HasParameter("Open"));
    a->SetBool("Open", true);
    EXPECT_TRUE(a->GetBool("Open"));
    EXPECT_TRUE(a->HasParameter("Open"));
    a->SetTrigger("Show");
    EXPECT_TRUE(a->IsTriggerSet("Show"));
    EXPECT_TRUE(a->ConsumeTrigger("Show"));  // a transition takes it once
    EXPECT_FALSE(a->ConsumeTrigger("Show"));
    a->SetTrigger("Hide");
    a->ResetTrigger("Hide");
    EXPECT_FALSE(a->IsTriggerSet("Hide"));
}

// Hears clip events by name, with the frame they came in.
class EventHearer : public Component {
public:
    std::vector<std::string> heard;
    void Ping(int n) {
        heard.push_back("Ping " + std::to_string(n) + " @" +
                        std::to_string(runtime().time().frameCount));
    }
    // Chains into the next clip, as a clip's last event often does.
    void Chain() { gameObject().GetComponent<Animation>()->Play("Other"); }
    const OperationTable* Operations() const override {
        static const auto table =
            OperationTable().Add("Ping", &EventHearer::Ping).Add("Chain", &EventHearer::Chain);
        return &table;
    }
};

struct Clip {
    Runtime rt;
    Animation* anim = nullptr;
    EventHearer* hearer = nullptr;
    explicit Clip(WrapMode wrap) {
        Runtime::BuildScope build(rt);
        GameObject* o = rt.CreateObject("o");
        anim = o->AddComponent<Animation>();
        anim->AddClip(
            {"Pop", 0.5f, wrap, {{0.0f, "Ping", 0}, {0.25f, "Ping", 1}, {0.45f, "Ping", 2}}});
        anim->AddClip({"Other", 1.0f, WrapMode::Once, {}});
        hearer = o->AddComponent<EventHearer>();
    }
};

TEST(Animation, DefaultClipPlaysOnceWithItsEventsAtTheirTimes) {
    Clip c(WrapMode::Once);
    EXPECT_EQ(c.anim->clip, "Pop");  // the first clip is the default
    EXPECT_EQ(c.anim->GetClipCount(), 2);
    EXPECT_FLOAT_EQ(c.anim->GetClip("Pop")->length, 0.5f);
    c.rt.Step(0.125f);
    EXPECT_TRUE(c.anim->IsPlaying("Pop"));
    c.rt.Run(0.5f, 8);
    EXPECT_FALSE(c.anim->isPlaying());
    EXPECT_EQ(c.hearer->heard, (std::vector<std::string>{"Ping 0 @1", "Ping 1 @2", "Ping 2 @4"}));

    auto cap = std::make_shared<CaptureSink>();
    c.rt.log().AddSink(cap);
    EXPECT_FALSE(c.anim->Play("Missing"));
    EXPECT_TRUE(cap->Contains("Missing"));
    EXPECT_TRUE(c.anim->Play("Other"));
    EXPECT_TRUE(c.anim->IsPlaying("Other"));
    EXPECT_FALSE(c.anim->IsPlaying("Pop"));
}

TEST(Animation, AnEventThatPlaysAnotherClipEndsTheOldClipsEvents) {
    Runtime rt;
    Animation* anim = nullptr;
    EventHearer* hearer = nullptr;
    {
        Runtime::BuildScope build(rt);
        GameObject* o = rt.CreateObject("o");
        anim = o->AddComponent<Animation>();
        anim->AddClip(
            {"Intro", 0.25f, WrapMode::Once, {{0.125f, "Chain", {}}, {0.25f, "Ping", 9}}});
        anim->AddClip({"Other", 1.0f, WrapMode::Once, {{0.125f, "Ping", 1}}});
        hearer = o->AddComponent<EventHearer>();
    }
    // One long frame crosses both events of the intro; the chain comes first and wins.
    rt.Step(0.25f);
    EXPECT_TRUE(anim->IsPlaying("Other"));
    EXPECT_FLOAT_EQ(anim->time(), 0);
    EXPECT_TRUE(hearer->heard.empty());
    rt.Step(0.125f);
    EXPECT_EQ(hearer->heard, std::vector<std::string>{"Ping 1 @2"});
}

TEST(Animation, ALoopingClipRaisesItsEventsOnEveryCycle) {
    Clip c(WrapMode::Loop);
    // Frames of 0.2 s against a 0.5 s clip: the wrap falls inside a frame every time.
    c.rt.Run(1.6f, 5);  // clip time 1.6 s: three cycles started, the fourth one 0.1 s in
    std::vector<std::string> pings;
    for (auto& h : c.hearer->heard) pings.push_back(h.substr(0, 6));
    EXPECT_EQ(pings, (std::vector<std::string>{"Ping 0", "Ping 1", "Ping 2", "Ping 0", "Ping 1",
                                               "Ping 2", "Ping 0", "Ping 1", "Ping 2", "Ping 0"}));
    EXPECT_TRUE(c.anim->isPlaying());
}

class GuiUser : public Component {
public:
    int pressed = 0;
    int passes = 0;
    void OnGUI() override {
        ++passes;
        runtime().gui().Label({0, 0, 100, 20}, "Recording");
        if (runtime().gui().Button({0, 30, 100, 20}, "Capture")) ++pressed;
    }
};

TEST(Gui, APressReachesTheButtonInTheNextPassOnly) {
    Runtime rt;
    auto* u = rt.CreateObject("u")->AddComponent<GuiUser>();
    rt.Step(0.01f);
    EXPECT_TRUE(rt.gui().LastPassHasButton("Capture"));
    EXPECT_FALSE(rt.gui().LastPassHasButton("Recording"));  // a label is not a button
    rt.gui().Press("Capture");
    EXPECT_EQ(u->pressed, 0);
    rt.Step(0.01f);
    EXPECT_EQ(u->pressed, 1);
    rt.Step(0.01f);
    EXPECT_EQ(u->pressed, 1);

    rt.gui().Press("Nothing");  // no such button: dropped after one pass
    rt.Step(0.01f);
    rt.gui().PressAt({50, 40});  // inside the button's rectangle
    rt.Step(0.01f);
    EXPECT_EQ(u->pressed, 2);
    rt.gui().PressAt({500, 500});
    rt.Step(0.01f);
    EXPECT_EQ(u->pressed, 2);
    EXPECT_EQ(u->passes, 6);
}

}  // namespace
}  // namespace engine
