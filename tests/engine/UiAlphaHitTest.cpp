// The alpha hit test of images: a spot of the sprite less opaque than the image's threshold does
// not catch the pointer, the spot is found on the sprite as drawn, and a sprite whose alpha
// cannot be read keeps the control usable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Runtime.h"

namespace {

using engine::Image;
using engine::Rect;
using engine::Vec2;

struct Fixture {
    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    Image* image = nullptr;
    Fixture() {
        rt.log().AddSink(log);
        image = rt.CreateObject("Round Button")->AddComponent<Image>();
        image->sprite = std::make_shared<engine::Sprite>(
            engine::Sprite{.name = "round", .path = "round.png", .width = 100, .height = 50});
        image->settings.alphaHitTestMinimumThreshold = 0.5f;
    }
};

// A sprite opaque in its left half, clear in its right half.
std::optional<float> LeftHalfOpaque(const engine::Sprite&, Vec2 uv) {
    return uv.x < 0.5f ? 1.0f : 0.0f;
}

TEST(ImageAlphaHit, TheThresholdDecidesBySpriteAlpha) {
    struct Case {
        float threshold, alpha;
        bool hits;
    } cases[] = {
        {0, 0, true},  // no threshold: even a clear spot hits
        {0.5f, 0.49f, false},
        {0.5f, 0.5f, true},  // at least the threshold
        {0.5f, 1, true},
        {1, 0.99f, false},
        {1.5f, 1, false},                                    // above 1: nothing hits
        {std::numeric_limits<float>::quiet_NaN(), 0, true},  // a broken value tests nothing
    };
    Fixture f;
    for (const Case& c : cases) {
        f.image->settings.alphaHitTestMinimumThreshold = c.threshold;
        EXPECT_EQ(f.image->AcceptsHit(c.alpha), c.hits) << c.threshold << " " << c.alpha;
    }
}

TEST(ImageAlphaHit, ThePointerRoutingReadsTheSpriteWhereThePointerIs) {
    Fixture f;
    const Rect rect{200, 100, 100, 50};
    EXPECT_TRUE(f.image->CatchesPointerAt(rect, {210, 120}, LeftHalfOpaque));
    EXPECT_FALSE(f.image->CatchesPointerAt(rect, {290, 120}, LeftHalfOpaque));

    // Without a threshold the sprite is not read at all.
    f.image->settings.alphaHitTestMinimumThreshold = 0;
    int reads = 0;
    auto counting = [&](const engine::Sprite& s, Vec2 uv) {
        ++reads;
        return LeftHalfOpaque(s, uv);
    };
    EXPECT_FALSE(f.image->TestsSpriteAlpha());
    EXPECT_TRUE(f.image->CatchesPointerAt(rect, {290, 120}, counting));
    EXPECT_EQ(reads, 0);
}

TEST(ImageAlphaHit, TheSpotIsFoundOnTheSpriteAsDrawn) {
    Fixture f;
    const Rect rect{0, 0, 200, 50};  // twice as wide as the 2:1 sprite's drawn width
    auto uv = f.image->SpritePointAt(rect, {150, 25});
    ASSERT_TRUE(uv);
    EXPECT_FLOAT_EQ(uv->x, 0.75f);
    EXPECT_FLOAT_EQ(uv->y, 0.5f);

    // Keeping its aspect, the sprite is fitted and centred: 100 wide, from x 50.
    f.image->preserveAspect = true;
    uv = f.image->SpritePointAt(rect, {75, 10});
    ASSERT_TRUE(uv);
    EXPECT_FLOAT_EQ(uv->x, 0.25f);
    EXPECT_FLOAT_EQ(uv->y, 0.2f);
    EXPECT_FALSE(f.image->SpritePointAt(rect, {20, 10}));  // the empty band beside it
    EXPECT_FALSE(f.image->CatchesPointerAt(rect, {20, 10}, LeftHalfOpaque));
    EXPECT_FALSE(f.image->SpritePointAt(Rect{0, 0, 0, 0}, {0, 0}));
}

TEST(ImageAlphaHit, AnUnreadableSpriteCountsAsOpaqueWithOneWarning) {
    Fixture f;
    const Rect rect{0, 0, 100, 50};
    auto unreadable = [](const engine::Sprite&, Vec2) -> std::optional<float> {
        return std::nullopt;
    };
    EXPECT_TRUE(f.image->CatchesPointerAt(rect, {90, 10}, unreadable));
    EXPECT_TRUE(f.image->CatchesPointerAt(rect, {10, 10}, nullptr));
    EXPECT_EQ(f.log->Count("The alpha of sprite round cannot be read for the hit test of Round "
                           "Button; every spot of it hits"),
              1u);

    // No sprite: nothing to test against, the rectangle decides.
    f.image->sprite = nullptr;
    EXPECT_FALSE(f.image->TestsSpriteAlpha());
    EXPECT_TRUE(f.image->CatchesPointerAt(rect, {90, 10}, LeftHalfOpaque));
}

}  // namespace
