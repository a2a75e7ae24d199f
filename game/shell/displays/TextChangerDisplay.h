#pragma once
// Loading-screen tips that cross-fade every few seconds, in order or at random.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/shell/loading/ZRP_UIFade.h"
#include "game/shell/displays/DisplayType.h"

namespace game {

class TextChangerDisplay : public engine::Component {
public:
    DisplayType displayType = DisplayType::Sequential;
    std::vector<std::string> texts;
    std::vector<bool> Checked;
    bool FreeBit = false;
    float DelayPerText = 5;  // seconds of scaled time
    engine::Ref<engine::Text> Display;
    engine::Ref<engine::TextMesh> DisplayTMPRO;
    engine::Ref<ZRP_UIFade> Fade;
    int HelpIndex = -1;
    bool DontAnimateIfSingle = true;

    void Start() override;
    // The change step: fade out, and a second later fade in on the next text.
    void ChangeText();
    void ShowNextText();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
