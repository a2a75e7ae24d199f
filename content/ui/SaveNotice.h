#pragma once
// The one notice a player gets of a failure: while progress cannot be saved (a read-only data
// folder, a full disk, a store running in memory) a strip says so on every screen, and it goes
// as soon as saving works again. Everything else that fails falls back quietly; this one would
// otherwise cost the player their progress without a word.
#include <string>

#include "engine/Runtime.h"

namespace content {

class SaveNotice : public engine::Component {
public:
    static constexpr const char* kPrefix = "Progress cannot be saved: ";

    engine::GameObject* panel = nullptr;  // shown while saving fails
    engine::Text* label = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Shows the reason, or hides the strip when it is empty.
    void Show(const std::string& reason);
    // The last word before the window closes with progress unsaved.
    void ShowAtQuit(const std::string& reason);

private:
    int listener_ = 0;
};

// Builds the notice on a canvas of its own above every scene's UI, kept across scene loads.
SaveNotice* AddSaveNotice(engine::Runtime& rt);

}  // namespace content
