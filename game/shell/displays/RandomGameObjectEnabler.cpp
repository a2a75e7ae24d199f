#include "game/shell/displays/RandomGameObjectEnabler.h"

#include "game/shell/displays/Rotation.h"

namespace game {

void RandomGameObjectEnabler::Start() {
    Checked.assign(Objects.size(), false);
    if (!(DontAnimateIfSingleObject && Objects.size() == 1))
        InvokeRepeating("ChangeObject", DelayPerGameObject, DelayPerGameObject);
    Fade = gameObject().GetComponent<ZRP_UIFade>();
    for (auto& o : Objects)
        if (auto* g = o.get()) g->SetActive(false);
    LastGameObjectIndex = -1;
    ShowNextObject();
}

void RandomGameObjectEnabler::ChangeObject() {
    if (auto* f = Fade.get()) f->FadeOut();
    Invoke("ShowNextObject", 1.5f);
}

void RandomGameObjectEnabler::ShowNextObject() {
    const int previous = LastGameObjectIndex;
    if (previous >= 0)
        if (auto* f = Fade.get()) f->FadeIn();
    LastGameObjectIndex = Rotation::NextRandom(Checked, FreeBit, previous, runtime().random());
    if (previous >= 0 && previous < static_cast<int>(Objects.size()))
        if (auto* g = Objects[static_cast<size_t>(previous)].get()) g->SetActive(false);
    if (LastGameObjectIndex >= 0)
        if (auto* g = Objects[static_cast<size_t>(LastGameObjectIndex)].get()) g->SetActive(true);
}

const engine::OperationTable* RandomGameObjectEnabler::Operations() const {
    using C = RandomGameObjectEnabler;
    static const auto table = engine::OperationTable()
                                  .Add("ChangeObject", &C::ChangeObject)
                                  .Add("ShowNextObject", &C::ShowNextObject);
    return &table;
}

}  // namespace game
