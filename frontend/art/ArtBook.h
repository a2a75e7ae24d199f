#pragma once
// The game's pictures, drawn in code into textures the first time they are asked for and kept
// for as long as the renderer lives: vehicles, trailers, trees, props, roof gear and the UI's
// own sprites (stars, rings, the lock badge, truck previews). Nothing here is drawn per frame.
#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Math.h"

namespace frontend {

class Painter;

// A colour lightened (k > 1) or darkened (k < 1), its alpha kept.
inline engine::Color Shade(engine::Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// Baked pictures are laid out with the thing's front at the top, its left at the left.
struct ArtPicture {
    SDL_Texture* texture = nullptr;
    float widthMetres = 0, lengthMetres = 0;  // what the picture covers, margins included
};

class ArtBook {
public:
    explicit ArtBook(Painter& painter) : painter_(painter) {}
    ~ArtBook();
    ArtBook(const ArtBook&) = delete;
    ArtBook& operator=(const ArtBook&) = delete;

    // A truck without its wheels (they steer, so they are drawn apart): model 0 Hauler,
    // 1 Tanker King, 2 Heavy Tipper.
    ArtPicture Truck(int model, engine::Color paint, bool chromeWheels = false);
    // Trailer kinds: 0 box, 1 tanker, 2 flatbed with its load.
    ArtPicture Trailer(int kind, engine::Color paint);
    ArtPicture Tree(int model);
    ArtPicture Car(engine::Color paint);
    ArtPicture Prop(int model);
    ArtPicture RoofGear();
    // UI sprites by name: "art_star", "art_ring", "art_lock", "art_tick", "art_dial" with
    // "art_needle", "art_clock", "art_route", "art_truck0".. 2 and "art_rig0".. 2 (white, for a
    // tinted preview); nullptr for a name it does not know.
    SDL_Texture* UiSprite(const std::string& name);
    static bool IsArtName(const std::string& name) { return name.rfind("art_", 0) == 0; }

    // Pictures baked so far: a frame that bakes nothing new leaves this unchanged.
    int baked() const { return baked_; }

private:
    using Drawing = std::function<void(Painter&, float pxPerMetre)>;
    SDL_Texture* Bake(std::string key, int w, int h, const Drawing& draw, float pxPerMetre);
    // The picture for `key_` when it was baked before; the drawing is only made up on a miss,
    // so asking again for a picture allocates nothing.
    bool Known(SDL_Texture*& texture) const;
    void MakeKey(const char* what, int model, engine::Color c);

    Painter& painter_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::string key_;
    int baked_ = 0;
};

}  // namespace frontend
