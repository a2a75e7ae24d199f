#pragma once
// The environment panel: picks an environment and sells environment 1 for mission coins.
#include <string>

#include "engine/Runtime.h"

namespace game {

class EnvSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> busSelection;  // the vehicle panel
    engine::Ref<engine::GameObject> LoadingSpin;
    engine::Ref<engine::GameObject> BlackOut;
    int totalCoinsCount = 0;
    engine::Ref<engine::Text> TotalCoins;
    engine::Ref<engine::GameObject> LockEnv1;  // child 0 is the lock overlay of environment 1
    static std::string& levelName();

    void Start() override;

    void SelectEnvNum(int n);
    // `button` is the pressed environment button; its child 0 is its lock overlay.
    void SelectEnv(engine::GameObject* button);
    void PurchaseEnv1(int price);
    void Close();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
