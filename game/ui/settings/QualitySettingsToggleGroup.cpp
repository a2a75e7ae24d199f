/*
 * Maps a list of toggles to quality levels by index. The toggles themselves hold the choice: the
 * stored level switches one on, and SetValue then searches for the toggle that is on and applies
 * its index.
 */
#include "game/ui/settings/QualitySettingsToggleGroup.h"

#include "game/ui/settings/QualityLevelChoice.h"

namespace game {

namespace {

void SwitchOn(const std::vector<engine::Ref<engine::Toggle>>& toggles, int index) {
    // An index outside the list is ignored: with a single toggle, the default level 1 switches
    // nothing on.
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    // This only switches one on and relies on the toggle group to turn the others off; otherwise
    // the search could stop at an earlier toggle.
    if (engine::Toggle* t = toggles[static_cast<size_t>(index)].get()) t->set_isOn(true);
}

}  // namespace

void QualitySettingsToggleGroup::Start() {
    SetInitialValue();
}

void QualitySettingsToggleGroup::SetInitialValue() {
    SwitchOn(AllToggles, qualitylevel::Initial(runtime(), static_cast<int>(AllToggles.size())));
    SetValue();
}

int QualitySettingsToggleGroup::GetSelectedToggleIndex() const {
    for (size_t i = 0; i < AllToggles.size(); ++i)
        if (engine::Toggle* t = AllToggles[i].get(); t && t->isOn()) return static_cast<int>(i);
    return -1;
}

void QualitySettingsToggleGroup::SetValue() {
    // With no toggle on, the index is -1, and Apply keeps the current level.
    qualitylevel::Apply(runtime(), GetSelectedToggleIndex());
}

void QualitySettingsToggleGroup::ResetToDefault() {
    SwitchOn(AllToggles, qualitylevel::kDefault);
    SetValue();
}

const engine::OperationTable* QualitySettingsToggleGroup::Operations() const {
    using Q = QualitySettingsToggleGroup;
    static const auto table = engine::OperationTable()
                                  .Add("SetValue", &Q::SetValue)
                                  .Add("SetInitialValue", &Q::SetInitialValue)
                                  .Add("ResetToDefault", &Q::ResetToDefault);
    return &table;
}

}  // namespace game
