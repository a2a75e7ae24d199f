#pragma once
// Loading-screen tips in random order on a plain text.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/shell/loading/ZRP_UIFade.h"

namespace game {

class RandomHelp : public engine::Component {
public:
    std::vector<std::string> texts;
    std::vector<bool> Checked;
    bool FreeBit = false;
    float DelayPerText = 5;  // seconds of scaled time
    engine::Ref<engine::Text> Display;
    engine::Ref<ZRP_UIFade> Fade;
    int HelpIndex = -1;
    bool DontAnimateIfSingleObject = true;

    void Start() override;
    void ChangeText();
    void ShowNextText();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
