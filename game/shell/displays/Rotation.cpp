#include "game/shell/displays/Rotation.h"

#include <algorithm>

namespace game::Rotation {

int NextSequential(int current, int count) {
    if (count <= 0) return -1;
    if (current < 0 || current >= count - 1) return 0;
    return current + 1;
}

int NextRandom(std::vector<bool>& checked, bool& freeBit, int current,
               engine::RandomSource& random) {
    const int count = static_cast<int>(checked.size());
    if (count == 0) return -1;
    if (count == 1) {
        checked[0] = !freeBit;
        return 0;
    }
    const bool fb = freeBit;
    if (std::none_of(checked.begin(), checked.end(), [fb](bool c) { return c == fb; }))
        freeBit = !freeBit;
    // One draw among the items still allowed: the same choice as drawing until one fits, without
    // a loop whose length depends on luck.
    std::vector<int> candidates;
    for (int i = 0; i < count; ++i)
        if (checked[static_cast<size_t>(i)] == freeBit && i != current) candidates.push_back(i);
    if (candidates.empty()) {
        // Only the item on screen is left unshown (its mark was changed from outside): start the
        // next cycle.
        freeBit = !freeBit;
        for (int i = 0; i < count; ++i)
            if (checked[static_cast<size_t>(i)] == freeBit && i != current) candidates.push_back(i);
        if (candidates.empty()) return current;
    }
    const int next =
        candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    checked[static_cast<size_t>(next)] = !freeBit;
    return next;
}

void HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& o : objects)
        if (auto* g = o.get()) g->SetActive(false);
}

void ShowInstead(const std::vector<engine::Ref<engine::GameObject>>& objects, int previous,
                 int next) {
    const int count = static_cast<int>(objects.size());
    if (previous >= 0 && previous < count)
        if (auto* g = objects[static_cast<size_t>(previous)].get()) g->SetActive(false);
    if (next >= 0 && next < count)
        if (auto* g = objects[static_cast<size_t>(next)].get()) g->SetActive(true);
}

}  // namespace game::Rotation
