#pragma once
// What the rig carries through a mission: the fuel in its tank and the Nitro Boosts and Fuel
// Cans the player holds. The mission reads and spends them here only; the tank and the nitro
// are the driven vehicle's kit components, the counts are the store items' own (ProductInfo
// keeps their keys and redraws their cells). A coupled rig takes over the fuel of the truck it
// replaces. Running dry raises the mission's out-of-fuel ending, once, while it still runs.
#include <vector>

#include "engine/Event.h"
#include "engine/Runtime.h"
#include "kits/vehicle/FuelTank.h"
#include "kits/vehicle/NitroBoost.h"

namespace game {

class GamePlayController;
struct ProductInfo;

class RigSupplies : public engine::Component {
public:
    // The catalogue items this spends.
    static constexpr int kNitroProduct = 0;
    static constexpr int kFuelCanProduct = 1;

    engine::Ref<GamePlayController> controller;  // found by type when left unset
    // Litres at the start line and the tank they go in, per level index; a level without an
    // entry starts with a full tank.
    struct LevelFuel {
        float litres = 100.0f;
        float capacity = 100.0f;
    };
    std::vector<LevelFuel> levelFuel;
    float fuelCanLitres = 40.0f;  // what one Fuel Can pours in

    // The driven vehicle's tank and nitro (absent before the mission starts or without one).
    kits::FuelTank* tank() const { return tank_.get(); }
    kits::NitroBoost* nitro() const { return nitro_.get(); }
    float fuel() const;
    float fuelFraction() const;
    int nitroCount() const;
    int fuelCanCount() const;

    // Pours a can when one is held and the tank has room; false (and nothing spent) otherwise.
    bool UseFuelCan();
    // Fires a shot when one is held and none burns; false (and nothing spent) otherwise.
    bool UseNitro();
    // The HUD buttons.
    void FuelCanClick() { UseFuelCan(); }
    void NitroClick() { UseNitro(); }
    // Fills the tank at a pump; returns what went in.
    float Refill(float litres);

    // Fuel level, counts or the nitro's state changed: the gauge and the buttons follow this.
    engine::Event<>& OnChanged() { return changed_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const engine::OperationTable* Operations() const override;

private:
    void Bind();
    void Unbind();
    void RanDry();
    ProductInfo* Item(int id) const;
    engine::Ref<kits::FuelTank> tank_;
    engine::Ref<kits::NitroBoost> nitro_;
    int tankChanged_ = 0, tankEmpty_ = 0, nitroChanged_ = 0, vehicleChanged_ = 0;
    bool filled_ = false;
    engine::KeyId fuelCanKey_ = 0, nitroKey_ = 0;
    float left_ = 0, capacity_ = 0;
    engine::Event<> changed_;
};

}  // namespace game
