#pragma once
// Process-wide values of the UI style model, owned by the runtime
// (engine::RT().State<UIStyleState>()): the current style and the style database.
#include <memory>

#include "game/ui/style/records/KELDUIStyle.h"

namespace game {

class KELDUIStyleDatabase;

struct UIStyleState {
    std::shared_ptr<KELDUIStyle> current;
    std::shared_ptr<KELDUIStyleDatabase> database;
    // What the list getters read while no style is current.
    KELDUIStyle unresolved;
};

}  // namespace game
