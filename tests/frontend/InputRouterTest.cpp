// The front end turns the pointer into pointer down and up on the UI control under it, and a
// click when a press and a release meet on the same control. No drawing is needed for this.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "frontend/input/InputRouter.h"
#include "tests/frontend/UiTestSupport.h"

namespace {

using engine::GameObject;

class Pointer : public ::testing::Test {
public:
    Pointer() {
        rt_.screen().width = 320;
        rt_.screen().height = 200;
        canvas_ = rt_.CreateObject("Canvas");
        canvas_->AddComponent<engine::RectTransform>();
        canvas_->AddComponent<engine::Canvas>();
        GameObject* b = Element("Pedal", 100, 80, 60, 40);
        b->AddComponent<engine::Image>();
        button_ = b->AddComponent<engine::Button>();
        button_->onPointerDown.AddListener([this] { seen_.push_back("down"); });
        button_->onPointerUp.AddListener([this] { seen_.push_back("up"); });
        button_->onClick.AddListener([this] { seen_.push_back("click"); });
    }

    GameObject* Element(const std::string& name, float x, float y, float w, float h) {
        return frontendtest::Element(rt_, canvas_, name, x, y, w, h);
    }
    void Mouse(Uint32 type, int x, int y) {
        in_.Handle(frontendtest::Mouse(type, x, y, rt_.screen().height));
    }
    std::vector<std::string> Take() { return std::exchange(seen_, {}); }

    engine::Runtime rt_;
    frontend::InputRouter in_{rt_};
    GameObject* canvas_ = nullptr;
    engine::Button* button_ = nullptr;
    std::vector<std::string> seen_;
};

using Seen = std::vector<std::string>;

TEST_F(Pointer, HoldingAButtonIsOneDownAndOneUpAndAClickWhenReleasedOverIt) {
    Mouse(SDL_MOUSEMOTION, 130, 100);
    EXPECT_EQ(Take(), Seen{});
    Mouse(SDL_MOUSEBUTTONDOWN, 130, 100);
    EXPECT_EQ(Take(), Seen{"down"});
    EXPECT_TRUE(button_->pressed());
    // Moving on the button while held changes nothing.
    Mouse(SDL_MOUSEMOTION, 135, 105);
    in_.Refresh();
    EXPECT_EQ(Take(), Seen{});
    Mouse(SDL_MOUSEBUTTONUP, 135, 105);
    EXPECT_EQ(Take(), (Seen{"up", "click"}));
    EXPECT_FALSE(button_->pressed());
}

TEST_F(Pointer, SlidingOffLetsGoAndSlidingBackPressesAgain) {
    Mouse(SDL_MOUSEBUTTONDOWN, 130, 100);
    Mouse(SDL_MOUSEMOTION, 10, 10);
    EXPECT_EQ(Take(), (Seen{"down", "up"}));
    Mouse(SDL_MOUSEMOTION, 130, 100);
    EXPECT_EQ(Take(), Seen{"down"});
    Mouse(SDL_MOUSEMOTION, 10, 10);
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    EXPECT_EQ(Take(), Seen{"up"});  // released elsewhere: no click
}

TEST_F(Pointer, AButtonCoveredOrLockedUnderAStillPointerIsLetGo) {
    Mouse(SDL_MOUSEBUTTONDOWN, 130, 100);
    EXPECT_EQ(Take(), Seen{"down"});
    // A panel comes up over the held button: the next refresh lets it go.
    GameObject* panel = Element("Panel", 90, 70, 100, 60);
    panel->AddComponent<engine::Image>();
    in_.Refresh();
    EXPECT_EQ(Take(), Seen{"up"});
    panel->SetActive(false);
    in_.Refresh();
    EXPECT_EQ(Take(), Seen{"down"});  // still held, and uncovered
    // Locked by a canvas group while held.
    canvas_->AddComponent<engine::CanvasGroup>()->interactable = false;
    in_.Refresh();
    EXPECT_EQ(Take(), Seen{"up"});
    Mouse(SDL_MOUSEBUTTONUP, 130, 100);
    EXPECT_EQ(Take(), Seen{});
}

TEST_F(Pointer, AButtonHiddenWhileHeldIsLetGoAtOnce) {
    Mouse(SDL_MOUSEBUTTONDOWN, 130, 100);
    button_->gameObject().SetActive(false);
    EXPECT_EQ(Take(), (Seen{"down", "up"}));
    Mouse(SDL_MOUSEBUTTONUP, 130, 100);
    EXPECT_EQ(Take(), Seen{});
}

}  // namespace

namespace {

TEST_F(Pointer, ADropDownOpensOnAClickAndAClickOnAnOptionPicksIt) {
    GameObject* o = Element("Quality", 200, 120, 80, 30);
    o->AddComponent<engine::Image>();
    auto* quality = o->AddComponent<engine::Dropdown>();
    quality->options = {"Low", "Medium", "High"};
    auto click = [&](int x, int y) {
        Mouse(SDL_MOUSEMOTION, x, y);
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        rt_.Step(1.0f / 60);
    };
    click(240, 135);
    ASSERT_TRUE(quality->IsExpanded());
    // The list hangs below the control, a row of 40 per option: the second row is 40 to 80.
    click(240, 60);
    EXPECT_FALSE(quality->IsExpanded());
    EXPECT_EQ(quality->value(), 1);
    EXPECT_EQ(rt_.Find("QualityList"), nullptr);
    // Opened again, a click off the list closes it and picks nothing, and the button under that
    // click is not reached: the open list stands over the whole screen.
    click(240, 135);
    ASSERT_TRUE(quality->IsExpanded());
    click(130, 100);
    EXPECT_FALSE(quality->IsExpanded());
    EXPECT_EQ(quality->value(), 1);
    EXPECT_EQ(Take(), Seen{});
    click(130, 100);
    EXPECT_EQ(Take(), (Seen{"down", "up", "click"}));
}

}  // namespace
