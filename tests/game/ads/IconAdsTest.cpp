// The icon overlay: it stays invisible until a picture arrives, rotates through the icons in
// order with a failed one skipped, opens the store page of the icon on screen, and moves to the
// scene's "IconAdPosition" marker.
#include <chrono>
#include <thread>

#include "game/ads/AdsState.h"
#include "game/ads/icons/IconAdHandler.h"
#include "game/ads/icons/IconAdPosition.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using namespace adstest;

// A whole 32 x 16 PNG, as a drawing library decodes it.
std::string TinyPng() {
    static const unsigned char kBytes[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x10, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x77, 0x00, 0x7D, 0x59, 0x00, 0x00, 0x00, 0x24, 0x49, 0x44, 0x41, 0x54, 0x78,
        0xDA, 0x63, 0x50, 0x68, 0x78, 0xF0, 0x7F, 0x20, 0x31, 0xC3, 0xA8, 0x03, 0x46, 0x1D,
        0x30, 0xEA, 0x80, 0x51, 0x07, 0x8C, 0x3A, 0x60, 0xD4, 0x01, 0xA3, 0x0E, 0x18, 0x68,
        0x07, 0x00, 0x00, 0x28, 0xD2, 0xFE, 0x3D, 0x6E, 0x2B, 0x20, 0x65, 0x00, 0x00, 0x00,
        0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed explicitly because the data contains zero bytes. Built from the pointer
    // alone, the string would end at the first of them.
    return std::string(reinterpret_cast<const char*>(kBytes), sizeof kBytes);
}

class IconAds : public AdsTest {
protected:
    // Files are written for the first and third icon only. The missing second one is what makes
    // the download of index 1 fail in the rotation test.
    IconAds() {
        WriteFile(assets() / "icons" / "a.png", TinyPng());
        WriteFile(assets() / "icons" / "c.png", TinyPng());
        Start();
        auto& ads = game::AdsState::Get();
        ads.DelayPerIconAd = 4;
        ads.Icons = {{"app://icons/a.png", "https://store/a"},
                     {"app://icons/missing.png", "https://store/b"},
                     {"app://icons/c.png", "market://details?id=c"}};
    }
    // Steps frames until the condition holds (downloads run on their own thread).
    bool Until(const std::function<bool()>& done, int frames = 600) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the loop to catch the last frame. At 1/60 s a frame, 400 frames are
        // about 6.7 s of game time and 600 are 10 s.
        for (int i = 0; i < frames && !done(); ++i) {
            rt().Step(1.0f / 60);
            // Steps advance game time without waiting, so the short sleep gives the download
            // thread real time to finish.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(IconAds, RotatesInOrderSkippingAFailedDownload) {
    game::IconAdHandler* handler = nullptr;
    engine::Image* image = nullptr;
    {
        engine::Runtime::BuildScope scope(rt());
        auto* o = rt().CreateObject("Overlay");
        o->AddComponent<engine::RectTransform>();
        image = o->AddComponent<engine::Image>();
        handler = o->AddComponent<game::IconAdHandler>();
        handler->icon = image;
    }
    handler->IconAdDidPressed();  // nothing shown yet: nothing opens
    EXPECT_TRUE(rt().app().openedUrls().empty());
    rt().Step(1.0f / 60);
    // The image is hidden through its alpha, which turns to 1 once the first icon is shown.
    EXPECT_EQ(image->color.a, 0);
    ASSERT_TRUE(Until([&] { return handler->shownIndex() == 0; }));
    EXPECT_EQ(image->color.a, 1);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->width, 32);
    // The overlay takes its size from the picture, so the 32 pixel width reaches the rectangle as
    // well.
    EXPECT_EQ(image->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x, 32);
    handler->IconAdDidPressed();
    // Icon 1 fails: icon 0 stays on screen and its page opens.
    ASSERT_TRUE(Until([&] { return Logged("no such file of the app: icons/missing.png"); }, 400));
    EXPECT_EQ(handler->shownIndex(), 0);
    handler->IconAdDidPressed();
    // Index 2 follows index 0 directly, and the next change wraps round to the start of the list.
    ASSERT_TRUE(Until([&] { return handler->shownIndex() == 2; }, 400));
    ASSERT_TRUE(Until([&] { return handler->shownIndex() == 0; }, 600));
    handler->IconAdDidPressed();
    // Three presses are recorded, all while icon 0 was on screen: after it appeared, after icon 1
    // failed and after the wrap. The press made before any picture arrived added nothing.
    EXPECT_EQ(rt().app().openedUrls(),
              (std::vector<std::string>{"https://store/a", "https://store/a", "https://store/a"}));
}

TEST_F(IconAds, OverlayMovesToTheScenesMarker) {
    engine::RectTransform* mine = nullptr;
    {
        engine::Runtime::BuildScope scope(rt());
        auto* marker = rt().CreateObject("IconAdPosition");
        // Local position and anchored position are set separately on the marker, and the checks
        // below expect the overlay to take over both within one frame.
        marker->transform().set_localPosition({100, -50, 0});
        marker->AddComponent<engine::RectTransform>()->anchoredPosition = {100, -50};
        auto* o = rt().CreateObject("Overlay");
        mine = o->AddComponent<engine::RectTransform>();
        o->AddComponent<game::IconAdPosition>();
    }
    rt().Step(1.0f / 60);
    EXPECT_EQ(mine->anchoredPosition.x, 100);
    EXPECT_EQ(mine->anchoredPosition.y, -50);
    EXPECT_EQ(mine->transform().localPosition().x, 100);
}

}  // namespace
