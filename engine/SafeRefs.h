#pragma once
// Null-safe steps on the references components hold: an editor reference may be unset, or its
// object may already be gone, and either way the step just does nothing.
#include <concepts>
#include <string>
#include <utility>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Ui.h"

namespace engine {

inline void SetActive(const Ref<GameObject>& o, bool active) {
    if (auto* g = o.get()) g->SetActive(active);
}

// A component's object, shown or hidden through a reference to the component.
template <class C>
requires std::derived_from<C, Component>
void SetActive(const Ref<C>& c, bool active) {
    if (auto* x = c.get()) x->gameObject().SetActive(active);
}

// Whether the referenced object is there and switched on itself (whatever its parents are).
inline bool IsShown(const Ref<GameObject>& o) {
    auto* g = o.get();
    return g && g->activeSelf();
}

inline void SetText(const Ref<Text>& t, std::string text) {
    if (auto* x = t.get()) x->text = std::move(text);
}

}  // namespace engine
