#pragma once
// The style of a drop-down, with the options it lists.
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "game/ui/style/selectables/KELDUIStyleComponentSelectable.h"

namespace game {

// One option of a drop-down: a text and an optional sprite.
struct KELDUIDropDownOption {
    std::string text;
    std::shared_ptr<engine::Sprite> image;
};

class KELDUIStyleComponentDropDown : public KELDUIStyleComponentSelectable {
public:
    explicit KELDUIStyleComponentDropDown(std::string name = "New Style");
    bool Value_sync = true;
    bool optionsList_sync = true;      // kept, not consulted: the options are always replaced
    bool optionsList_Foldout = false;  // editor display state
    std::vector<KELDUIDropDownOption> optionsList{
        {"Option A", nullptr}, {"Option B", nullptr}, {"Option C", nullptr}};
    int value = 0;  // the selected option
};

}  // namespace game
