/*
 * Gives the selection panels null-tolerant access to child objects, object lookup for operation
 * arguments and one purchase path for unlocks paid in mission coins.
 */
#include "game/progress/selection/SelectionHelpers.h"

#include "game/progress/store/PrefKeys.h"
#include "game/progress/store/Purchase.h"

namespace game::selection {

engine::GameObject* Child(const engine::Ref<engine::GameObject>& o, int index) {
    auto* g = o.get();
    if (!g) return nullptr;
    auto* t = g->transform().GetChild(index);
    return t ? &t->gameObject() : nullptr;
}

// A missing object or child reads as inactive, which EnvSelection::SelectEnv takes as not locked.
bool ChildActive(engine::GameObject* o, int index) {
    if (!o) return false;
    auto* t = o->transform().GetChild(index);
    return t && t->gameObject().activeSelf();
}

void SetChildActive(const engine::Ref<engine::GameObject>& o, int index, bool active) {
    if (auto* c = Child(o, index)) c->SetActive(active);
}

engine::GameObject* FindObjectArg(const std::string& pathOrName) {
    auto& rt = engine::RT();
    // A slash marks a path: "Panel/Button" goes to FindPath, plain "Button" to FindAny.
    if (pathOrName.find('/') != std::string::npos) return rt.FindPath(pathOrName);
    return rt.FindAny(pathOrName);
}

bool BuyWithMissionCoins(std::string_view unlockKey, int price) {
    auto& prefs = engine::RT().prefs();
    if (prefs.GetInt(unlockKey) != 0) return false;  // bought already: no second charge
    // The key is written inside the callback, leaving it to Purchase to run it once the price is
    // paid.
    return Purchase(Currency::MissionCoins, price, [&] { prefs.SetInt(unlockKey, 1); });
}

}  // namespace game::selection
