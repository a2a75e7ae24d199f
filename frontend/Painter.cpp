#include "frontend/Painter.h"
#include "frontend/PictureFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "frontend/art/ArtBook.h"

namespace frontend {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Rendered texts unused for this many frames are freed, so changing numbers (timers, coins)
// do not pile up textures.
constexpr long long kTextLifetimeFrames = 90;
// Up to this many texts, EndFrame frees nothing, however old they are.
constexpr size_t kTextCacheSoftLimit = 256;

// Maps 0..1 to a byte, rounding to the nearest and clamping the rest: 0.5 is 127.5 and becomes
// 128, and 1.7 becomes 255.
Uint8 Channel(float v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 1) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

}  // namespace

SDL_Color ToSdl(engine::Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

namespace {

// The software renderer blends every pixel of a blended fill, even an opaque one; an opaque fill
// drawn as a copy is the same picture at a fraction of the cost. Only plain blending is traded
// (adding light at full strength is not a copy), and the mode is put back afterwards.
class OpaqueDraw {
public:
    OpaqueDraw(SDL_Renderer* r, bool opaque) : r_(r) {
        // On any of these conditions switched_ stays false, and the destructor then leaves the
        // renderer's mode alone.
        if (!opaque || SDL_GetRenderDrawBlendMode(r_, &before_) != 0 ||
            before_ != SDL_BLENDMODE_BLEND)
            return;
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        switched_ = true;
    }
    ~OpaqueDraw() {
        if (switched_) SDL_SetRenderDrawBlendMode(r_, before_);
    }
    OpaqueDraw(const OpaqueDraw&) = delete;
    OpaqueDraw& operator=(const OpaqueDraw&) = delete;

private:
    SDL_Renderer* r_;
    SDL_BlendMode before_ = SDL_BLENDMODE_BLEND;
    bool switched_ = false;
};

}  // namespace

// Tints one colour by another, channel by channel; white at full alpha changes nothing. Results
// are not clamped here, as ToSdl does that.
engine::Color Multiply(engine::Color a, engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) engine::LogWarning(std::string("Text cannot be drawn: ") + TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    art_ = std::make_unique<ArtBook>(*this);
    // The text cache's room is made up front: its buckets, and its entries, each with room for
    // the key of a short text (a clock, a count, a label).
    texts_.reserve(kTextCacheSoftLimit * 2);
    spareTexts_.reserve(kTextCacheSoftLimit * 2);
    for (size_t i = 0; i < kTextCacheSoftLimit; ++i) {
        std::string room(96, '\0');
        room.append(std::to_string(i));
        auto made = texts_.emplace(std::move(room), CachedText{}).first;
        spareTexts_.push_back(texts_.extract(made));
        spareTexts_.back().key().clear();
    }
}

Painter::~Painter() {
    art_.reset();  // its textures go before the renderer's other resources
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    // Null entries are pictures that failed to load, kept so they are not tried again.
    for (auto& [k, t] : sprites_)
        if (t) SDL_DestroyTexture(t);
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

void Painter::BeginFrame() {
    ++frame_;
    // The renderer is shared, so other code may have left another blend mode on it since the last
    // frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::EndFrame() {
    if (texts_.size() <= kTextCacheSoftLimit) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextLifetimeFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            auto next = std::next(it);
            spareTexts_.push_back(texts_.extract(it));
            it = next;
        } else {
            ++it;
        }
    }
}

void Painter::SetPixelScale(float scale) {
    // Zero, negative, infinite and NaN scales become 1, since text sizes are multiplied and
    // placements divided by this value.
    pixelScale_ = std::isfinite(scale) && scale > 0 ? std::clamp(scale, 0.25f, 8.0f) : 1.0f;
}

void Painter::Drawn(const SDL_FRect& r) {
    if (!(r.w > 0) || !(r.h > 0)) return;
    // An empty box is replaced, not joined, or the bounds would stretch to the origin. After that
    // they grow: {10, 10, 20, 20} with {50, 0, 10, 10} becomes {10, 0, 50, 30}.
    if (drawn_.w <= 0 || drawn_.h <= 0) {
        drawn_ = r;
        return;
    }
    const float x0 = std::min(drawn_.x, r.x), y0 = std::min(drawn_.y, r.y);
    const float x1 = std::max(drawn_.x + drawn_.w, r.x + r.w);
    const float y1 = std::max(drawn_.y + drawn_.h, r.y + r.h);
    drawn_ = {x0, y0, x1 - x0, y1 - y0};
}

void Painter::Clear(engine::Color c) {
    SDL_Color s = ToSdl(c);
    // The colour's alpha is ignored: the whole target is cleared opaque. Clearing does not count
    // towards drawn_.
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::FillRect(const SDL_FRect& r, engine::Color c) {
    SDL_Color s = ToSdl(c);
    if (s.a == 0 || r.w <= 0 || r.h <= 0) return;
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    // The guard needs a name so that it lives until the function ends; an unnamed temporary would
    // put the blend mode back before the fill.
    const OpaqueDraw opaque(renderer_, s.a == 255);
    SDL_RenderFillRectF(renderer_, &r);
    Drawn(r);
}

void Painter::OutlineRect(const SDL_FRect& r, engine::Color c) {
    SDL_Color s = ToSdl(c);
    if (s.a == 0 || r.w <= 0 || r.h <= 0) return;
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderDrawRectF(renderer_, &r);
    Drawn(r);
}

void Painter::Triangles(std::span<const SDL_Vertex> v, SDL_Texture* texture) {
    if (v.size() < 3) return;
    if (texture) {
        // Vertex colours carry the tint; a modulation left from a plain copy must not add to it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    const size_t n = v.size() / 3 * 3;
    bool uniform = !texture && v[0].color.a == 255;
    for (size_t i = 1; uniform && i < n; ++i) {
        const SDL_Color& c = v[i].color;
        uniform = c.r == v[0].color.r && c.g == v[0].color.g && c.b == v[0].color.b && c.a == 255;
    }
    bool oneColour = !texture;
    for (size_t i = 1; oneColour && i < n; ++i) {
        const SDL_Color& c = v[i].color;
        oneColour = c.r == v[0].color.r && c.g == v[0].color.g && c.b == v[0].color.b &&
                    c.a == v[0].color.a;
    }
    // Two triangles making an upright rectangle of one colour (a road, a kerb, a roof seen from
    // above) are a rectangle: the software renderer fills that a line at a time, while a
    // triangle it blends through a scratch picture the size of its bounds.
    if (oneColour && n == 6) {
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
        for (size_t i = 1; i < n; ++i) {
            x0 = std::min(x0, v[i].position.x);
            y0 = std::min(y0, v[i].position.y);
            x1 = std::max(x1, v[i].position.x);
            y1 = std::max(y1, v[i].position.y);
        }
        bool corners = true;
        for (size_t i = 0; corners && i < n; ++i) {
            const SDL_FPoint& q = v[i].position;
            corners = (std::fabs(q.x - x0) < 0.01f || std::fabs(q.x - x1) < 0.01f) &&
                      (std::fabs(q.y - y0) < 0.01f || std::fabs(q.y - y1) < 0.01f);
        }
        // Two triangles over the corners of their bounds cover it only if they share a diagonal.
        const auto same = [](const SDL_FPoint& a, const SDL_FPoint& b) {
            return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
        };
        int shared = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 3; j < 6; ++j) shared += same(v[i].position, v[j].position) ? 1 : 0;
        if (corners && shared == 2 && x1 - x0 > 0 && y1 - y0 > 0) {
            const SDL_Color c = v[0].color;
            FillRect({x0, y0, x1 - x0, y1 - y0},
                     {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
            return;
        }
    }
    const OpaqueDraw opaque(renderer_, uniform);
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(n), nullptr, 0);
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        x1 = std::max(x1, v[i].position.x);
        y1 = std::max(y1, v[i].position.y);
    }
    Drawn({x0, y0, x1 - x0, y1 - y0});
}

void Painter::FillPolygon(std::span<const SDL_FPoint> pts, engine::Color c) {
    SDL_Color s = ToSdl(c);
    if (pts.size() < 3 || s.a == 0) return;
    fan_.clear();
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        for (const SDL_FPoint& p : {pts[0], pts[i], pts[i + 1]}) fan_.push_back({p, s, {0, 0}});
    Triangles(fan_);
}

void Painter::Polyline(std::span<const SDL_FPoint> pts, bool closed, engine::Color c) {
    SDL_Color s = ToSdl(c);
    if (pts.size() < 2 || s.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderDrawLinesF(renderer_, pts.data(), static_cast<int>(pts.size()));
    if (closed) SDL_RenderDrawLineF(renderer_, pts.back().x, pts.back().y, pts[0].x, pts[0].y);
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const SDL_FPoint& q : pts) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    Drawn({x0, y0, std::max(1.0f, x1 - x0), std::max(1.0f, y1 - y0)});
}

void Painter::Line(SDL_FPoint a, SDL_FPoint b, engine::Color c) {
    SDL_Color s = ToSdl(c);
    if (s.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
    Drawn({std::min(a.x, b.x), std::min(a.y, b.y), std::max(1.0f, std::fabs(a.x - b.x)),
           std::max(1.0f, std::fabs(a.y - b.y))});
}

void Painter::Texture(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, engine::Color tint,
                      float angleDegrees) {
    SDL_Color s = ToSdl(tint);
    if (!t || s.a == 0 || dst.w <= 0 || dst.h <= 0) return;
    // SDL keeps the modulation on the texture, and cached textures are drawn with many tints, so
    // both values are set on each draw.
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
    // An angle that is not finite is drawn upright, which also keeps it away from SDL.
    if (angleDegrees == 0 || !std::isfinite(angleDegrees)) {
        SDL_RenderCopyF(renderer_, t, src, &dst);
        Drawn(dst);
        return;
    }
    SDL_RenderCopyExF(renderer_, t, src, &dst, angleDegrees, nullptr, SDL_FLIP_NONE);
    // Turned about its centre, it stays within the circle round its corners.
    const float r = std::sqrt(dst.w * dst.w + dst.h * dst.h) * 0.5f;
    // A 30 by 40 picture has a diagonal of 50, so it counts as a 50 by 50 square about its centre
    // at any angle.
    Drawn({dst.x + dst.w * 0.5f - r, dst.y + dst.h * 0.5f - r, 2 * r, 2 * r});
}

SDL_Texture* Painter::SpriteTexture(const engine::Sprite& sprite) {
    if (sprite.path.empty())
        return ArtBook::IsArtName(sprite.name) ? art_->UiSprite(sprite.name) : nullptr;
    auto it = sprites_.find(sprite.path);
    if (it != sprites_.end()) return it->second;
    SDL_Texture* t = LoadPictureTexture(renderer_, sprite.path);
    if (t)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    else
        engine::LogWarning("Sprite " + sprite.name + " cannot be drawn from " + sprite.path + ": " +
                           IMG_GetError());
    sprites_.emplace(sprite.path, t);
    return t;
}

const std::string& Painter::FontPath(engine::Resources& resources, const std::string& name) {
    auto it = fontPaths_.find(name);
    if (it != fontPaths_.end()) return it->second;
    std::string path;
    if (!name.empty())
        if (auto f = resources.LoadFont(name)) path = f->path;
    if (name.empty()) {
        // A font shipped with the game's assets wins over the system's copy.
        if (auto f = resources.FindOptionalFont("DejaVuSans")) path = f->path;
    }
    return fontPaths_.emplace(name, path).first->second;
}

TTF_Font* Painter::OpenFont(std::string_view requested, int size) {
    if (!ttfReady_) return nullptr;
    const std::string_view path = requested.empty() ? std::string_view(kSystemFont) : requested;
    auto it = fonts_.find(std::pair<std::string_view, int>(path, size));
    if (it == fonts_.end()) {
        const std::string file(path);
        TTF_Font* f = TTF_OpenFont(file.c_str(), size);
        if (!f && unopenedFonts_.insert(file).second)
            engine::LogWarning("Font " + file + " cannot be opened: " + TTF_GetError());
        it = fonts_.emplace(std::make_pair(file, size), f).first;
    }
    // A font resource that cannot be read falls back to the default font.
    if (!it->second && !requested.empty()) return OpenFont("", size);
    return it->second;
}

SDL_Texture* Painter::RenderWrapped(TTF_Font* font, const std::string& text, int wrap, int align,
                                    int& w, int& h) {
    TTF_SetFontWrappedAlign(font, align);
    // Text is rendered white and coloured by the tint when drawn, so one texture serves every
    // colour. A wrap of 0 breaks lines only at newlines.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(std::max(wrap, 0)));
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const Painter::CachedText* Painter::RenderText(std::string_view text, const TextStyle& style,
                                               const SDL_FRect& box) {
    // Laid out in layout pixels, rendered in drawable ones.
    const float k = pixelScale_;
    int wrap = style.wrap ? std::max(1, static_cast<int>(box.w * k)) : 0;
    int fitHeight = style.bestFit ? static_cast<int>(box.h * k) : 0;
    int align = static_cast<int>(style.alignment) % 3;
    int size = std::clamp(static_cast<int>(std::lround(style.size * k)), 1, 400);
    // Built in a string kept for the purpose: a text drawn again costs no allocation.
    std::string& key = textKey_;
    char numbers[64];
    const int n = std::snprintf(numbers, sizeof numbers, "\x1f%d\x1f%d\x1f%d\x1f%d\x1f", size, wrap,
                                fitHeight, align);
    key.assign(style.fontPath);
    key.append(numbers, static_cast<size_t>(std::max(0, n)));
    key.append(text);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // The text up to an embedded zero is what a C string shows.
    std::string& str = plainText_;
    str.assign(text.substr(0, text.find('\0')));
    CachedText entry;
    entry.lastUsed = frame_;
    int ttfAlign = align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                   : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                : TTF_WRAPPED_ALIGN_RIGHT;
    for (;;) {
        TTF_Font* font = OpenFont(style.fontPath, size);
        if (!font) return nullptr;
        int w = 0, h = 0;
        SDL_Texture* t = RenderWrapped(font, str, wrap, ttfAlign, w, h);
        bool fits = !style.bestFit || (w <= box.w * k + 0.5f && h <= box.h * k + 0.5f);
        if (fits || size <= 6 || !t) {
            entry.texture = t;
            entry.width = w;
            entry.height = h;
            break;
        }
        SDL_DestroyTexture(t);
        size = std::max(6, size * 9 / 10);
    }
    if (!spareTexts_.empty()) {
        auto node = std::move(spareTexts_.back());
        spareTexts_.pop_back();
        node.key().assign(key);
        node.mapped() = entry;
        return &texts_.insert(std::move(node)).position->second;
    }
    return &texts_.emplace(key, entry).first->second;
}

// Measures by rendering, in drawable pixels and not layout units. The texture stays in the cache,
// so drawing the same text afterwards costs no second rendering.
SDL_Point Painter::TextPixels(std::string_view text, const TextStyle& style, const SDL_FRect& box) {
    if (text.empty() || text[0] == '\0') return {0, 0};
    const CachedText* t = RenderText(text, style, box);
    if (!t || !t->texture) return {0, 0};
    return {t->width, t->height};
}

bool Painter::TextPlacement(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                            SDL_Texture*& texture, SDL_FRect& dst) {
    texture = nullptr;
    if (text.empty() || text[0] == '\0') return false;
    const CachedText* t = RenderText(text, style, box);
    if (!t || !t->texture) return false;
    const float tw = static_cast<float>(t->width) / pixelScale_;
    const float th = static_cast<float>(t->height) / pixelScale_;
    int idx = static_cast<int>(style.alignment);
    // The alignment counts along rows of three: 5 gives h = 2 and v = 1, right and middle.
    int h = idx % 3, v = idx / 3;
    // A centred text wider than its box sticks out equally on both sides, as the offset goes
    // negative.
    float x = h == 0 ? box.x : h == 1 ? box.x + (box.w - tw) * 0.5f : box.x + box.w - tw;
    float y = v == 0 ? box.y : v == 1 ? box.y + (box.h - th) * 0.5f : box.y + box.h - th;
    // Whole drawable pixels, so the glyphs land on the screen's own grid.
    dst = {std::round(x * pixelScale_) / pixelScale_, std::round(y * pixelScale_) / pixelScale_, tw,
           th};
    texture = t->texture;
    return true;
}

bool Painter::Text(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                   engine::Color c) {
    if (text.empty() || text[0] == '\0') return true;
    SDL_Color s = ToSdl(c);
    if (s.a == 0) return true;
    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    if (!TextPlacement(text, style, box, texture, dst))
        return RenderText(text, style, box) != nullptr;
    // Two pixels of slack: a glyph's descent and rounding. A text that may run on sideways
    // (no wrapping) is only checked in height.
    constexpr float kSlack = 2;
    if (box.w > 0 && box.h > 0 &&
        (dst.h > box.h + kSlack || (style.wrap && dst.w > box.w + kSlack)) &&
        overflowing_.size() < 32)
        overflowing_.emplace_back(text.substr(0, 60));
    Texture(texture, nullptr, dst, c);
    return true;
}

}  // namespace frontend
