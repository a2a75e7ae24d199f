#include "game/gameplay/replays/WatchReplayButton.h"

#include "game/gameplay/replays/MissionReplays.h"

namespace game {

void WatchReplayButton::OnEnable() {
    // A watched replay does not offer itself again, and a run that kept no file has none.
    const auto& replays = runtime().State<MissionReplays>();
    const bool offered = !runtime().app().watchingReplay && !replays.lastSaved().empty();
    if (auto* b = gameObject().GetComponent<engine::Button>()) b->interactable = offered;
}

void WatchReplayButton::WatchReplay() {
    auto& replays = runtime().State<MissionReplays>();
    if (runtime().app().watchingReplay || replays.lastSaved().empty()) return;
    replays.RequestWatch(replays.lastSaved());
}

const engine::OperationTable* WatchReplayButton::Operations() const {
    static const auto table =
        engine::OperationTable().Add("WatchReplay", &WatchReplayButton::WatchReplay);
    return &table;
}

}  // namespace game
