/*
 * Both constructors replace the base record's transparent tint: white without a name, dark grey
 * (50 / 255, about 0.196) with one.
 */
#include "game/ui/style/components/KELDUIStyleComponentText.h"

namespace game {

KELDUIStyleComponentText::KELDUIStyleComponentText()
    : KELDUIStyleComponentGraphic(UIComponentType::Text) {
    color = {1, 1, 1, 1};
}

KELDUIStyleComponentText::KELDUIStyleComponentText(std::string name)
    : KELDUIStyleComponentGraphic(UIComponentType::Text, std::move(name)) {
    color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
}

}  // namespace game
