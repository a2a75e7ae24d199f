#include "game/gameplay/jobScript.h"

#include "game/progress/store/PrefKeys.h"

namespace game {

void jobScript::Start() {
    jobSelected(0);
}

void jobScript::jobSelected(int jobNo) {
    if (auto* accept = acceptButton.get(); accept && !accept->activeSelf()) accept->SetActive(true);
    // Stored as chosen: the accept and coupling steps check it against their own arrays.
    runtime().prefs().SetInt(PrefKeys::JobNo, jobNo);
    for (size_t i = 0; i < jobs.size(); ++i) {
        auto* row = jobs[i].get();
        if (!row) continue;
        if (auto* mark = row->GetComponent<engine::Image>())
            mark->set_enabled(static_cast<int>(i) == jobNo);
    }
}

const engine::OperationTable* jobScript::Operations() const {
    static const auto table = engine::OperationTable().Add("jobSelected", &jobScript::jobSelected);
    return &table;
}

}  // namespace game
