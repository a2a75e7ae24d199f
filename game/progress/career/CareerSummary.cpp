/*
 * Shows the career totals as text lines, listening for changes only while enabled. Each change
 * rereads the whole summary, and labels left unset are skipped.
 */
#include "game/progress/career/CareerSummary.h"

#include <charconv>
#include <string>

#include "game/progress/career/Career.h"

namespace game {

namespace {

void Show(engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

std::string Kilometres(float km) {
    char buf[32];
    // to_chars ignores the locale, so the decimal mark stays a dot: 12.34 gives "12.3 km".
    auto res = std::to_chars(buf, buf + sizeof(buf), km, std::chars_format::fixed, 1);
    return std::string(buf, res.ptr) + " km";
}

}  // namespace

void CareerSummary::OnEnable() {
    // The listener holds a Ref and tests it before use, rather than capturing a bare this.
    engine::Ref<CareerSummary> self(this);
    listener_ = Career::Instance().OnChanged().AddListener([self] {
        if (auto* s = self.get()) s->Refresh();
    });
    // Catches up on changes made while nothing was listening.
    Refresh();
}

void CareerSummary::OnDisable() {
    Career::Instance().OnChanged().RemoveListener(listener_);
    listener_ = 0;
}

void CareerSummary::Refresh() {
    const Career::Summary s = Career::Instance().Get();
    Show(Levels, "Levels done " + std::to_string(s.levelsDone) + " / " + std::to_string(s.levels));
    // A level gives at most 3 stars, so 10 levels show a total of 30.
    Show(Stars, "Stars " + std::to_string(s.stars) + " / " + std::to_string(3 * s.levels));
    Show(Deliveries, "Deliveries " + std::to_string(s.deliveries));
    Show(Distance, "Distance " + Kilometres(s.kilometres));
    Show(Coins, "Coins earned " + std::to_string(s.coinsEarned));
    Show(BestTimes, "Best times on " + std::to_string(s.bestTimes) +
                        (s.bestTimes == 1 ? " level" : " levels"));
}

}  // namespace game
