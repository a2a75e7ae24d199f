#pragma once
// The back key in a mission opens the in-play exit dialogue, or closes it when it is open.
#include "engine/Runtime.h"

namespace game {

class GamePlaySceneBackHandler : public engine::Component {
public:
    engine::Template ExitDialogue;

    void Start() override;
    void Update() override;
    bool IsExitDialogueOpen() const { return static_cast<bool>(ExitDialogueInstance); }

private:
    engine::Ref<engine::GameObject> ExitDialogueInstance;
};

}  // namespace game
