#pragma once
// The authoring use of the apply pass: every styled control of the loaded scenes takes the
// current style, as it would while the scene is edited, and the report says what changed. The
// scene is not saved: its builder is its saved form.
#include <map>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace game {

class KELDUIStyleEditorPass {
public:
    // What a styled control shows, property by property, as text.
    struct Control {
        std::string path;   // slash path from its root
        std::string kind;   // "Button", "Text" ...
        std::string style;  // the picked record's name, or "" when there is none
        std::map<std::string, std::string> properties;
    };
    using Snapshot = std::vector<Control>;

    // Every object carrying KELDUIStyleApply, active or not, in scene order.
    static Snapshot Take(engine::Runtime& rt);
    // Runs the apply pass on every styled control `passes` times (the first pass after a sound
    // is enabled only makes its audio source; the next one sets it), in the editor and not
    // playing, whatever the application's state was.
    static void Apply(engine::Runtime& rt, int passes = 2);
    // One line per changed property: "PATH [Kind "style"]: property: before -> after".
    static std::vector<std::string> Changes(const Snapshot& before, const Snapshot& after);
};

}  // namespace game
