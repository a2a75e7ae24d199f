/*
 * Draws the fuel gauge and the item buttons from RigSupplies by two routes. Its change event runs
 * Refresh, which updates buttons and counts as well as fuel, while LateUpdate polls the fuel
 * alone. Both meet in ShowFuel, which compares with the values last shown before it writes.
 */
#include "game/gameplay/supplies/SuppliesHud.h"

#include <cmath>

#include "engine/SafeRefs.h"
#include "game/gameplay/supplies/RigSupplies.h"

namespace game {

namespace {
constexpr engine::Color kFuelOk{0.35f, 0.85f, 0.4f, 1};
constexpr engine::Color kFuelLow{0.95f, 0.3f, 0.22f, 1};
}  // namespace

void SuppliesHud::Start() {
    if (!supplies) supplies = runtime().FindObjectOfType<RigSupplies>();
    if (auto* s = supplies.get()) {
        engine::Ref<SuppliesHud> self = this;
        listener_ = s->OnChanged().AddListener([self] {
            if (auto* h = self.get()) h->Refresh();
        });
    }
    Refresh();
}

void SuppliesHud::OnDestroy() {
    if (auto* s = supplies.get()) s->OnChanged().RemoveListener(listener_);
}

void SuppliesHud::LateUpdate() {
    ShowFuel();
}

void SuppliesHud::ShowFuel() {
    auto* s = supplies.get();
    const float share = s ? s->fuelFraction() : 0.0f;
    // The shown values start at -1, outside the normal range, so even an empty tank is drawn the
    // first time.
    if (std::fabs(share - shownShare_) >= 0.001f) {
        shownShare_ = share;
        if (auto* fill = fuelFill.get()) {
            fill->set_fillAmount(share);
            fill->color = share < lowShare ? kFuelLow : kFuelOk;
        }
    }
    // Rounding up keeps the text from reading 0 while fuel remains: 0.2 litres shows as 1 L.
    const int litres = s ? static_cast<int>(std::ceil(std::max(0.0f, s->fuel()))) : 0;
    if (litres != shownLitres_) {
        shownLitres_ = litres;
        engine::SetText(fuelText, std::to_string(litres) + " L");
    }
}

void SuppliesHud::Refresh() {
    ShowFuel();
    auto* s = supplies.get();
    const int nitro = s ? s->nitroCount() : 0;
    const int cans = s ? s->fuelCanCount() : 0;
    engine::SetActive(nitroButton, nitro > 0);
    engine::SetText(nitroCount, std::to_string(nitro));
    engine::SetActive(fuelCanButton, cans > 0);
    engine::SetText(fuelCanCount, std::to_string(cans));
}

}  // namespace game
