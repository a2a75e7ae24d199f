/*
 * Paints the level buttons from LevelProgress and turns a press into a mission start. Start locks
 * the levels above lockFrom and colours the earned stars of the rest. A press runs in two steps:
 * SelectLevelNum offers the level to MissionChoice, then SelectBus tests the lock overlay and
 * shows the spinner.
 */
#include "game/progress/selection/panels/TaskSelection.h"

#include <algorithm>

#include "game/ads/AdInitializer.h"
#include "game/progress/levels/LevelProgress.h"
#include "game/progress/selection/SelectionHelpers.h"
#include "game/progress/selection/SelectionState.h"
#include "game/progress/selection/MissionChoice.h"

namespace game {

using selection::SetActive;

// Refers to a value in the runtime's state, so a write through it outlives this component and is
// seen by other instances.
int& TaskSelection::BIKEIndex() {
    return engine::RT().State<SelectionState>().TaskSelectionBIKEIndex;
}

void TaskSelection::Start() {
    SetActive(BusSelection, false);
    for (size_t i = 0; i < Tasks.size(); ++i) {
        lockFrom = LevelProgress::Instance().LockFrom();
        const int level = static_cast<int>(i);
        // lockFrom is the last open level: with 2, levels 0, 1 and 2 are open and level 3 is the
        // first locked one.
        const bool locked = level > lockFrom;
        selection::SetChildActive(Tasks[i], 1, locked);
        // LevelStars may be shorter than Tasks; a level past its end gets no star holder, and
        // StarAssignment logs that if the level is open.
        if (i < LevelStars.size()) SetActive(LevelStars[i], !locked);
        if (!locked) StarAssignment(level);
    }
}

// Colours the first images of the level's holder, one per star, and leaves the others as they are.
// It can also be called by name through Operations, so the level is checked here and not only
// bounded by the loop in Start.
void TaskSelection::StarAssignment(int level) {
    const int stars = LevelProgress::Instance().Stars(level);
    engine::LogDebug("starNum " + std::to_string(stars));
    if (level < 0 || level >= static_cast<int>(LevelStars.size())) {
        engine::LogWarning("TaskSelection: no star images for level " + std::to_string(level));
        return;
    }
    auto* holder = LevelStars[static_cast<size_t>(level)].get();
    if (!holder) return;
    // A stored rating above the images there are colours them all, never past the last.
    const int count = std::clamp(stars, 0, holder->transform().childCount());
    // A child without an image is skipped but still uses up one star of the count.
    for (int k = 0; k < count; ++k)
        if (auto* image =
                holder->transform().GetChild(k)->gameObject().GetComponent<engine::Image>())
            image->color = kStarColor;
}

void TaskSelection::SelectLevelNum(int n) {
    // A locked level is refused here, before anything is stored; its button then starts nothing.
    MissionChoice::Instance().ChooseLevel(n);
}

void TaskSelection::SelectBus(engine::GameObject* button) {
    if (!button) {
        engine::LogWarning("TaskSelection::SelectBus: no such button");
        return;
    }
    if (selection::ChildActive(button, 1)) return;  // a locked level cannot start the spinner
    SetActive(BlackOut, true);
    SetActive(LoadingSpin, true);
    gameObject().SetActive(false);
    // The number comes from MissionChoice, not from the button, so the log shows the level the
    // mission will use.
    engine::LogDebug("Selected task " + std::to_string(MissionChoice::Instance().Level()));
}

// Returns to the vehicle panel, which Start had hidden, and shows an ad once the panels have
// changed.
void TaskSelection::Close() {
    SetActive(BlackOut, true);
    gameObject().SetActive(false);
    SetActive(BusSelection, true);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

const engine::OperationTable* TaskSelection::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("StarAssignment", &TaskSelection::StarAssignment)
            .Add("SelectLevelNum", &TaskSelection::SelectLevelNum)
            .AddHandler("SelectBus",
                        [](engine::Component& c, const engine::Value& v) {
                            // The value is turned into text to look the button up, because
                            // SelectBus needs the object itself to read its lock overlay.
                            static_cast<TaskSelection&>(c).SelectBus(
                                selection::FindObjectArg(engine::ValueToString(v)));
                        })
            .Add("Close", &TaskSelection::Close);
    return &table;
}

}  // namespace game
