#pragma once
// The level panel with locks and stars: levels up to "lockFrom" are open and show their stars.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class TaskSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> BlackOut;
    engine::Ref<engine::GameObject> BusSelection;  // the vehicle panel
    engine::Ref<engine::Text> TotalCoins;
    int totalCoinsCount = 0;
    std::vector<engine::Ref<engine::GameObject>> Tasks;  // button per level; child 1 is its lock
    int lockFrom = 0;
    engine::Ref<engine::GameObject> LoadingSpin;
    std::vector<engine::Ref<engine::GameObject>> LevelStars;  // children are the star images
    engine::Ref<engine::GameObject> GameSounds;
    static int& BIKEIndex();

    static constexpr engine::Color kStarColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    void Start() override;

    void StarAssignment(int level);
    void SelectLevelNum(int n);
    // `button` is the pressed level button; its child 1 is its lock overlay.
    void SelectBus(engine::GameObject* button);
    void Close();

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
