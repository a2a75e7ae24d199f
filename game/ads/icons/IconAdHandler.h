#pragma once
// The cross-promotion overlay: downloads the configuration's icons one after the other, shows
// each for `DelayPerAd` seconds and opens the store page of the icon on screen when pressed.
#include "engine/Runtime.h"

namespace game {

class IconAdHandler : public engine::Component {
public:
    engine::Ref<engine::Image> icon;

    void Start() override;
    void IconAdDidPressed();
    int shownIndex() const { return currentshowingiconindex; }

    const engine::OperationTable* Operations() const override;

private:
    engine::Routine Rotate();
    int currentindex = 0;
    float DelayPerAd = 5;
    int currentshowingiconindex = -1;
};

}  // namespace game
