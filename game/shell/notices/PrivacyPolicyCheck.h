#pragma once
// Opens its notice dialogue as soon as the facade's start-up has found it due, once per run: the
// flag is lowered by the first watcher that sees it.
#include "engine/Runtime.h"

namespace game {

class PrivacyPolicyCheck : public engine::Component {
public:
    engine::Template PrivacyDialogue;
    engine::Ref<engine::GameObject> PrivacyDialogueInstance;

    void Update() override;
};

}  // namespace game
