#pragma once
// The icon font's metadata: every icon by name with its code point, label and styles, read from
// the text resource "FontAwesome/metadata/icons" once per process and kept in document order.
#include <string>
#include <vector>

#include "game/tools/FontAwesomeIcon.h"

namespace game {

class FontAwesomeDAL {
public:
    static constexpr const char* kResourceName = "FontAwesome/metadata/icons";

    // The process's instance, made on first use.
    static FontAwesomeDAL& GetInstance();

    // The icons of style `styleName` (any style when empty) whose lower-cased label or name
    // contains the lower-cased `searchString` (all when empty), once per matching style, in
    // document order. Empty, with an error line, when the metadata is missing or broken.
    std::vector<FontAwesomeIcon> GetIcons(const std::string& styleName,
                                          const std::string& searchString);

private:
    struct Entry {
        std::string name, unicode, label;
        std::string lowerName, lowerLabel;
        std::vector<std::string> styles;
    };
    void Load();

    bool loaded_ = false;
    std::vector<Entry> entries_;
};

}  // namespace game
