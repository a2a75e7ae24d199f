#pragma once
// The debug overlay: a formation-switch panel drawn in the immediate-mode GUI pass.
#include <array>
#include <string>

#include "engine/Runtime.h"

namespace game {

// Nine numbered formations; pressing one makes it the chosen one.
class FormationSwitchPanel {
public:
    static constexpr int kEntries = 9;
    void Init();
    void Draw(engine::Gui& gui);
    int selected() const { return selected_; }
    const std::string& label(int i) const { return labels_.at(static_cast<size_t>(i)); }

private:
    std::array<std::string, kEntries> labels_;
    int selected_ = 0;
};

class GUIController : public engine::Component {
public:
    FormationSwitchPanel formationHandler;

    void Start() override;
    void OnGUI() override;
};

}  // namespace game
