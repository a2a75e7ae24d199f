/*
 * Passes the RectTransform kind and the given name up to the base record.
 */
#include "game/ui/style/components/KELDUIStyleComponentRectTransform.h"

namespace game {

KELDUIStyleComponentRectTransform::KELDUIStyleComponentRectTransform(std::string name)
    : KELDUIStyleComponent(UIComponentType::RectTransform, std::move(name)) {}

}  // namespace game
