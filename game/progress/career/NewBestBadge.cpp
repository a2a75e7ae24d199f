/*
 * Fills the time line once on each enable, so the mission must be recorded before the badge is
 * switched on.
 */
#include "game/progress/career/NewBestBadge.h"

#include "game/progress/career/Career.h"

namespace game {

void NewBestBadge::OnEnable() {
    if (!label) label = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    auto* t = label.get();
    if (!t) return;
    const Career& career = Career::Instance();
    const Career::LastMission& last = career.Last();
    // Level -1 means no mission was recorded in this run, so any placeholder text is cleared.
    if (last.level < 0) {
        t->text.clear();
        return;
    }
    t->text = last.newBest ? "New best " + Career::FormatTime(last.seconds) + "!"
                           : "Time " + Career::FormatTime(last.seconds) + "   Best " +
                                 Career::FormatTime(career.BestTime(last.level));
}

}  // namespace game
