#pragma once
// A row of swatches: each child's button paints `Wall` with the child's image colour and shows
// the child's name in `Name`.
#include "engine/Runtime.h"

namespace game {

class ColorPick : public engine::Component {
public:
    engine::Ref<engine::Image> Wall;
    engine::Ref<engine::Text> Name;

    void Start() override;
    void ColorSelected(int index);
    void ColorSelected();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
