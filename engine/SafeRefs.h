#pragma once
// Null-safe steps on the references components hold: an editor reference may be unset, or its
// object may already be gone, and either way the step just does nothing.
#include <string>
#include <utility>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Ui.h"

namespace engine {

inline void SetActive(const Ref<GameObject>& o, bool active) {
    if (auto* g = o.get()) g->SetActive(active);
}

inline void SetText(const Ref<Text>& t, std::string text) {
    if (auto* x = t.get()) x->text = std::move(text);
}

}  // namespace engine
