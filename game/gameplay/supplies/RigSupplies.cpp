#include "game/gameplay/supplies/RigSupplies.h"

#include "game/gameplay/GamePlayController.h"
#include "game/rewards/store/ProductInfo.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

ProductInfo* RigSupplies::Item(int id) const {
    // The counts as last read: Start reads them fresh, and using one stores it at once.
    auto& products = KELDGameplaySettings::Instance().Products;
    for (auto& p : products)
        if (p.ProductId == id) return &p;
    return nullptr;
}

float RigSupplies::fuel() const {
    auto* t = tank_.get();
    return t ? t->fuel() : 0.0f;
}

float RigSupplies::fuelFraction() const {
    auto* t = tank_.get();
    return t ? t->fraction() : 0.0f;
}

int RigSupplies::nitroCount() const {
    auto* p = Item(kNitroProduct);
    return p ? std::max(0, p->PurchasedCount) : 0;
}

int RigSupplies::fuelCanCount() const {
    auto* p = Item(kFuelCanProduct);
    return p ? std::max(0, p->PurchasedCount) : 0;
}

void RigSupplies::Awake() {
    auto& in = runtime().input();
    fuelCanKey_ = in.KeyIdOf("f");
    nitroKey_ = in.KeyIdOf("n");
}

void RigSupplies::Start() {
    if (!controller) controller = runtime().FindObjectOfType<GamePlayController>();
    // The counts as the store holds them now: a purchase on another screen may be newer.
    for (int id : {kNitroProduct, kFuelCanProduct})
        if (auto* p = Item(id)) p->RefreshPurchasedCount();
    if (auto* c = controller.get()) {
        engine::Ref<RigSupplies> self = this;
        vehicleChanged_ = c->OnPlayerVehicleChanged().AddListener([self] {
            if (auto* s = self.get()) s->Bind();
        });
    }
    Bind();
    changed_.Invoke();
}

void RigSupplies::Bind() {
    auto* c = controller.get();
    auto* vehicle = c ? c->PlayerVehicle() : nullptr;
    auto* newTank = vehicle ? vehicle->GetComponent<kits::FuelTank>() : nullptr;
    auto* newNitro = vehicle ? vehicle->GetComponent<kits::NitroBoost>() : nullptr;
    if (newTank == tank_.get() && newNitro == nitro_.get()) return;
    // The rig that replaces the truck carries on with what was in the truck's tank (the truck
    // is still there: its removal lands at the end of the frame).
    if (auto* old = tank_.get()) {
        left_ = old->fuel();
        capacity_ = old->capacity;
    }
    Unbind();
    tank_ = newTank;
    nitro_ = newNitro;
    engine::Ref<RigSupplies> self = this;
    if (auto* t = tank_.get()) {
        if (filled_) {
            t->capacity = capacity_;
            t->SetFuel(left_);
        } else {
            // The level is known once the controller has placed the vehicle.
            const int level = c ? c->Level() : 0;
            LevelFuel plan;
            if (level >= 0 && level < static_cast<int>(levelFuel.size()))
                plan = levelFuel[static_cast<size_t>(level)];
            t->capacity = plan.capacity;
            t->SetFuel(plan.litres);
            filled_ = true;
        }
        left_ = t->fuel();
        capacity_ = t->capacity;
        engine::Ref<kits::FuelTank> tank = t;
        tankChanged_ = t->OnChanged().AddListener([self, tank] {
            auto* s = self.get();
            if (!s) return;
            // Kept here too, for a truck removed at once before its rig takes over.
            if (auto* t = tank.get()) {
                s->left_ = t->fuel();
                s->capacity_ = t->capacity;
            }
            s->changed_.Invoke();
        });
        tankEmpty_ = t->OnEmpty().AddListener([self] {
            if (auto* s = self.get()) s->RanDry();
        });
    }
    if (auto* n = nitro_.get())
        nitroChanged_ = n->OnChanged().AddListener([self] {
            if (auto* s = self.get()) s->changed_.Invoke();
        });
    changed_.Invoke();
}

void RigSupplies::Unbind() {
    if (auto* t = tank_.get()) {
        t->OnChanged().RemoveListener(tankChanged_);
        t->OnEmpty().RemoveListener(tankEmpty_);
    }
    if (auto* n = nitro_.get()) n->OnChanged().RemoveListener(nitroChanged_);
    tank_ = nullptr;
    nitro_ = nullptr;
}

void RigSupplies::OnDestroy() {
    Unbind();
    if (auto* c = controller.get()) c->OnPlayerVehicleChanged().RemoveListener(vehicleChanged_);
}

void RigSupplies::RanDry() {
    auto* c = controller.get();
    // A tank that runs dry after the goal was reached, or after another ending, ends nothing.
    if (!c || c->MissionOver()) return;
    engine::LogInfo("The tank ran dry");
    c->OutOfFuel();
}

bool RigSupplies::UseFuelCan() {
    auto* t = tank_.get();
    auto* can = Item(kFuelCanProduct);
    if (!t || !can || t->fuel() >= t->capacity) return false;
    if (controller && controller->MissionOver()) return false;
    if (!can->UseOne()) return false;
    t->Refill(fuelCanLitres);
    changed_.Invoke();
    return true;
}

bool RigSupplies::UseNitro() {
    auto* n = nitro_.get();
    auto* bottle = Item(kNitroProduct);
    if (!n || !bottle || n->burning() || !n->isActiveAndEnabled()) return false;
    if (controller && controller->MissionOver()) return false;
    if (auto* t = tank_.get(); t && t->empty()) return false;
    if (!bottle->UseOne()) return false;
    n->Fire();
    changed_.Invoke();
    return true;
}

float RigSupplies::Refill(float litres) {
    auto* t = tank_.get();
    return t ? t->Refill(litres) : 0.0f;
}

void RigSupplies::Update() {
    // Not behind a pause, an ad or an end screen, which all slow time right down.
    if (runtime().time().timeScale < 0.5f) return;
    auto& in = runtime().input();
    // The items' keys work like their buttons, which show only while one is held.
    if (in.GetKeyDown(fuelCanKey_)) UseFuelCan();
    if (in.GetKeyDown(nitroKey_)) UseNitro();
}

const engine::OperationTable* RigSupplies::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("FuelCanClick", &RigSupplies::FuelCanClick)
                                  .Add("NitroClick", &RigSupplies::NitroClick);
    return &table;
}

}  // namespace game
