#pragma once
// What the front-end tests build and feed: UI rectangles placed from the bottom-left corner of
// their parent, and mouse events in SDL's top-left pixels.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

// A short tone as a WAV file: 16-bit mono PCM.
inline void WriteTone(const std::filesystem::path& path, float seconds) {
    const int rate = 22050;
    const auto samples = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

}  // namespace frontendtest
