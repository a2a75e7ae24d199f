#pragma once
// Drawing primitives over one SDL renderer, in SDL's pixel space (origin top-left), with the
// caches that make a frame cheap: sprite textures by file, fonts by file and size, and rendered
// texts, which are dropped once they have gone unused for a while.
#include <SDL.h>
#include <SDL_ttf.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Ui.h"

namespace frontend {

class ArtBook;

SDL_Color ToSdl(engine::Color c);
engine::Color Multiply(engine::Color a, engine::Color b);

struct TextStyle {
    // Empty: the default font. It points into a string that outlives the frame (a font
    // resource's path as FontPath keeps it), so a style costs no copy of a path.
    std::string_view fontPath;
    int size = 14;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    bool wrap = true;      // wrap lines at the box width
    bool bestFit = false;  // shrink until the text fits the box
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    // The pictures drawn in code, baked on first use for as long as this painter lives.
    ArtBook& art() { return *art_; }
    void BeginFrame();
    void EndFrame();
    // Drawable pixels per layout pixel (2 on a typical high-density screen): texts are rendered
    // at that many times their size and drawn back at their layout size, so they stay sharp
    // where the renderer scales the frame up. Odd values count as 1.
    void SetPixelScale(float scale);
    float pixelScale() const { return pixelScale_; }

    void Clear(engine::Color c);
    void FillRect(const SDL_FRect& r, engine::Color c);
    void OutlineRect(const SDL_FRect& r, engine::Color c);
    // Triangles, three vertices each; with a texture the vertices carry texture coordinates.
    // The lists are only read: a shape is handed over from wherever it was made (a list of its
    // points on the stack), so drawing it allocates nothing.
    void Triangles(std::span<const SDL_Vertex> vertices, SDL_Texture* texture = nullptr);
    void Triangles(std::initializer_list<SDL_Vertex> vertices, SDL_Texture* texture = nullptr) {
        Triangles(std::span<const SDL_Vertex>(vertices.begin(), vertices.size()), texture);
    }
    // A convex polygon (or one star-shaped around its first point), filled.
    void FillPolygon(std::span<const SDL_FPoint> points, engine::Color c);
    void FillPolygon(std::initializer_list<SDL_FPoint> points, engine::Color c) {
        FillPolygon(std::span<const SDL_FPoint>(points.begin(), points.size()), c);
    }
    void Polyline(std::span<const SDL_FPoint> points, bool closed, engine::Color c);
    void Line(SDL_FPoint a, SDL_FPoint b, engine::Color c);
    // The texture stretched over `dst`, tinted; `src` in texture pixels or the whole texture.
    // A non-zero angle turns it clockwise about the centre of `dst`, in degrees.
    void Texture(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, engine::Color tint,
                 float angleDegrees = 0);

    // What was drawn since the last reset, as one box in pixels (empty when nothing was):
    // the check that a pass keeps inside the window.
    void ResetDrawnBounds(SDL_FRect to = {}) { drawn_ = to; }
    SDL_FRect drawnBounds() const { return drawn_; }
    // Texts drawn since the last reset that do not fit their box (wider than a wrapping box, or
    // taller than any), for the screenshot's check of a settled screen.
    void ResetOverflowingTexts() { overflowing_.clear(); }
    const std::vector<std::string>& overflowingTexts() const { return overflowing_; }

    // The sprite's picture, loaded once from its file, or baked when it is one of the game's
    // drawn sprites ("art_..." without a file); nullptr when it has none or it cannot be read
    // (that is logged once per file).
    SDL_Texture* SpriteTexture(const engine::Sprite& sprite);
    // Draws text inside `box` as its style says. False when no font can be opened.
    bool Text(std::string_view text, const TextStyle& style, const SDL_FRect& box, engine::Color c);
    // The picture of the text and where `Text` would draw it; false when nothing would be drawn.
    bool TextPlacement(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                       SDL_Texture*& texture, SDL_FRect& dst);
    // The size in texture pixels of the text as `Text` would draw it (0 x 0 when nothing would be).
    SDL_Point TextPixels(std::string_view text, const TextStyle& style, const SDL_FRect& box);
    // The file of a font resource, or "" for the default font when the resource is absent.
    const std::string& FontPath(engine::Resources& resources, const std::string& name);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };
    TTF_Font* OpenFont(std::string_view path, int size);
    const CachedText* RenderText(std::string_view text, const TextStyle& style,
                                 const SDL_FRect& box);
    SDL_Texture* RenderWrapped(TTF_Font* font, const std::string& text, int wrap, int align, int& w,
                               int& h);

    void Drawn(const SDL_FRect& r);

    SDL_Renderer* renderer_;
    SDL_FRect drawn_{};
    std::vector<std::string> overflowing_;
    float pixelScale_ = 1;
    bool ttfReady_ = false;
    long long frame_ = 0;
    std::unordered_map<std::string, SDL_Texture*> sprites_;
    // Fonts by file and size, found by a view of the file's name without making a string.
    struct FontOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, int>(a.first, a.second) <
                   std::pair<std::string_view, int>(b.first, b.second);
        }
    };
    std::map<std::pair<std::string, int>, TTF_Font*, FontOrder> fonts_;
    std::unordered_map<std::string, CachedText> texts_;
    // Entries of texts_ let go of, kept for the next texts: a number that changes every frame
    // (a clock, a speed) takes the room of one that went out of use instead of making its own.
    std::vector<std::unordered_map<std::string, CachedText>::node_type> spareTexts_;
    std::string plainText_;
    std::unordered_map<std::string, std::string> fontPaths_;
    std::set<std::string> unopenedFonts_;
    std::unique_ptr<ArtBook> art_;
    // Kept between frames, so their room is made once: a polygon's triangles, a text's key.
    std::vector<SDL_Vertex> fan_;
    std::string textKey_;
};

}  // namespace frontend
