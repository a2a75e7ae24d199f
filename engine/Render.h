#pragma once
// The render-settings model: lights, fog, ambient colour, materials, quality levels, cameras and
// the screen. No pixels here; the front end draws from these.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::White();
    std::map<std::string, float> floats;
    std::map<std::string, std::shared_ptr<Sprite>> textures;
    float GetFloat(const std::string& n) const;
    void SetFloat(const std::string& n, float v) { floats[n] = v; }
    bool HasProperty(const std::string& n) const;
    std::shared_ptr<Sprite> GetTexture(const std::string& n) const;
    void SetTexture(const std::string& n, std::shared_ptr<Sprite> t) { textures[n] = std::move(t); }
    std::shared_ptr<Sprite> mainTexture() const { return GetTexture("_MainTex"); }
};

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    Color fogColor = Color::Gray();
    Color ambientSkyColor{0.2f, 0.2f, 0.2f, 1};
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    std::shared_ptr<Material> skybox;
};

// What a quality level does (docs/quality.md): the window's frame-rate cap (0: the display's
// refresh), the world's level of detail, whether scaled pictures are smoothed, and the most
// road traffic it drives (0 off, 1 light, 2 normal).
struct QualityLevel {
    int frameRateCap = 60;
    int worldDetail = 2;
    bool smoothing = true;
    int traffic = 2;
};

struct QualitySettings {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    std::vector<QualityLevel> levels{{30, 0, false, 1}, {60, 1, false, 2}, {60, 2, true, 2},
                                     {60, 3, true, 2},  {120, 4, true, 2}, {0, 5, true, 2}};
    int level = 2;
    int vSyncCount = 1;
    int GetQualityLevel() const { return level; }
    // Levels outside the list are ignored. Smoothing costs every cached picture, so it only
    // changes with the expensive changes.
    void SetQualityLevel(int l, bool applyExpensiveChanges = true) {
        if (l < 0 || l >= static_cast<int>(names.size())) return;
        level = l;
        if (applyExpensiveChanges) smoothingInEffect = current().smoothing;
    }
    QualityLevel current() const {
        return level >= 0 && level < static_cast<int>(levels.size())
                   ? levels[static_cast<size_t>(level)]
                   : QualityLevel{};
    }
    int frameRateCap() const { return current().frameRateCap; }
    int worldDetail() const { return current().worldDetail; }
    int trafficCap() const { return current().traffic; }
    bool smoothingInEffect = true;  // what the window draws with
};

struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96;
};

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    float intensity = 1.0f;
    float range = 10.0f;
    Color color = Color::White();
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Rect rect{0, 0, 1, 1};  // viewport, normalised
    static Camera* main();  // the first enabled camera tagged "MainCamera"
};

class Renderer : public Component {
public:
    std::shared_ptr<Material> material;
    bool visible = true;
};

class MeshRenderer : public Renderer {
public:
    std::string mesh = "cube";  // what the front end draws
    Color color = Color::White();
};

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
};

// A 3D text mesh in the world.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    int fontSize = 0;
    float characterSize = 1.0f;
};

}  // namespace engine
