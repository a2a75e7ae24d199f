/*
 * Carries a button press through an immediate-mode pass: it waits as pending, BeginPass makes it
 * active, the first button drawn with its label takes it, and EndPass drops it if unclaimed and
 * keeps the drawn controls for PressAt to search.
 */
#include "engine/Gui.h"

#include "engine/ReplayRecorder.h"

namespace engine {

bool Gui::Button(Rect rect, std::string_view label) {
    current_.push_back({rect, std::string(label), true});
    // An empty string means no press, so a button with an empty label does not report one.
    if (!activePress_.empty() && activePress_ == label) {
        activePress_.clear();  // one press reaches one button
        return true;
    }
    return false;
}

void Gui::Label(Rect rect, std::string_view text) {
    current_.push_back({rect, std::string(text), false});
}

void Gui::Press(std::string label) {
    if (recorder && recorder->Wants()) recorder->Add({.kind = ReplayKind::GuiPress, .text = label});
    pendingPress_ = std::move(label);
}

void Gui::PressAt(Vec2 p) {
    if (recorder && recorder->Wants())
        recorder->Add({.kind = ReplayKind::GuiPressAt, .a = p.x, .b = p.y});
    // Searched backwards, so the button drawn last wins where two overlap.
    for (auto it = last_.rbegin(); it != last_.rend(); ++it)
        if (it->isButton && it->rect.Contains(p)) {
            pendingPress_ = it->label;
            return;
        }
}

bool Gui::LastPassHasButton(std::string_view label) const {
    for (auto& c : last_)
        if (c.isButton && c.label == label) return true;
    return false;
}

void Gui::BeginPass() {
    current_.clear();
    activePress_ = std::move(pendingPress_);
    pendingPress_.clear();
}

void Gui::EndPass() {
    last_ = std::move(current_);
    current_.clear();
    activePress_.clear();
}

}  // namespace engine
