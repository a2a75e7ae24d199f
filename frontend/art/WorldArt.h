#pragma once
// The world as the player sees it: roads with their markings and kerbs, painted bays, buildings,
// trees and props, the trucks with their lights, the time of day and the weather, and the route
// arrow and minimap that lead to the target. It draws from the objects' Looks (engine/Look.h);
// what it remembers between frames (skid marks, exhaust puffs) is only how it looks.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Look.h"
#include "engine/Runtime.h"
#include "frontend/Painter.h"
#include "frontend/WorldView.h"

namespace frontend {

// A Look and where it stands: its centre on the ground, and its half extents along its right
// and forward axes.
struct LookItem {
    engine::Look* look = nullptr;
    engine::Vec3 centre{}, right{1, 0, 0}, forward{0, 0, 1};
    float halfWidth = 1, halfLength = 1, height = 1;
    size_t order = 0;
    uint32_t variant = 1;  // picks among a kind's looks; stable for the thing, whatever else shows
    bool player = false;
    bool solid = false;  // it has a box a vehicle hits
};

// The colour the world's light gives a surface: the time of day and the weather, multiplied in.
engine::Color AmbientOf(const engine::Atmosphere& air);

class WorldArt {
public:
    WorldArt() = default;
    ~WorldArt();
    WorldArt(const WorldArt&) = delete;
    WorldArt& operator=(const WorldArt&) = delete;

    engine::Color Shade(engine::Color c) const;
    // Drawn between the ground and the things standing on it (bays, markers, default shapes).
    void DrawGround(Painter& p, const WorldView& v, const std::vector<LookItem>& items);
    void DrawAbove(engine::Runtime& rt, Painter& p, const WorldView& v,
                   const std::vector<LookItem>& items, const std::vector<LookItem>& roads);
    void Begin(engine::Runtime& rt);
    engine::Color ground() const;

private:
    struct Mark {
        engine::Vec3 a, b;
        float born;
    };
    struct Puff {
        engine::Vec3 at;
        float born;
    };
    bool Shows(const LookItem& it) const;
    // A vehicle of the traffic: its body, brake lamps and the indicator of a turn ahead.
    void Traffic(Painter& p, const WorldView& v, const LookItem& it);
    void Vehicle(Painter& p, const WorldView& v, const LookItem& it);
    void Building(Painter& p, const WorldView& v, const LookItem& it);
    void Decal(Painter& p, const WorldView& v, const LookItem& it);
    bool BeginLightMap(SDL_Renderer* sdl, const WorldView& v);
    void Lights(Painter& p, const WorldView& v, const std::vector<LookItem>& items);
    void Weather(Painter& p, const WorldView& v);
    void Guides(engine::Runtime& rt, Painter& p, const WorldView& v,
                const std::vector<LookItem>& roads);
    void Trails(Painter& p, const WorldView& v, const std::vector<LookItem>& items);

    engine::Atmosphere air_;
    engine::Color ambient_{1, 1, 1, 1};
    float darkness_ = 0;  // 0 at noon, near 1 at night
    int detail_ = 2;      // the quality level's world detail (docs/quality.md)
    bool shadows_ = true;
    float fogShare_ = 0;  // how much of every colour is the fog's
    engine::Color fog_{};
    float now_ = 0;
    std::deque<Mark> marks_;
    std::deque<Puff> puffs_;
    float lastPuff_ = -1;
    bool haveWheels_ = false;
    engine::Vec3 lastWheels_[2]{};
    // The lights' picture, a quarter of the screen each way, made on the renderer it is for.
    static constexpr float kLightScale = 4;
    SDL_Texture* lightMap_ = nullptr;
    SDL_Renderer* lightOwner_ = nullptr;
    int lightW_ = 0, lightH_ = 0;
    bool lightMapFailed_ = false;
};

}  // namespace frontend
