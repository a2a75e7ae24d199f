#pragma once
// The world as the player sees it: roads with their markings and kerbs, painted bays, buildings,
// trees and props, the trucks with their lights, the time of day and the weather, and the route
// arrow and minimap that lead to the target. It draws from the objects' Looks (engine/Look.h);
// what it remembers between frames (skid marks, exhaust puffs) is only how it looks.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Look.h"
#include "engine/Runtime.h"
#include "frontend/Painter.h"
#include "frontend/WorldIndex.h"
#include "frontend/WorldView.h"

namespace frontend {

// The newest N things, oldest first: a trail that keeps its room however long it is drawn.
template <class T, size_t N>
class Recent {
public:
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    const T& front() const { return items_[head_]; }
    const T& operator[](size_t i) const { return items_[(head_ + i) % N]; }
    void push_back(const T& t) {
        if (size_ == N) pop_front();
        items_[(head_ + size_) % N] = t;
        ++size_;
    }
    void pop_front() {
        head_ = (head_ + 1) % N;
        --size_;
    }
    void clear() { head_ = size_ = 0; }

private:
    std::array<T, N> items_{};
    size_t head_ = 0, size_ = 0;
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
    // `roads` are the roads within the minimap's reach of the driven vehicle.
    void DrawAbove(engine::Runtime& rt, Painter& p, const WorldView& v,
                   const std::vector<LookItem>& items, const std::vector<LookItem>& roads,
                   const WorldIndex& index);
    // The scene's shape whose pictures this art has baked (WorldIndex::version).
    uint64_t bakedFor = 0;
    bool baked = false;
    // Metres from the minimap's middle to its edge.
    static constexpr float kMapMetres = 160;
    // Bakes the pictures of every Look the scene has, so its frames find them ready.
    static void BakeLooks(Painter& p, const std::vector<LookItem>& items);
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
    // Room for every light the scene can show at once, made when its shape changes.
    void ReserveLights(const WorldIndex& index);
    void Weather(Painter& p, const WorldView& v);
    void Guides(engine::Runtime& rt, Painter& p, const WorldView& v,
                const std::vector<LookItem>& roads, const WorldIndex& index);
    void Trails(Painter& p, const WorldView& v, const std::vector<LookItem>& items);

    engine::Atmosphere air_;
    engine::Color ambient_{1, 1, 1, 1};
    float darkness_ = 0;  // 0 at noon, near 1 at night
    int detail_ = 2;      // the quality level's world detail (docs/quality.md)
    bool shadows_ = true;
    float fogShare_ = 0;  // how much of every colour is the fog's
    engine::Color fog_{};
    float now_ = 0;
    Recent<Mark, 402> marks_;  // 400 kept, and the two of the frame before trimming
    Recent<Puff, 64> puffs_;
    // Lists a frame fills, kept so their room is made once.
    struct Light {
        bool cone;
        engine::Vec3 at, dir, right;
        float size;
        engine::Color col;
    };
    std::vector<Light> lights_;
    std::vector<SDL_FRect> lightBoxes_;       // screen pixels each light may touch
    uint64_t lightsSizedFor_ = ~uint64_t{0};  // the scene shape the room was made for
    std::vector<char> litTiles_;
    std::vector<const LookItem*> roadsShown_;
    std::vector<std::pair<float, float>> stretches_, stretchWork_;  // a painted line's pieces
    std::vector<engine::Vec3> targets_, way_;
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
