#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine {
namespace {

// What the game reads in its Update, frame by frame.
class InputReader : public Component {
public:
    std::vector<std::string> frames;
    // Appends one string per frame, empty when nothing is reported, so a quiet frame still takes
    // its place in the sequence the test compares.
    void Update() override {
        const Input& in = runtime().input();
        std::string f;
        if (in.GetKeyDown("space")) f += "down ";
        if (in.GetKey("space")) f += "held ";
        if (in.GetKeyUp("space")) f += "up ";
        if (in.BackKeyDown()) f += "back ";
        if (in.GetMouseButtonDown(0)) f += "click ";
        if (in.GetMouseButton(0)) f += "mouse ";
        if (in.GetMouseButtonUp(0)) f += "release ";
        frames.push_back(f);
    }
};

TEST(Input, EdgesLastOneFrameAndHeldLastsUntilRelease) {
    Runtime rt;
    auto* r = rt.CreateObject("r")->AddComponent<InputReader>();
    rt.input().KeyDown("space");
    rt.input().KeyDown("escape");
    rt.input().MouseButtonDown(0);
    rt.Step(0.01f);
    rt.input().KeyDown("space");  // a repeat while held is not a new press
    rt.Step(0.01f);
    rt.input().KeyUp("space");
    rt.input().KeyUp("escape");
    rt.input().MouseButtonUp(0);
    rt.Step(0.01f);
    rt.Step(0.01f);
    // A tap between two frames shows both edges in one frame.
    rt.input().KeyDown("space");
    rt.input().KeyUp("space");
    rt.Step(0.01f);
    EXPECT_EQ(r->frames, (std::vector<std::string>{"down held back click mouse ", "held mouse ",
                                                   "up release ", "", "down up "}));
}

// A component numbers its keys when it wakes, before any is pressed; the numbers must see what
// the names see, and a name that never came stays unpressed.
TEST(Input, KeysReadByNumberSeeWhatNamesSee) {
    Input in;
    const KeyId h = in.KeyIdOf("h");
    const KeyId never = in.KeyIdOf("f9");
    EXPECT_EQ(in.KeyIdOf("h"), h);
    in.KeyDown("h");
    EXPECT_TRUE(in.GetKey(h) && in.GetKeyDown(h) && in.GetKey("h"));
    EXPECT_FALSE(in.GetKey(never) || in.GetKey("no such key"));
    in.EndFrame();
    EXPECT_TRUE(in.GetKey(h));
    EXPECT_FALSE(in.GetKeyDown(h));
    in.KeyUp("h");
    EXPECT_TRUE(in.GetKeyUp(h) && !in.GetKey(h));
    in.KeyDown("right");
    EXPECT_EQ(in.GetAxis(Axis::Horizontal), 1.0f);
    EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(in.GetAxis("Sideways"), 0.0f);
}

TEST(Input, AxesWheelPositionAndTouches) {
    Runtime rt;
    Input& in = rt.input();
    in.KeyDown("d");
    in.KeyDown("left");
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0);  // both ways at once cancel
    in.KeyUp("left");
    in.KeyDown("w");
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(in.GetAxis("Nonsense"), 0);
    in.MoveMouse({100, 50});
    in.MoveMouse({130, 40});
    in.Scroll(2);
    EXPECT_EQ(in.mousePosition(), (Vec2{130, 40}));
    // Movement adds up over a frame: X goes 0 to 100 to 130 and Y goes 0 to 50 to 40. The axes
    // report a tenth of the totals, 13 and 4.
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 13);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), 4);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_FALSE(in.GetMouseButton(7));
    rt.Step(0.01f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 0);  // movement is per frame
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(in.mousePosition(), (Vec2{130, 40}));

    in.SetTouches({{1, {10, 20}, {0, 0}, TouchPhase::Began}});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
}

TEST(Input, ATouchOutsideTheListIsAnEmptyTouchAndALogLine) {
    Runtime rt;
    auto cap = std::make_shared<CaptureSink>();
    rt.log().AddSink(cap);
    EXPECT_EQ(rt.input().touchCount(), 0);
    // With no touches set, index 0 is already out of range, yet the call still returns a readable
    // reference.
    const Touch& t = rt.input().GetTouch(0);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_TRUE(cap->Contains(LogLevel::Error, "GetTouch"));
}

}  // namespace
}  // namespace engine
