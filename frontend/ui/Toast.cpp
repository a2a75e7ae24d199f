#include "frontend/ui/Toast.h"

#include <algorithm>

namespace frontend {

void Toast::Push(std::string title, std::string body) {
    queue_.push_back({std::move(title), std::move(body)});
}

void Toast::Draw(double now, int screenWidth) {
    if (queue_.empty()) return;
    if (shownSince_ < 0) shownSince_ = now;
    if (now - shownSince_ >= kSeconds) {
        queue_.pop_front();
        shownSince_ = queue_.empty() ? -1 : now;
        if (queue_.empty()) return;
    }
    const float w = std::min(560.0f, static_cast<float>(screenWidth) - 40);
    const SDL_FRect card{(static_cast<float>(screenWidth) - w) / 2, 16, w, 84};
    painter_.BeginFrame();
    painter_.FillRect(card, {0.1f, 0.11f, 0.14f, 0.94f});
    painter_.OutlineRect(card, {0.93f, 0.62f, 0.12f, 1});
    // A long heading or text in a narrow window shrinks to its line rather than spilling over
    // the other one or out of the card.
    TextStyle heading;
    heading.size = 20;
    heading.alignment = engine::TextAnchor::MiddleLeft;
    heading.wrap = false;
    heading.bestFit = true;
    TextStyle text = heading;
    text.size = 15;
    text.wrap = true;
    const Card& c = queue_.front();
    painter_.Text(c.title, heading, {card.x + 16, card.y + 8, card.w - 32, 30},
                  {1, 0.92f, 0.4f, 1});
    painter_.Text(c.body, text, {card.x + 16, card.y + 40, card.w - 32, 38}, {1, 1, 1, 1});
    painter_.EndFrame();
}

}  // namespace frontend
