/*
 * Ties a drop-down to the stored quality level, with the option index as the level. Start puts the
 * stored level into the drop-down, and both that path and the reset end in SetValue, which reads
 * the level back from the drop-down, stores it and applies it.
 */
#include "game/ui/settings/QualitySettingsDropDown.h"

#include "game/ui/settings/QualityLevelChoice.h"

namespace game {

void QualitySettingsDropDown::Start() {
    Quality = gameObject().GetComponent<engine::Dropdown>();
    SetInitialValue();
}

void QualitySettingsDropDown::SetInitialValue() {
    engine::Dropdown* d = Quality.get();
    // Without a drop-down the engine's level names bound the choice. Initial still stores the
    // default when there is no key, but SetValue then applies nothing.
    const int choices = d ? static_cast<int>(d->options.size())
                          : static_cast<int>(runtime().quality().names.size());
    const int level = qualitylevel::Initial(runtime(), choices);
    if (d) d->set_value(level);
    SetValue();
}

void QualitySettingsDropDown::SetValue() {
    if (engine::Dropdown* d = Quality.get()) qualitylevel::Apply(runtime(), d->value());
}

void QualitySettingsDropDown::ResetToDefault() {
    if (engine::Dropdown* d = Quality.get()) d->set_value(qualitylevel::kDefault);
    SetValue();
}

const engine::OperationTable* QualitySettingsDropDown::Operations() const {
    using Q = QualitySettingsDropDown;
    static const auto table = engine::OperationTable()
                                  .Add("SetValue", &Q::SetValue)
                                  .Add("SetInitialValue", &Q::SetInitialValue)
                                  .Add("ResetToDefault", &Q::ResetToDefault);
    return &table;
}

}  // namespace game
