#pragma once
// Layout-rectangle operations the style pass needs, as the engines it stands in for offer them:
// sizes that keep the anchors, local positions as anchored positions, and the mirroring of a
// slider's or scroll bar's children when its direction turns.
#include "engine/Ui.h"

namespace game::rectlayout {

// Sets the width (axis 0) or height (axis 1) of the rectangle, keeping its anchors.
void SetSizeWithCurrentAnchors(engine::RectTransform& rect, int axis, float size);
// Places the rectangle so that its pivot sits at `local` (x, y) in its parent's space.
void SetLocalPosition(engine::RectTransform& rect, engine::Vec3 local);
// Direction of a slider or scroll bar, mirroring its children's layout when the direction's
// axis or sense changes (the controls' own option that includes the rectangles).
void SetDirection(engine::Slider& slider, int direction, bool includeRectLayouts);
void SetDirection(engine::Scrollbar& bar, int direction, bool includeRectLayouts);

}  // namespace game::rectlayout
