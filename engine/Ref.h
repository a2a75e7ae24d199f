#pragma once
// Weak references to scene objects and components. Inspector-set fields and kept copies hold
// these: once the target is destroyed the reference tests false and get() gives nullptr.
#include <memory>

namespace engine {

class GameObject;
class Component;

namespace detail {
bool IsDestroyed(const GameObject* o);
bool IsDestroyed(const Component* c);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.get());
    }

    Ref& operator=(T* target) {
        Assign(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    T* get() const {
        if (!raw_) return nullptr;
        if (weak_.expired()) return nullptr;
        if (detail::IsDestroyed(raw_)) return nullptr;
        return raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        raw_ = nullptr;
        weak_.reset();
    }

private:
    void Assign(T* target) {
        raw_ = target;
        if (target)
            weak_ = target->weak_from_this();
        else
            weak_.reset();
    }
    T* raw_ = nullptr;
    std::weak_ptr<const void> weak_;
};

}  // namespace engine
