#pragma once
// A label showing a slider's value between a prefix and a postfix, written when the label is
// enabled (later changes show the next time it is enabled).
#include <string>

#include "engine/Runtime.h"

namespace game {

class SliderValueText : public engine::Component {
public:
    std::string Prefix;
    std::string Postfix;
    engine::Ref<engine::Slider> SliderValue;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Text> T;
};

}  // namespace game
