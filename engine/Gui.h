#pragma once
// The immediate-mode GUI pass: components draw buttons and labels at screen rectangles in OnGUI.
// A press reaches the game in the pass after it was made (by the window's mouse or the runner's
// `gui press LABEL`).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class ReplayRecorder;

class Gui {
public:
    struct Control {
        Rect rect;
        std::string label;
        bool isButton;
    };
    // Inside OnGUI: draws a button, true when it was pressed.
    bool Button(Rect rect, std::string_view label);
    void Label(Rect rect, std::string_view text);

    void Press(std::string label);
    void PressAt(Vec2 screenPoint);
    // Set by the runtime while a recording runs: presses from outside are noted.
    ReplayRecorder* recorder = nullptr;
    // Controls drawn in the last complete pass.
    const std::vector<Control>& lastPass() const { return last_; }
    bool LastPassHasButton(std::string_view label) const;

    void BeginPass();
    void EndPass();

private:
    std::vector<Control> current_, last_;
    std::string pendingPress_, activePress_;
};

}  // namespace engine
