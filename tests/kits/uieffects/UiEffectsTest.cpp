// The UI effects as data the front end draws: what each effect's look says, an outline being a
// kind of shadow, and the shine's sweep.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "kits/uieffects/Gradient.h"
#include "kits/uieffects/Outline.h"
#include "kits/uieffects/Shiny.h"
#include "kits/uieffects/SoftShadow.h"

namespace {

using engine::GraphicEffectLook;

// Checks the look that each effect works out from its fields when asked, which is all that a
// renderer gets to see. Shadow, outline, soft shadow and gradient are read straight after their
// fields are set, two of them without any runtime. The shine also depends on time, so it is
// stepped frame by frame and its progress read from effectFactor.
TEST(UiEffects, ShadowsAndOutlinesDescribeTheirCopies) {
    engine::Runtime rt;
    auto* o = rt.CreateObject("Label");
    auto* shadow = o->AddComponent<uieffects::Shadow>();
    auto* outline = o->AddComponent<uieffects::Outline>();
    outline->effectDistance = {2, -3};
    outline->useGraphicAlpha = false;
    EXPECT_EQ(shadow->Look().kind, GraphicEffectLook::Kind::Shadow);
    EXPECT_EQ(shadow->Look().color, (engine::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(shadow->Look().distance, (engine::Vec2{1, -1}));
    const GraphicEffectLook look = outline->Look();
    EXPECT_EQ(look.kind, GraphicEffectLook::Kind::Outline);
    EXPECT_EQ(look.distance, (engine::Vec2{2, -3}));
    EXPECT_FALSE(look.useGraphicAlpha);
    // An outline is a kind of shadow: a search for shadows finds both.
    EXPECT_EQ(o->GetComponents<uieffects::Shadow>().size(), 2u);
    EXPECT_EQ(o->GetComponents<engine::GraphicEffect>().size(), 2u);
}

TEST(UiEffects, ASoftShadowCastsAtItsAngle) {
    // The distance is 8 at the offset angle, with y pointing up: 90 degrees gives (0, -8) and 0
    // degrees gives (8, 0).
    uieffects::SoftShadow s;
    GraphicEffectLook down = s.Look();  // 90 degrees: straight down
    EXPECT_NEAR(down.distance.x, 0, 1e-5);
    EXPECT_NEAR(down.distance.y, -8, 1e-5);
    EXPECT_EQ(down.size, 32);
    EXPECT_EQ(down.color, (engine::Color{0, 0, 0, 0.3f}));
    s.offsetAngle = 0;
    s.inset = true;
    EXPECT_NEAR(s.Look().distance.x, 8, 1e-5);
    EXPECT_TRUE(s.Look().inset);
}

TEST(UiEffects, AGradientNamesItsCornersByDirection) {
    uieffects::Gradient g;
    g.color1 = {1, 0, 0, 1};
    g.color2 = {0, 0, 1, 1};
    GraphicEffectLook h = g.Look();
    // Corner 0 has the first colour. Corner 2 shares it in a horizontal gradient and corner 1
    // takes the second colour; a vertical one swaps those two.
    EXPECT_EQ(h.corners[0], g.color1);
    EXPECT_EQ(h.corners[2], g.color1);
    EXPECT_EQ(h.corners[1], g.color2);
    g.direction = uieffects::GradientDirection::Vertical;
    GraphicEffectLook v = g.Look();
    EXPECT_EQ(v.corners[1], g.color1);
    EXPECT_EQ(v.corners[2], g.color2);
}

TEST(UiEffects, APlayingShineSweepsThenWaitsItsLoopDelay) {
    engine::Runtime rt;
    auto* shiny = rt.CreateObject("Badge")->AddComponent<uieffects::Shiny>();
    // One sweep and its wait take 1.5 s. After 0.5 s the factor is 0.5, after 1.25 s it is held at
    // 1, and after 1.625 s the next sweep has reached 0.125.
    shiny->duration = 1;
    shiny->loopDelay = 0.5f;
    for (int i = 0; i < 4; ++i) rt.Step(0.125f);
    EXPECT_FLOAT_EQ(shiny->Look().position, 0.5f);
    for (int i = 0; i < 6; ++i) rt.Step(0.125f);
    EXPECT_FLOAT_EQ(shiny->effectFactor, 1);  // waiting at the end
    for (int i = 0; i < 3; ++i) rt.Step(0.125f);
    EXPECT_FLOAT_EQ(shiny->effectFactor, 0.125f);  // the next sweep
    // Stopping freezes the factor where it is and does not reset it.
    shiny->play = false;
    rt.Step(0.125f);
    EXPECT_FLOAT_EQ(shiny->effectFactor, 0.125f);
}

}  // namespace
