/*
 * Paints the stars and picks the ring once, in Start, from LevelProgress. Progress made later does
 * not show until Start runs on a new instance.
 */
#include "game/progress/selection/levelmap/LevelMapMarkers.h"

#include <algorithm>

#include "game/progress/selection/panels/TaskSelection.h"
#include "game/progress/levels/LevelProgress.h"

namespace game {

int LevelMapMarkers::NextLevel() const {
    // A map never opened has stored no count yet: the first level is open all the same.
    const int unlocked = std::max(1, LevelProgress::Instance().UnlockedCount());
    const int markers = static_cast<int>(std::max(Stars.size(), Rings.size()));
    // Turns a count into an index: 4 open levels give 3. With 10 markers, 12 open levels give 9,
    // and with no markers the result is 0.
    return std::clamp(unlocked - 1, 0, std::max(0, markers - 1));
}

// The level must be a valid index into Stars. With 2 stars, children 0 and 1 are lit and later
// ones get the unlit colour; children without an image are passed over.
void LevelMapMarkers::ShowStars(size_t level, int stars) {
    auto* holder = Stars[level].get();
    if (!holder) return;
    const int count = holder->transform().childCount();
    for (int k = 0; k < count; ++k)
        if (auto* image =
                holder->transform().GetChild(k)->gameObject().GetComponent<engine::Image>())
            image->color = k < stars ? TaskSelection::kStarColor : unlit;
}

void LevelMapMarkers::Start() {
    const auto& progress = LevelProgress::Instance();
    for (size_t i = 0; i < Stars.size(); ++i)
        ShowStars(i, std::clamp(progress.Stars(static_cast<int>(i)), 0, 3));
    const int next = NextLevel();
    for (size_t i = 0; i < Rings.size(); ++i)
        if (auto* ring = Rings[i].get()) ring->SetActive(static_cast<int>(i) == next);
}

}  // namespace game
