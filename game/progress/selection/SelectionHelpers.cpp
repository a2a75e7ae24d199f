#include "game/progress/selection/SelectionHelpers.h"

#include <limits>

#include "game/progress/store/PrefKeys.h"

namespace game::selection {

void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
    if (auto* g = o.get()) g->SetActive(active);
}

engine::GameObject* Child(const engine::Ref<engine::GameObject>& o, int index) {
    auto* g = o.get();
    if (!g) return nullptr;
    auto* t = g->transform().GetChild(index);
    return t ? &t->gameObject() : nullptr;
}

bool ChildActive(engine::GameObject* o, int index) {
    if (!o) return false;
    auto* t = o->transform().GetChild(index);
    return t && t->gameObject().activeSelf();
}

void SetChildActive(const engine::Ref<engine::GameObject>& o, int index, bool active) {
    if (auto* c = Child(o, index)) c->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (auto* x = t.get()) x->text = text;
}

void SetText(const engine::Ref<engine::Text>& t, int value) {
    SetText(t, std::to_string(value));
}

engine::GameObject* FindObjectArg(const std::string& pathOrName) {
    auto& rt = engine::RT();
    if (pathOrName.find('/') != std::string::npos) return rt.FindPath(pathOrName);
    return rt.FindAny(pathOrName);
}

int SaturatingSub(int a, int b) {
    int r = 0;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

bool BuyWithMissionCoins(std::string_view unlockKey, int price, int& balance) {
    auto& prefs = engine::RT().prefs();
    if (prefs.GetInt(unlockKey) != 0) return false;  // bought already: no second charge
    const int b = prefs.GetInt(PrefKeys::BusTotalCoins);
    if (b < price) return false;
    balance = SaturatingSub(b, price);
    prefs.SetInt(unlockKey, 1);
    prefs.SetInt(PrefKeys::BusTotalCoins, balance);
    return true;
}

}  // namespace game::selection
