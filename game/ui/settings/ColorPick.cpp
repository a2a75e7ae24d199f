/*
 * Wires each child's button to its child index, and on a click copies the swatch's colour and name
 * to the two targets. The index is what links a button to its swatch, and it is looked up again at
 * click time, so the children must keep their order after Start.
 */
#include "game/ui/settings/ColorPick.h"

namespace game {

void ColorPick::Start() {
    engine::Transform& t = transform();
    // The listeners hold a Ref instead of a bare pointer, so a click after the component is gone
    // does nothing.
    engine::Ref<ColorPick> self(this);
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        // A child without a button gets no listener but still uses up an index.
        if (auto* b = child.GetComponent<engine::Button>())
            b->onClick.AddListener([self, i] {
                if (auto* s = self.get()) s->ColorSelected(i);
            });
        engine::LogDebug("Index i " + std::to_string(i));
    }
}

void ColorPick::ColorSelected(int index) {
    engine::LogDebug("Color Selected Index " + std::to_string(index));
    engine::Transform* child = transform().GetChild(index);
    if (!child) return;
    if (engine::Image* wall = Wall.get())
        if (auto* swatch = child->gameObject().GetComponent<engine::Image>())
            wall->color = swatch->color;
    if (engine::Text* name = Name.get()) name->text = child->gameObject().name();
}

void ColorPick::ColorSelected() {
    engine::LogDebug("Color Selected");
}

const engine::OperationTable* ColorPick::Operations() const {
    // The cast picks the overload that takes an index, as the bare name would be ambiguous.
    static const auto table = engine::OperationTable().Add(
        "ColorSelected", static_cast<void (ColorPick::*)(int)>(&ColorPick::ColorSelected));
    return &table;
}

}  // namespace game
