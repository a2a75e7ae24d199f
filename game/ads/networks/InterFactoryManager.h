#pragma once
// An interstitial preloader kept for its schedule; its load does nothing (the AppLovin handler
// reloads by itself).
#include "engine/Runtime.h"

namespace game {

class InterFactoryManager : public engine::Component {
public:
    float RepeatRate = 5;

    void Start() override { InvokeRepeating("LoadInter", RepeatRate, RepeatRate); }
    void LoadInter() {}
    const engine::OperationTable* Operations() const override {
        static const auto table =
            engine::OperationTable().Add("LoadInter", &InterFactoryManager::LoadInter);
        return &table;
    }
};

}  // namespace game
