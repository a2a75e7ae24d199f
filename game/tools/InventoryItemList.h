#pragma once
// An item list asset authored for the editor. Nothing in the game reads it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

namespace game {

struct InventoryItem {
    std::string itemName = "New Item";
    std::shared_ptr<engine::Sprite> itemIcon;
    engine::Ref<engine::Rigidbody> itemObject;
    bool isUnique = false;
    bool isIndestructible = false;
    bool isQuestItem = false;
    bool isStackable = false;
    bool destroyOnUse = false;
    float encumbranceValue = 0;
};

struct InventoryItemList {
    std::vector<InventoryItem> itemList;
};

}  // namespace game
