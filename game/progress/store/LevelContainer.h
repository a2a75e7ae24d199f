#pragma once
// A level list file: the levels in order, as XML. No game flow reads it; level tools do.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/store/Level.h"

namespace game {

struct LevelContainer {
    std::vector<Level> Levels;

    // Replaces the file at `path`; false (logged) when it cannot be written.
    bool Save(const std::string& path) const;
    // Nothing when the file cannot be read, is not well-formed or holds a value that is not of
    // its type (each logged as an error), or when its root is not a level container.
    static std::optional<LevelContainer> Load(const std::string& path);
    static std::optional<LevelContainer> LoadFromText(std::string_view text);

    // The document text that Save writes.
    std::string ToXml() const;
};

}  // namespace game
