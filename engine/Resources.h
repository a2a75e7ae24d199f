#pragma once
// Built-in resources by name from the assets folder: settings assets (JSON), text assets,
// sprites (PNG), audio clips (WAV) and fonts (TTF). A missing resource is absent (nullptr or
// nullopt) with a warning line, never an exception.
//
// Layout: <root>/settings/NAME.json, <root>/text/NAME(.txt|.xml|.json), <root>/sprites/NAME.png,
// <root>/audio/NAME.wav, <root>/fonts/NAME.ttf.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

// Only the forward declaration: the full JSON header is large, and most files that see this one
// never read a settings asset. Those that do include <nlohmann/json.hpp> themselves.
#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Sprite {
    std::string name;
    std::string path;
    int width = 0;
    int height = 0;
};

struct AudioClip {
    std::string name;
    std::string path;
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
};

struct Font {
    std::string name;
    std::string path;
};

class Resources {
public:
    void SetRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }

    std::optional<nlohmann::json> LoadSettings(const std::string& name);
    std::optional<std::string> LoadText(const std::string& name);
    std::shared_ptr<Sprite> LoadSprite(const std::string& name);
    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name);
    std::shared_ptr<Font> LoadFont(const std::string& name);
    // The same for a font that may be left out (an override of the system's): absent is quiet.
    std::shared_ptr<Font> FindOptionalFont(const std::string& name);
    // Sprites and clips made in code (tests, generated content).
    std::shared_ptr<Sprite> MakeSprite(const std::string& name, int w, int h);
    std::shared_ptr<AudioClip> MakeAudioClip(const std::string& name, float length);

private:
    bool Missing(std::string_view kind, const std::string& name) const;
    std::nullptr_t ReportMissing(std::string_view kind, const std::string& name,
                                 const std::string& line);
    std::set<std::string> missing_;
    std::string root_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
};

}  // namespace engine
