#pragma once
// Shows the wallet's coin and diamond totals in any screen.
#include "engine/Runtime.h"

namespace game {

enum class UpdateType : int { Start = 0, Update = 1, OnEnable = 2 };

class CoinsDiamondsDisplayCount : public engine::Component {
public:
    engine::Ref<engine::Text> CoinsCountDisplay;
    engine::Ref<engine::Text> DiamondsCountDisplay;
    UpdateType updateType = UpdateType::Update;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void Refresh();
};

}  // namespace game
