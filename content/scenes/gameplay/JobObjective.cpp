/*
 * Rewrites a job mission's objective text as the job moves on. JobAccepted raises a flag and shows
 * the hitch text, the controller's vehicle change event then leads to Coupled and the delivery
 * text, and JobDone lowers the flag and restores the level's own text.
 */
#include "content/scenes/gameplay/JobObjective.h"

#include "engine/SafeRefs.h"
#include "game/progress/store/PrefKeys.h"

namespace content {

std::string JobObjective::HitchText() {
    return "Hitch the trailer at the orange HITCH bay";
}

std::string JobObjective::DeliverText(const std::string& place) {
    return place.empty() ? "Deliver the load to the green bay" : "Deliver the load to " + place;
}

void JobObjective::Start() {
    auto* c = controller.get();
    if (!c) return;
    // The listener holds a Ref, not a bare this, so an event after this component is gone does
    // nothing.
    engine::Ref<JobObjective> self = this;
    listener_ = c->OnPlayerVehicleChanged().AddListener([self] {
        if (auto* o = self.get()) o->Coupled();
    });
}

void JobObjective::OnDestroy() {
    if (auto* c = controller.get()) c->OnPlayerVehicleChanged().RemoveListener(listener_);
}

void JobObjective::JobAccepted() {
    accepted_ = true;
    engine::SetText(objective, HitchText());
}

void JobObjective::JobDone() {
    // Stops later vehicle changes from bringing the delivery text back.
    accepted_ = false;
    if (auto* c = controller.get()) engine::SetText(objective, c->SelectedLevelInfo.ObjectiveText);
}

void JobObjective::Coupled() {
    // The vehicle changes at set-up too; only the coupling after an accepted job moves on.
    auto* c = controller.get();
    if (!accepted_ || !c) return;
    const int level = c->Level();
    // With no job stored, -1 fails the range check below and DeliverText names the green bay
    // instead.
    const int job = runtime().prefs().GetInt(game::PrefKeys::JobNo, -1);
    std::string place;
    if (level >= 0 && level < static_cast<int>(places.size()) && job >= 0 &&
        job < static_cast<int>(places[static_cast<size_t>(level)].size()))
        place = places[static_cast<size_t>(level)][static_cast<size_t>(job)];
    engine::SetText(objective, DeliverText(place));
}

}  // namespace content
