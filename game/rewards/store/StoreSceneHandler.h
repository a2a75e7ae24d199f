#pragma once
// The back buttons of the two store scenes: each returns to the scene that opened it.
#include "engine/Runtime.h"

namespace game {

class StoreSceneHandler : public engine::Component {
public:
    void StoreBackPressed();
    const engine::OperationTable* Operations() const override;
};

class ProductSceneHandler : public engine::Component {
public:
    void StoreBackPressed();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
