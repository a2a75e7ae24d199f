#pragma once
// Null-safe shorthands for the scene references the gameplay zones hold: an editor reference
// may be unset, or its object may already be gone, and either way the step just does nothing.
#include <string>

#include "engine/Runtime.h"

namespace game::gameplay {

inline void SetActive(const engine::Ref<engine::GameObject>& o, bool value) {
    if (auto* g = o.get()) g->SetActive(value);
}

inline void SetText(const engine::Ref<engine::Text>& t, std::string value) {
    if (auto* x = t.get()) x->text = std::move(value);
}

template <class T>
bool ValidIndex(const T& array, int index) {
    return index >= 0 && static_cast<size_t>(index) < array.size();
}

}  // namespace game::gameplay
