#pragma once
// The vehicle panel: picks the vehicle the mission spawns and sells vehicles 1 and 2 for
// mission coins.
#include <vector>

#include "engine/Runtime.h"

namespace game {

class BusSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> BlackOut;
    engine::Ref<engine::GameObject> EnvSelection;  // the environment panel
    engine::Ref<engine::Text> TotalCoins;
    engine::Ref<engine::GameObject> LoadingSpin;  // the spinner object
    int totalCoinsCount = 0;
    // Child 0 of each is the lock overlay of purchasable vehicle 1 and 2.
    engine::Ref<engine::GameObject> LockBus1;
    engine::Ref<engine::GameObject> LockBus2;
    std::vector<engine::Ref<engine::GameObject>> images;  // preview per vehicle
    std::vector<engine::Ref<engine::GameObject>> Buss;    // button per vehicle, with an image
    engine::Ref<engine::GameObject> GameSounds;
    static int& BIKEIndex();

    void Start() override;

    void SelectBusNum(int n);
    void SelectBus();
    void PlayClick();
    void PurchaseBus1(int price);
    void PurchaseBus2(int price);
    void Close();

    const engine::OperationTable* Operations() const override;

private:
    void Refresh();
    void Purchase(const engine::Ref<engine::GameObject>& lock, std::string_view key, int price);
};

}  // namespace game
