// Sharp on dense screens, and nothing cut off at the edges: texts are rendered at the drawable's
// density and drawn back at their layout size, and a screenshot whose UI runs past the screen
// says so.
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "frontend/Capture.h"
#include "frontend/Painter.h"
#include "frontend/ScreenFit.h"

namespace {

// The expected scale is the smaller of the width and height ratios, so the whole layout fits on
// the drawable. For 1280x720 on 1920x1200 the ratios are 1.5 and about 1.67, and 1.5 wins. A
// layout or drawable side of zero or less gives no usable ratio, and the answer is then 1.
TEST(Density, TheScaleIsDrawablePixelsPerLayoutPixelTheSmallerWayRound) {
    struct Case {
        int layoutW, layoutH, drawableW, drawableH;
        float scale;
    };
    const Case cases[] = {
        {1280, 720, 1280, 720, 1},     {1280, 720, 2560, 1440, 2},  // a 2x display
        {1280, 960, 2048, 1536, 1.6f},                              // 4:3 on a dense screen
        {1280, 720, 1920, 1200, 1.5f},                              // letterboxed: the height
        {1280, 720, 640, 360, 0.5f},   {0, 720, 1280, 720, 1},     {1280, 720, 0, -3, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(frontend::PixelScale({c.layoutW, c.layoutH}, c.drawableW, c.drawableH),
                        c.scale)
            << c.layoutW << "x" << c.layoutH << " on " << c.drawableW << "x" << c.drawableH;
}

// Draws one text at scales 1 and 2 into an 800x400 surface and compares two measures: the pixels
// rendered, which must double, and the layout area covered, which must stay the same.
TEST(Density, ATextIsRenderedAtTheScaledSizeAndTakesTheSameRoomOnScreen) {
    {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_RGBA32);
        // The software renderer draws straight into the surface, so the test needs no window.
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        {
            // The painter has its own scope so that it is destroyed before the renderer it was
            // built on.
            frontend::Painter painter(renderer);
            frontend::TextStyle style;
            style.size = 20;
            style.alignment = engine::TextAnchor::MiddleLeft;
            const SDL_FRect box{10, 10, 300, 40};
            // The order matters: the scale is set before the text is measured, and the bounds are
            // reset just before drawing, so that `drawn` covers this one text and nothing from the
            // earlier call.
            auto measure = [&](float scale, SDL_Point& pixels, SDL_FRect& drawn) {
                painter.SetPixelScale(scale);
                pixels = painter.TextPixels("Haul the timber", style, box);
                painter.ResetDrawnBounds();
                EXPECT_TRUE(painter.Text("Haul the timber", style, box, engine::Color::White()));
                drawn = painter.drawnBounds();
            };
            SDL_Point one{}, two{};
            SDL_FRect drawnOne{}, drawnTwo{};
            measure(1, one, drawnOne);
            measure(2, two, drawnTwo);
            // Guards the comparisons below: a text rendered to nothing would pass them, since 0 is
            // twice 0.
            ASSERT_GT(one.x, 50);
            // Twice the pixels each way (glyph hinting moves a pixel or two)...
            EXPECT_NEAR(two.x, 2 * one.x, 6);
            EXPECT_NEAR(two.y, 2 * one.y, 4);
            // ...in the same room of the layout.
            EXPECT_NEAR(drawnTwo.w, drawnOne.w, 3);
            EXPECT_NEAR(drawnTwo.h, drawnOne.h, 2);
            EXPECT_NEAR(drawnTwo.x, drawnOne.x, 1);
            // A scale that makes no sense draws as 1.
            painter.SetPixelScale(std::numeric_limits<float>::quiet_NaN());
            // The last measurement left the scale at 2, so reading 1 here shows that a bad value
            // resets the scale instead of keeping the old one.
            EXPECT_EQ(painter.pixelScale(), 1);
            painter.SetPixelScale(-2);
            EXPECT_EQ(painter.pixelScale(), 1);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

// Touching an edge is still inside: a panel at x 150 and 50 wide ends at 200, the screen's width,
// and stays silent, while one at 160 ends at 210 and is reported. At y 90 a height of 20 reaches
// 110 on a screen 100 high.
TEST(Edges, AScreenshotWhoseUiRunsPastTheScreenSaysWhereAndOneInsideSaysNothing) {
    struct Case {
        float x, y, w, h;
        bool outside;
    };
    // A 200 x 100 screen; panels placed from its bottom-left corner.
    const Case cases[] = {
        {0, 0, 200, 100, false},   // the whole screen
        {150, 40, 50, 20, false},  // against the right edge
        {160, 40, 50, 20, true},   // past it
        {-12, 10, 40, 20, true},   // past the left
        {20, 90, 40, 20, true},    // past the top
    };
    for (const Case& c : cases) {
        // Each case gets a new runtime and log, so a warning from one panel cannot count for the
        // next.
        engine::Runtime rt;
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        rt.screen().width = 200;
        rt.screen().height = 100;
        {
            // The build scope closes before Step, so the frame runs on a finished tree.
            engine::Runtime::BuildScope build(rt);
            engine::GameObject* canvas = rt.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            engine::GameObject* panel = rt.CreateObject("Panel", &canvas->transform());
            auto* r = panel->AddComponent<engine::RectTransform>();
            // With anchors and pivot all at the bottom-left corner, the anchored position is the
            // panel's own corner and sizeDelta is its full size.
            r->anchorMin = r->anchorMax = r->pivot = {0, 0};
            r->anchoredPosition = {c.x, c.y};
            r->sizeDelta = {c.w, c.h};
            panel->AddComponent<engine::Image>()->color = engine::Color::Green();
        }
        rt.Step(1.0f / 60);
        engine::CapturedImage image;
        // The picture only has to be produced; what is tested is the warning logged along the way.
        ASSERT_TRUE(frontend::RenderCapture(rt, {}, image));
        EXPECT_EQ(log->Contains(engine::LogLevel::Warning, "The UI draws outside the screen"),
                  c.outside)
            << "panel at " << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

// The button hangs from the top centre of its canvas and is 60 high, so a positive offset lifts
// it. At 40 its upper 40 units rise above the canvas's top edge, into the band of 90. The same
// offset goes unreported when the canvas ignores the bands.
TEST(Edges, AScreenshotReportsAControlUnderTheBannersBand) {
    struct Case {
        const char* what;
        float top;  // the button's top edge below the canvas's top
        bool ownCanvasIgnoresBands;
        bool reported;
    };
    const Case cases[] = {
        {"laid out below the band", 0, false, false},
        {"pushed up into the band", 40, false, true},
        {"on a canvas that covers the band itself", 40, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime rt;
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        // Set before the canvas exists and before the frame runs, so the layout already knows the
        // band.
        rt.State<engine::ScreenBands>().top = 90;
        {
            engine::Runtime::BuildScope build(rt);
            engine::GameObject* canvas = rt.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>()->ignoresScreenBands = c.ownCanvasIgnoresBands;
            engine::GameObject* b = rt.CreateObject("WalletButton", &canvas->transform());
            auto* r = b->AddComponent<engine::RectTransform>();
            r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1};
            r->anchoredPosition = {0, c.top};
            r->sizeDelta = {200, 60};
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>();
        }
        rt.Step(1.0f / 60);
        engine::CapturedImage image;
        ASSERT_TRUE(frontend::RenderCapture(rt, {}, image));
        // The message ends in the object's name, which ties the warning to this button.
        EXPECT_EQ(log->Contains(engine::LogLevel::Warning,
                                "A control lies under the banner: WalletButton"),
                  c.reported);
    }
}

}  // namespace

namespace {

// A text is reported when it outgrows its box without having been allowed to. At font size 20 a
// box 10 high cannot hold even one line, and one 40 high has room for about two. The price is far
// wider than its 40 units but stays unreported, because its wrapping is off.
TEST(Edges, AScreenshotNamesATextThatLeavesItsBox) {
    struct Case {
        const char* text;
        float w, h;
        bool wraps;  // the text wraps in its box (the usual); off, it may run on sideways
        bool leaves;
    };
    const Case cases[] = {
        {"LIGHTS", 120, 40, true, false},
        {"LIGHTS OFF AND ON AGAIN", 60, 40, true, true},  // wraps to lines taller than the box
        {"A price that runs on", 40, 40, false, false},   // meant to run past the box
        {"Tall", 120, 10, true, true},
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        rt.screen().width = 400;
        rt.screen().height = 200;
        {
            engine::Runtime::BuildScope build(rt);
            engine::GameObject* canvas = rt.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            engine::GameObject* label = rt.CreateObject("Label", &canvas->transform());
            auto* r = label->AddComponent<engine::RectTransform>();
            r->anchoredPosition = {0, 0};
            r->sizeDelta = {c.w, c.h};
            auto* t = label->AddComponent<engine::Text>();
            t->text = c.text;
            t->fontSize = 20;
            // The value 1 turns wrapping off and lets the line run past the sides; the other cases
            // keep the default.
            if (!c.wraps) t->settings.horizontalOverflow = 1;
        }
        rt.Step(1.0f / 60);
        engine::CapturedImage image;
        ASSERT_TRUE(frontend::RenderCapture(rt, {}, image));
        // The warning quotes the text, so the match also proves which label was meant.
        EXPECT_EQ(log->Contains(engine::LogLevel::Warning,
                                std::string("A text leaves its box: \"") + c.text + "\""),
                  c.leaves)
            << c.text;
    }
}

}  // namespace
