#pragma once
// A delivered notification, as the desktop shows one: a card at the top of the window for a few
// seconds, one after the other when several arrive together.
#include <SDL.h>

#include <deque>
#include <string>

#include "frontend/Painter.h"

namespace frontend {

class Toast {
public:
    explicit Toast(SDL_Renderer* renderer) : painter_(renderer) {}
    void Push(std::string title, std::string body);
    // Draws the current card over the frame; `now` in seconds of real time.
    void Draw(double now, int screenWidth);
    bool showing() const { return !queue_.empty(); }

    static constexpr double kSeconds = 5;

private:
    struct Card {
        std::string title, body;
    };
    Painter painter_;
    std::deque<Card> queue_;
    double shownSince_ = -1;
};

}  // namespace frontend
