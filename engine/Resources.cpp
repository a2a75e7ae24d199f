/*
 * Finds named assets under a root folder and hands them out as shared objects or as parsed
 * content. Each lookup by name goes through SafeName and needs a root set. Pictures, sounds and
 * fonts pass through a cache first, then a list of names already reported missing, and only then
 * reach the disk; settings and text are read afresh on each call. For pictures and sounds just the
 * header facts are kept (size, rate, length) with the path, not the pixels or samples. Objects
 * made in code go into the same caches, so later loads find them.
 */
#include "engine/Resources.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

static std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes a failed file check read as "not a file" instead of throwing.
    // An empty file still gives an empty string, not nullopt.
    if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Names are looked up inside the assets folder only.
static bool SafeName(const std::string& name) {
    // A single slash inside is allowed, so "ui/button" reaches a subfolder, while ".." is refused
    // anywhere, even in "a..b".
    return !name.empty() && name.find("..") == std::string::npos && name[0] != '/' &&
           name.find('\\') == std::string::npos;
}

std::optional<nlohmann::json> Resources::LoadSettings(const std::string& name) {
    if (!SafeName(name) || root_.empty()) return std::nullopt;
    auto text = ReadFile(root_ + "/settings/" + name + ".json");
    if (!text) {
        LogDebug("Settings asset " + name + " not found");
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // next.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        LogError("Settings asset " + name + " is not valid JSON; using defaults");
        return std::nullopt;
    }
    return j;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    if (!SafeName(name) || root_.empty()) return std::nullopt;
    // The bare name goes first, so a caller may give the extension itself; "credits" then tries
    // credits.txt, credits.xml and credits.json.
    for (const char* ext : {"", ".txt", ".xml", ".json"})
        if (auto t = ReadFile(root_ + "/text/" + name + ext)) return t;
    LogDebug("Text asset " + name + " not found");
    return std::nullopt;
}

// A missing picture, sound or font is asked for again every frame it would be drawn: it is
// looked for once and reported once, as a warning a content maker will see.
bool Resources::Missing(std::string_view kind, const std::string& name) const {
    return missing_.count(std::string(kind) + ":" + name) != 0;
}

// Returning nullptr_t lets a loader of any pointer type report and return in one statement.
std::nullptr_t Resources::ReportMissing(std::string_view kind, const std::string& name,
                                        const std::string& line) {
    // The kind is part of the key, so a missing "sprite:horn" does not hide a clip named "horn".
    missing_.insert(std::string(kind) + ":" + name);
    LogWarning(line);
    return nullptr;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& name) {
    // The cache comes before the name and root checks, so a sprite from MakeSprite is found even
    // with no root set.
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (!SafeName(name) || root_.empty() || Missing("sprite", name)) return nullptr;
    std::string path = root_ + "/sprites/" + name + ".png";
    auto data = ReadFile(path);
    // 24 bytes reach just past the height: 8 of signature, 8 of chunk length and type, then 4 each
    // for width and height.
    if (!data || data->size() < 24 || data->compare(1, 3, "PNG") != 0) {
        return ReportMissing("sprite", name, "Sprite " + name + " not found at " + path);
    }
    auto be32 = [&](size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(data->data() + at);
        return static_cast<int>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) |
                                (uint32_t{p[2]} << 8) | uint32_t{p[3]});
    };
    auto s = std::make_shared<Sprite>(Sprite{name, path, be32(16), be32(20)});
    sprites_[name] = s;
    return s;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (!SafeName(name) || root_.empty() || Missing("clip", name)) return nullptr;
    std::string path = root_ + "/audio/" + name + ".wav";
    auto data = ReadFile(path);
    if (!data || data->size() < 12 || data->compare(0, 4, "RIFF") != 0 ||
        data->compare(8, 4, "WAVE") != 0) {
        return ReportMissing("clip", name, "Audio clip " + name + " not found at " + path);
    }
    // WAV numbers are little-endian, so the loop starts at the highest byte: 44 AC 00 00 in hex
    // reads as 44100.
    auto le = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>((*data)[at + static_cast<size_t>(i)]);
        return v;
    };
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = path;
    uint32_t byteRate = 0, dataSize = 0;
    for (size_t p = 12; p + 8 <= data->size();) {
        std::string id = data->substr(p, 4);
        uint32_t size = le(p + 4, 4);
        if (id == "fmt " && p + 24 <= data->size()) {
            clip->channels = static_cast<int>(le(p + 10, 2));
            clip->frequency = static_cast<int>(le(p + 12, 4));
            byteRate = le(p + 16, 4);
        } else if (id == "data") {
            dataSize = size;
        }
        // This must come before the step: 8 + size is a 32-bit sum, and a huge size could wrap it
        // to zero and leave the walk in place forever.
        if (size > data->size()) break;
        // Chunks are padded to an even length: a size of 5 moves on 8 + 5 + 1 = 14 bytes.
        p += 8 + size + (size & 1);
    }
    // No sound card plays more than a few hundred thousand samples a second: a rate above that
    // (or one that reads negative as an int) is a broken header, not a clip.
    constexpr uint32_t kMaxSampleRate = 768000;
    if (static_cast<uint32_t>(clip->frequency) > kMaxSampleRate || byteRate > kMaxSampleRate * 32)
        return ReportMissing(
            "clip", name,
            "Audio clip " + name + " at " + path + " has an impossible sample rate; not found");
    // 176400 data bytes at 88200 bytes a second give 2 seconds; with no byte rate read, the length
    // is 0.
    clip->length = byteRate ? static_cast<float>(dataSize) / static_cast<float>(byteRate) : 0;
    clips_[name] = clip;
    return clip;
}

std::shared_ptr<Font> Resources::LoadFont(const std::string& name) {
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
    if (!SafeName(name) || root_.empty() || Missing("font", name)) return nullptr;
    std::string path = root_ + "/fonts/" + name + ".ttf";
    std::error_code ec;
    // Only the file's presence is checked; its contents are not read here.
    if (!fs::is_regular_file(path, ec)) {
        return ReportMissing("font", name, "Font " + name + " not found at " + path);
    }
    auto f = std::make_shared<Font>(Font{name, path});
    fonts_[name] = f;
    return f;
}

std::shared_ptr<Font> Resources::FindOptionalFont(const std::string& name) {
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
    std::error_code ec;
    // Checking the file before LoadFont keeps an absent font from being warned about or listed as
    // missing.
    if (!SafeName(name) || root_.empty() ||
        !fs::is_regular_file(root_ + "/fonts/" + name + ".ttf", ec))
        return nullptr;
    return LoadFont(name);
}

std::shared_ptr<Sprite> Resources::MakeSprite(const std::string& name, int w, int h) {
    auto s = std::make_shared<Sprite>(Sprite{name, "", w, h});
    // Replaces a cached sprite of that name; holders of the old one keep it.
    sprites_[name] = s;
    return s;
}

std::shared_ptr<AudioClip> Resources::MakeAudioClip(const std::string& name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    clips_[name] = c;
    return c;
}

}  // namespace engine
