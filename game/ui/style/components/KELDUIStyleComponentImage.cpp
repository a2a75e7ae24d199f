/*
 * Both constructors fix the record's kind to Image; only the named one replaces the transparent
 * base tint with white.
 */
#include "game/ui/style/components/KELDUIStyleComponentImage.h"

namespace game {

KELDUIStyleComponentImage::KELDUIStyleComponentImage()
    : KELDUIStyleComponentGraphic(UIComponentType::Image) {}

KELDUIStyleComponentImage::KELDUIStyleComponentImage(std::string name)
    : KELDUIStyleComponentGraphic(UIComponentType::Image, std::move(name)) {
    color = {1, 1, 1, 1};
}

}  // namespace game
