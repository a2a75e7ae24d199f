#pragma once
// What the front-end tests build and feed: UI rectangles placed from the bottom-left corner of
// their parent, and mouse events in SDL's top-left pixels.
#include <SDL.h>

#include <string>

#include "engine/Runtime.h"

namespace frontendtest {

// A rectangle at (x, y) from the bottom-left corner of its parent.
inline engine::GameObject* Element(engine::Runtime& rt, engine::GameObject* parent,
                                   const std::string& name, float x, float y, float w, float h) {
    engine::GameObject* o = rt.CreateObject(name, &parent->transform());
    auto* r = o->AddComponent<engine::RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->anchoredPosition = {x, y};
    r->sizeDelta = {w, h};
    return o;
}

// A mouse event of `type` for a point given from the bottom-left of a screen `height` tall.
inline SDL_Event Mouse(Uint32 type, int x, int y, int height) {
    SDL_Event e{};
    e.type = type;
    const int sdlY = height - 1 - y;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = sdlY;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = sdlY;
    }
    return e;
}

}  // namespace frontendtest
