#pragma once
// A single live component of type T per process, found or made on first use and kept across
// scene loads. A class deriving from it destroys any later copy of itself.
#include "engine/Runtime.h"

namespace game {

namespace detail {
template <class T>
struct SingletonSlot {
    engine::Ref<T> instance;
};
}  // namespace detail

// The lookup alone, also for a component class that cannot derive from the base (a kit's).
template <class T>
T* SingleInstance() {
    auto& rt = engine::RT();
    auto& slot = rt.State<detail::SingletonSlot<T>>().instance;
    if (auto* t = slot.get()) return t;
    T* found = rt.FindObjectOfType<T>(true);
    if (!found) {
        auto* o = rt.CreateObject(engine::InternTypeName(typeid(T)));
        rt.DontDestroyOnLoad(o);
        found = o->template AddComponent<T>();
    }
    slot = found;
    return found;
}

template <class T>
class GenericSingletonClass : public engine::Component {
public:
    static T* Instance() { return SingleInstance<T>(); }

    void Awake() override {
        auto& slot = runtime().template State<detail::SingletonSlot<T>>().instance;
        T* self = static_cast<T*>(this);
        if (slot && slot.get() != self) {
            runtime().Destroy(&gameObject());
            return;
        }
        slot = self;
        runtime().DontDestroyOnLoad(&gameObject());
    }
};

}  // namespace game
