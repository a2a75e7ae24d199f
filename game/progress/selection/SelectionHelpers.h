#pragma once
// Small steps the selection panels share. Every reference is weak: a step on a panel that is
// gone does nothing.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace game::selection {

void SetActive(const engine::Ref<engine::GameObject>& o, bool active);
// Child `index` of `o`, or nullptr.
engine::GameObject* Child(const engine::Ref<engine::GameObject>& o, int index);
// The lock overlay of a purchasable item is its child 0; of a level button, child 1.
bool ChildActive(engine::GameObject* o, int index);
void SetChildActive(const engine::Ref<engine::GameObject>& o, int index, bool active);
void SetText(const engine::Ref<engine::Text>& t, const std::string& text);
void SetText(const engine::Ref<engine::Text>& t, int value);
// A button passed by name to an operation: a slash path from a root object, or a name.
engine::GameObject* FindObjectArg(const std::string& pathOrName);

// Buys a mission-coin item once, through the purchase path: false (and nothing changes) when it
// is already bought or the balance is short; otherwise the unlock key is set and the price taken.
bool BuyWithMissionCoins(std::string_view unlockKey, int price);

}  // namespace game::selection
