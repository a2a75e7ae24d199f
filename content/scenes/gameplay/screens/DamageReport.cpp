/*
 * Writes the load's result on an end screen each time it is enabled. OnEnable shows the points
 * kept, then takes Pay from FullPay to get the coins lost.
 */
#include "content/scenes/gameplay/screens/DamageReport.h"

#include <string>

#include "engine/SafeRefs.h"
#include "game/gameplay/damage/CargoReward.h"

namespace content {

namespace {
constexpr int kWholeLoadPay = 200;
constexpr engine::Color kLossColour{1, 0.62f, 0.5f, 1};
constexpr engine::Color kWholeColour{0.45f, 0.9f, 0.5f, 1};
}  // namespace

int DamageReport::FullPay() const {
    auto* c = controller.get();
    if (!c) return 0;
    // Only an accepted job sets the controller's job coins.
    return c->coins > 0 ? c->coins : kWholeLoadPay;
}

int DamageReport::Pay() const {
    auto* points = integrity.get();
    auto* c = controller.get();
    // Falling back to the full pay makes the loss 0 when nothing can be worked out.
    if (!points || !c) return FullPay();
    const auto reward = game::CargoRewardFor(points->kept(), points->max());
    if (!reward) return FullPay();
    // Without job coins the loss is measured from kWholeLoadPay: a reward of 150 coins shows a
    // cost of 50.
    return c->coins > 0 ? game::ScaledJobPay(c->coins, *reward) : reward->coins;
}

void DamageReport::OnEnable() {
    auto* points = integrity.get();
    // With no points to measure, both lines are blanked so no earlier text stays.
    if (!points || points->max() <= 0) {
        engine::SetText(kept, "");
        engine::SetText(cost, "");
        return;
    }
    engine::SetText(kept, "Load kept " + std::to_string(points->kept()) + " / " +
                              std::to_string(points->max()));
    const int lost = FullPay() - Pay();
    engine::SetText(
        cost, lost > 0 ? "Damage cost " + std::to_string(lost) + " coins" : "No damage: full pay");
    // A loss reads as a warning, a whole load as good news.
    if (auto* text = cost.get()) text->color = lost > 0 ? kLossColour : kWholeColour;
}

}  // namespace content
