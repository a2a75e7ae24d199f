/*
 * Drives the environment panel, the step between the vehicle panel and the spinner. SelectEnvNum
 * stores the road, then SelectEnv tests the lock overlay of the pressed button and shows the
 * spinner. Buying environment 1 hides that overlay, which is what opens the button.
 */
#include "game/progress/selection/panels/EnvSelection.h"

#include "game/progress/store/MissionCoins.h"
#include "game/progress/store/PrefKeys.h"
#include "game/progress/selection/SelectionHelpers.h"
#include "game/progress/selection/SelectionState.h"
#include "game/progress/selection/MissionChoice.h"

namespace game {

using selection::SetActive;

std::string& EnvSelection::levelName() {
    return engine::RT().State<SelectionState>().EnvSelectionlevelName;
}

void EnvSelection::Start() {
    auto& prefs = runtime().prefs();
    totalCoinsCount = MissionCoins::Instance().Get();
    selection::SetText(TotalCoins, totalCoinsCount);
    selection::SetChildActive(LockEnv1, 0, prefs.GetInt(PrefKeys::LockEnv1) == 0);
}

void EnvSelection::SelectEnvNum(int n) {
    MissionChoice::Instance().ChooseRoad(n);
}

// The test is the overlay on the screen, not the stored key, so a purchase made a moment ago
// counts at once.
void EnvSelection::SelectEnv(engine::GameObject* button) {
    if (!button) {
        engine::LogWarning("EnvSelection::SelectEnv: no such button");
        return;
    }
    if (selection::ChildActive(button, 0)) return;  // locked: cannot start the spinner
    SetActive(BlackOut, true);
    SetActive(LoadingSpin, true);
    // The delayed load is a coroutine of the LoadingSpin component, not of this panel, so hiding
    // the panel does not stop it.
    gameObject().SetActive(false);
    engine::LogDebug("Selected Env " + std::to_string(MissionChoice::Instance().Road()));
}

void EnvSelection::PurchaseEnv1(int price) {
    if (!selection::BuyWithMissionCoins(PrefKeys::LockEnv1, price)) return;
    const int balance = MissionCoins::Instance().Get();
    SetActive(BlackOut, true);
    selection::SetChildActive(LockEnv1, 0, false);
    totalCoinsCount = balance;
    selection::SetText(TotalCoins, balance);
}

// Brings back the vehicle panel, which BusSelection::PlayClick hid on the way here. A road already
// picked stays in MissionChoice.
void EnvSelection::Close() {
    SetActive(BlackOut, true);
    gameObject().SetActive(false);
    SetActive(busSelection, true);
}

const engine::OperationTable* EnvSelection::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("SelectEnvNum", &EnvSelection::SelectEnvNum)
            .AddHandler("SelectEnv",
                        [](engine::Component& c, const engine::Value& v) {
                            // The argument arrives as a plain value, so it is turned into text and
                            // looked up as an object first. The cast relies on the component being
                            // the one whose Operations gave out this table.
                            static_cast<EnvSelection&>(c).SelectEnv(
                                selection::FindObjectArg(engine::ValueToString(v)));
                        })
            .Add("PurchaseEnv1", &EnvSelection::PurchaseEnv1)
            .Add("Close", &EnvSelection::Close);
    return &table;
}

}  // namespace game
