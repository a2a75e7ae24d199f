#pragma once
// Keeps one of the loading animations authored as children tagged "AnimatedIcon". Finalize, an
// authoring step, removes the others so a finished scene carries one.
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace game {

class LoadingAnimationSelector : public engine::Component {
public:
    static constexpr const char* kTag = "AnimatedIcon";

    std::vector<std::string> names;
    int LoadedAnimationIndex = 0;

    void Update() override;
    int GetLength();
    // Keeps the animation at LoadedAnimationIndex, which is then at position 0.
    void Finalize();

private:
    std::vector<engine::GameObject*> Tagged();
};

}  // namespace game
