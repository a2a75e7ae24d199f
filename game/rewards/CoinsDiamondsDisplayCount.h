#pragma once
// Shows the wallet's coin and diamond totals in any screen.
#include "engine/Runtime.h"

namespace game {

// Start: once, before the first frame. Update: whenever the wallet changes, while enabled (the
// wallet announces every change, so the label needs no reading every frame). OnEnable: each
// time the display is enabled.
enum class UpdateType : int { Start = 0, Update = 1, OnEnable = 2 };

class CoinsDiamondsDisplayCount : public engine::Component {
public:
    engine::Ref<engine::Text> CoinsCountDisplay;
    engine::Ref<engine::Text> DiamondsCountDisplay;
    UpdateType updateType = UpdateType::Update;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    int listener_ = 0;
};

}  // namespace game
