/*
 * Lays out, hit-tests and paints a row of buttons along the bottom of the screen, with a line of
 * text to their right. Painting and hit-testing take their rectangles from the same helper, so a
 * click matches what is seen as long as both are given the same screen size. The paused, speed and
 * finished fields are only read here, to choose labels and lit buttons; acting on a press is up to
 * the caller.
 */
#include "frontend/ReplayBar.h"

#include <cmath>
#include <cstdio>

namespace frontend {

namespace {
constexpr float kBarHeight = 56, kButtonWidth = 84, kGap = 10;
constexpr ReplayBar::Action kButtons[] = {ReplayBar::Action::Pause, ReplayBar::Action::Speed1,
                                          ReplayBar::Action::Speed2, ReplayBar::Action::Speed4,
                                          ReplayBar::Action::Quit};
}  // namespace

std::string ClockText(double seconds) {
    // Written as a negation so that NaN also becomes 0; casting NaN to an integer is undefined.
    if (!(seconds >= 0)) seconds = 0;
    const long long s = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    return text;
}

SDL_FRect ReplayBar::Button(Action a, int screenWidth, int screenHeight) const {
    (void)screenWidth;
    // Steps one button and one gap at a time, so the left edges are 10, 104, 198, 292 and 386.
    float x = kGap;
    for (Action b : kButtons) {
        if (b == a) break;
        x += kButtonWidth + kGap;
    }
    return {x, static_cast<float>(screenHeight) - kBarHeight + 8, kButtonWidth, kBarHeight - 16};
}

ReplayBar::Action ReplayBar::At(SDL_FPoint p, int screenWidth, int screenHeight) const {
    for (Action a : kButtons) {
        const SDL_FRect r = Button(a, screenWidth, screenHeight);
        // Right and bottom edges are outside, and the gaps between buttons belong to no button.
        if (p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h) return a;
    }
    return Action::None;
}

void ReplayBar::Draw(int screenWidth, int screenHeight, const std::string& caption) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    painter_.BeginFrame();
    painter_.FillRect({0, h - kBarHeight, w, kBarHeight}, {0.05f, 0.06f, 0.08f, 0.88f});
    painter_.FillRect({0, h - kBarHeight, w, 3}, {0.93f, 0.62f, 0.12f, 1});
    TextStyle label;
    label.size = 18;
    label.wrap = false;
    label.bestFit = true;
    for (Action a : kButtons) {
        const SDL_FRect r = Button(a, screenWidth, screenHeight);
        // Pause lights apart from the speeds, so a replay paused at 2x shows two lit buttons.
        const bool lit = (a == Action::Speed1 && speed == 1) ||
                         (a == Action::Speed2 && speed == 2) ||
                         (a == Action::Speed4 && speed == 4) || (a == Action::Pause && paused);
        painter_.FillRect(
            r, lit ? engine::Color{0.93f, 0.62f, 0.12f, 1} : engine::Color{0.25f, 0.29f, 0.36f, 1});
        const char* text = a == Action::Pause    ? (paused ? "PLAY" : "PAUSE")
                           : a == Action::Speed1 ? "1x"
                           : a == Action::Speed2 ? "2x"
                           : a == Action::Speed4 ? "4x"
                                                 : "QUIT";
        painter_.Text(text, label, r,
                      lit ? engine::Color{0.08f, 0.08f, 0.1f, 1} : engine::Color::White());
    }
    // The 5 is the length of kButtons and must change with it: 5 * 94 + 20 = 490, which is 20 past
    // the last button's right edge at 470.
    const float left = 5 * (kButtonWidth + kGap) + 2 * kGap;
    TextStyle info = label;
    info.size = 17;
    info.alignment = engine::TextAnchor::MiddleLeft;
    const std::string line = std::string(finished ? "REPLAY OVER  " : "REPLAY  ") + caption +
                             "   drag or arrows: camera, wheel: height, C: back to the truck";
    painter_.Text(line, info, {left, h - kBarHeight + 8, w - left - kGap, kBarHeight - 16},
                  {1, 0.92f, 0.4f, 1});
    painter_.EndFrame();
}

}  // namespace frontend
