#pragma once
// The base of the component style records: the kind of control and the style's name.
#include <string>

#include "game/ui/style/records/UIComponentType.h"

namespace game {

class KELDUIStyleComponent {
public:
    virtual ~KELDUIStyleComponent() = default;
    UIComponentType Type;
    std::string stylename = "New Style";
    bool foldout = true;  // editor display state

protected:
    explicit KELDUIStyleComponent(UIComponentType type) : Type(type) {}
    KELDUIStyleComponent(UIComponentType type, std::string name)
        : Type(type), stylename(std::move(name)) {}
};

}  // namespace game
