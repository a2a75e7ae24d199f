/*
 * Pairs keyboard keys with the driving screen's buttons in one DrivingKeys component. The buttons
 * are looked up by object name, so AddDrivingKeys has to run after the screens are built. A name
 * without a button is logged and skipped, and the key's other buttons stay bound.
 */
#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "game/gameplay/controls/DrivingKeys.h"

namespace content::detail {

namespace {

struct KeyToButtons {
    const char* key;
    std::vector<const char*> buttons;
    // False marks the second "p" row: PauseButton is bound for driving, PausedResumeButton for the
    // time outside it.
    bool whileDriving = true;
};

// The keyboard's side of the driving screen (the README's controls table lists the same).
const std::vector<KeyToButtons>& Table() {
    static const std::vector<KeyToButtons> table = {
        {"h", {"HornButton"}},   {"l", {"LightsOnButton", "LightsOffButton"}},
        {"k", {"SirenButton"}},  {"r", {"GearButton"}},
        {"p", {"PauseButton"}},  {"p", {"PausedResumeButton"}, false},
        {"+", {"ZoomInButton"}}, {"-", {"ZoomOutButton"}},
    };
    return table;
}

}  // namespace

void AddDrivingKeys(engine::Runtime& rt) {
    auto* keys = rt.CreateObject("DrivingKeys")->AddComponent<game::DrivingKeys>();
    for (const auto& row : Table()) {
        game::DrivingKeys::Binding b{row.key, {}, row.whileDriving};
        for (const char* name : row.buttons) {
            engine::GameObject* o = rt.FindAny(name);
            auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
            if (button)
                b.buttons.emplace_back(button);
            else
                engine::LogWarning(std::string("No button ") + name + " for the key " + row.key);
        }
        keys->bindings.push_back(std::move(b));
    }
}

}  // namespace content::detail
