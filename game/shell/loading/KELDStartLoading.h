#pragma once
// A splash scene's loader: waits for its animation, then replaces the scene at once.
#include <string>

#include "engine/Runtime.h"

namespace game {

class KELDStartLoading : public engine::Component {
public:
    std::string SceneToLoad = "MainMenu";
    float AnimationTime = 1;  // seconds of scaled time

    void Start() override;
    void LoadSceneToLoad();
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
