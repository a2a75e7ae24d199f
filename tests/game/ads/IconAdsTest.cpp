// The icon overlay: it stays invisible until a picture arrives, rotates through the icons in
// order with a failed one skipped, opens the store page of the icon on screen, and moves to the
// scene's "IconAdPosition" marker.
#include <chrono>
#include <thread>

#include "game/ads/AdsState.h"
#include "game/ads/IconAdHandler.h"
#include "game/ads/IconAdPosition.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using namespace adstest;

std::string TinyPng() {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    b += std::string("\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10\x08\x06\0\0\0", 21);
    return b + std::string(30, '\0');
}

class IconAds : public AdsTest {
protected:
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
        for (int i = 0; i < frames && !done(); ++i) {
            rt().Step(1.0f / 60);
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
    EXPECT_EQ(image->color.a, 0);
    ASSERT_TRUE(Until([&] { return handler->shownIndex() == 0; }));
    EXPECT_EQ(image->color.a, 1);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->width, 32);
    EXPECT_EQ(image->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x, 32);
    handler->IconAdDidPressed();
    // Icon 1 fails: icon 0 stays on screen and its page opens.
    ASSERT_TRUE(Until([&] { return Logged("no such file of the app: icons/missing.png"); }, 400));
    EXPECT_EQ(handler->shownIndex(), 0);
    handler->IconAdDidPressed();
    ASSERT_TRUE(Until([&] { return handler->shownIndex() == 2; }, 400));
    ASSERT_TRUE(Until([&] { return handler->shownIndex() == 0; }, 600));
    handler->IconAdDidPressed();
    EXPECT_EQ(rt().app().openedUrls(),
              (std::vector<std::string>{"https://store/a", "https://store/a", "https://store/a"}));
}

TEST_F(IconAds, OverlayMovesToTheScenesMarker) {
    engine::RectTransform* mine = nullptr;
    {
        engine::Runtime::BuildScope scope(rt());
        auto* marker = rt().CreateObject("IconAdPosition");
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
