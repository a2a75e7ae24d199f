/*
 * Switches on the first checkpoint of a chain and keeps a passed / total counter on screen. The
 * total is filled in only when the delayed StartTargetCounter runs; until then UpdateTargetCount
 * draws with whatever total is stored, 0 by default.
 */
#include "game/gameplay/markers/ObjectsHander.h"

#include "game/gameplay/GameplayHelpers.h"

namespace game {

namespace {
constexpr float kCounterAfter = 1.0f;
}

void ObjectsHander::Start() {
    for (size_t i = 0; i < Objects.size(); ++i) gameplay::SetActive(Objects[i], i == 0);
    Invoke("StartTargetCounter", kCounterAfter);
}

void ObjectsHander::StartTargetCounter() {
    gameplay::SetActive(ObjectTimer, true);
    gameplay::SetActive(ObjectTarget, true);
    // The total is the number of child transforms, not Objects.size(), so a child that is no
    // checkpoint raises it too.
    maxTargetCount = transform().childCount();
    ShowCount();
}

void ObjectsHander::UpdateTargetCount() {
    currentTargetCount = engine::mathf::SaturatingAdd(currentTargetCount, 1);
    ShowCount();
}

void ObjectsHander::ShowCount() {
    gameplay::SetText(TargetText,
                      std::to_string(currentTargetCount) + " / " + std::to_string(maxTargetCount));
}

const engine::OperationTable* ObjectsHander::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("UpdateTargetCount", &ObjectsHander::UpdateTargetCount)
                                  .Add("StartTargetCounter", &ObjectsHander::StartTargetCounter);
    return &table;
}

}  // namespace game
