#pragma once
// Null-safe shorthands for the scene references the gameplay zones hold: an editor reference
// may be unset, or its object may already be gone, and either way the step just does nothing.
#include <string>

#include "engine/Runtime.h"
#include "engine/SafeRefs.h"

namespace game::gameplay {

using engine::SetActive;
using engine::SetText;

template <class T>
bool ValidIndex(const T& array, int index) {
    return index >= 0 && static_cast<size_t>(index) < array.size();
}

}  // namespace game::gameplay
