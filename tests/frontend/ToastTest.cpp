// The toast of delivered notifications, drawn by SDL's software renderer into a picture: one card
// at the top of the window at a time, each for its five seconds, inside narrow windows too, and
// nothing at all once the queue is empty.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Runtime.h"
#include "frontend/ui/Toast.h"

namespace {

struct ToastRgb {
    int r, g, b;
};

// A window's worth of pixels that the toast draws on; y counted from the top, as SDL counts.
class Screen {
public:
    Screen(int w, int h)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~Screen() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return surface_->w; }

    // A black frame with the toast drawn over it at `now` seconds.
    void Frame(frontend::Toast& toast, double now) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        toast.Draw(now, surface_->w);
        SDL_RenderPresent(renderer_);
    }
    ToastRgb At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    std::vector<ToastRgb> Box(int x0, int y0, int w, int h) const {
        std::vector<ToastRgb> out;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) out.push_back(At(x, y));
        return out;
    }
    bool AllBlack() const {
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                const ToastRgb p = At(x, y);
                if (p.r || p.g || p.b) return false;
            }
        return true;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

bool NearTone(ToastRgb a, ToastRgb b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

int Count(const std::vector<ToastRgb>& px, bool (*is)(ToastRgb)) {
    int n = 0;
    for (const ToastRgb& p : px) n += is(p);
    return n;
}
bool Yellow(ToastRgb p) {
    return p.r > 200 && p.g > 170 && p.b < 160;
}
bool White(ToastRgb p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
bool Orange(ToastRgb p) {
    return NearTone(p, {237, 158, 31}, 14);
}
bool Same(const std::vector<ToastRgb>& a, const std::vector<ToastRgb>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (!NearTone(a[i], b[i], 0)) return false;
    return true;
}

// Heading and text boxes of the card in a 640 wide window: the card is 560 wide from x 40 and
// 84 tall from y 16.
constexpr int kCardX = 40, kCardY = 16, kCardW = 560, kCardH = 84;

TEST(Toast, EachCardShowsForItsSecondsThenTheNextThenNothing) {
    engine::Runtime rt;  // the painter's log lines have a process to go to
    Screen screen(640, 360);
    ASSERT_TRUE(screen.ok()) << SDL_GetError();
    frontend::Toast toast(screen.renderer());

    screen.Frame(toast, 1);
    EXPECT_FALSE(toast.showing());
    EXPECT_TRUE(screen.AllBlack());

    toast.Push("Unlock Today's Treasure!", "Your daily reward is ready!");
    toast.Push("Time to Play!", "Your next challenge is ready.");
    ASSERT_TRUE(toast.showing());

    screen.Frame(toast, 10);
    // The card: its outline, its fill, and the heading in yellow over the white text.
    EXPECT_TRUE(Orange(screen.At(kCardX, kCardY + 40)));
    EXPECT_TRUE(Orange(screen.At(kCardX + kCardW - 1, kCardY + 40)));
    EXPECT_TRUE(NearTone(screen.At(kCardX + 6, kCardY + kCardH - 6), {24, 26, 33}));
    const auto heading = screen.Box(kCardX + 16, kCardY + 8, kCardW - 32, 30);
    const auto body = screen.Box(kCardX + 16, kCardY + 40, kCardW - 32, 38);
    EXPECT_GT(Count(heading, Yellow), 100);
    EXPECT_EQ(Count(heading, White), 0);
    EXPECT_GT(Count(body, White), 100);
    EXPECT_EQ(Count(body, Yellow), 0);
    // Nothing outside the card: the game shows through.
    EXPECT_TRUE(NearTone(screen.At(kCardX - 2, kCardY + 40), {0, 0, 0}, 0));
    EXPECT_TRUE(NearTone(screen.At(320, kCardY + kCardH + 2), {0, 0, 0}, 0));

    // The same card until its five seconds are up, then the second one.
    screen.Frame(toast, 10 + frontend::Toast::kSeconds - 0.01);
    const auto firstHeading = screen.Box(kCardX + 16, kCardY + 8, kCardW - 32, 30);
    EXPECT_TRUE(Same(heading, firstHeading));
    screen.Frame(toast, 10 + frontend::Toast::kSeconds);
    ASSERT_TRUE(toast.showing());
    const auto secondHeading = screen.Box(kCardX + 16, kCardY + 8, kCardW - 32, 30);
    EXPECT_GT(Count(secondHeading, Yellow), 50);
    EXPECT_FALSE(Same(firstHeading, secondHeading));
    EXPECT_LT(Count(secondHeading, Yellow), Count(firstHeading, Yellow));  // a shorter heading

    // The second card has its own five seconds, counted from when it came up.
    screen.Frame(toast, 10 + 2 * frontend::Toast::kSeconds - 0.01);
    EXPECT_TRUE(toast.showing());
    EXPECT_TRUE(Same(secondHeading, screen.Box(kCardX + 16, kCardY + 8, kCardW - 32, 30)));
    screen.Frame(toast, 10 + 2 * frontend::Toast::kSeconds);
    EXPECT_FALSE(toast.showing());
    EXPECT_TRUE(screen.AllBlack());

    // A notification delivered later starts its own card.
    toast.Push("Adventure Time!", "Come back and claim them!");
    screen.Frame(toast, 100);
    EXPECT_TRUE(Orange(screen.At(kCardX, kCardY + 40)));
}

TEST(Toast, ANarrowWindowKeepsTheCardInside) {
    engine::Runtime rt;
    Screen screen(300, 200);
    ASSERT_TRUE(screen.ok()) << SDL_GetError();
    frontend::Toast toast(screen.renderer());
    toast.Push("Your Adventure Continues: Today's Reward Awaits!",
               "A new day, a new bonus! Click to see what you've earned in the game.");
    screen.Frame(toast, 0);
    // 20 pixels of margin on either side.
    EXPECT_TRUE(NearTone(screen.At(19, kCardY + 40), {0, 0, 0}, 0));
    EXPECT_TRUE(Orange(screen.At(20, kCardY + 40)));
    EXPECT_TRUE(Orange(screen.At(279, kCardY + 40)));
    EXPECT_TRUE(NearTone(screen.At(280, kCardY + 40), {0, 0, 0}, 0));
    // The long heading and text are drawn each in its own box, and nothing spills past the card
    // or over the other line.
    const auto heading = screen.Box(36, kCardY + 8, 228, 30);
    const auto body = screen.Box(36, kCardY + 40, 228, 38);
    const auto all = screen.Box(0, 0, 300, 200);
    EXPECT_GT(Count(heading, Yellow), 100);
    EXPECT_EQ(Count(all, Yellow), Count(heading, Yellow));
    EXPECT_GT(Count(body, White), 100);
    EXPECT_EQ(Count(all, White), Count(body, White));
}

}  // namespace
