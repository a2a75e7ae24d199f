#pragma once
// Small steps the selection panels share. Every reference is weak: a step on a panel that is
// gone does nothing.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SafeRefs.h"

namespace game::selection {

using engine::SetActive;
using engine::SetText;
// Child `index` of `o`, or nullptr.
engine::GameObject* Child(const engine::Ref<engine::GameObject>& o, int index);
// The lock overlay of a purchasable item is its child 0; of a level button, child 1.
bool ChildActive(engine::GameObject* o, int index);
void SetChildActive(const engine::Ref<engine::GameObject>& o, int index, bool active);
inline void SetText(const engine::Ref<engine::Text>& t, int value) {
    SetText(t, std::to_string(value));
}
// A button passed by name to an operation: a slash path from a root object, or a name.
engine::GameObject* FindObjectArg(const std::string& pathOrName);

// Buys a mission-coin item once, through the purchase path: false (and nothing changes) when it
// is already bought or the balance is short; otherwise the unlock key is set and the price taken.
bool BuyWithMissionCoins(std::string_view unlockKey, int price);

}  // namespace game::selection
