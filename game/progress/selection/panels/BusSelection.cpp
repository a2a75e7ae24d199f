/*
 * Drives the vehicle panel: a pick is stored in MissionChoice, the panel repaints from it, and
 * play moves on to the environment panel or, in free mode, to the spinner. SelectBusNum only
 * stores the number and SelectBus only repaints, so a press has to run them in that order. Both
 * purchases share one path that pays, hides the lock overlay and updates the coin text.
 */
#include "game/progress/selection/panels/BusSelection.h"

#include "game/ads/AdInitializer.h"
#include "game/progress/store/MissionCoins.h"
#include "game/progress/store/PrefKeys.h"
#include "game/progress/selection/SelectionHelpers.h"
#include "game/progress/selection/SelectionState.h"
#include "game/progress/selection/MissionChoice.h"

namespace game {

using selection::SetActive;

int& BusSelection::BIKEIndex() {
    return engine::RT().State<SelectionState>().BusSelectionBIKEIndex;
}

void BusSelection::Start() {
    auto& prefs = runtime().prefs();
    SetActive(EnvSelection, false);
    // Puts the road choice at 0. This matters in free mode, where PlayClick skips the environment
    // panel and so no road is picked there.
    MissionChoice::Instance().ChooseRoad(0);
    SetActive(LoadingSpin, false);
    totalCoinsCount = MissionCoins::Instance().Get();
    selection::SetText(TotalCoins, totalCoinsCount);
    // A stored 0 means the vehicle is not bought yet, so its overlay shows; a different value
    // hides it.
    selection::SetChildActive(LockBus1, 0, prefs.GetInt(PrefKeys::LockBus1) == 0);
    selection::SetChildActive(LockBus2, 0, prefs.GetInt(PrefKeys::LockBus2) == 0);
    Refresh();
}

// Repaints from the choice held in MissionChoice, not from an argument. Buttons and previews are
// walked separately, so the two lists may differ in length; a choice outside them dims each button
// and hides each preview.
void BusSelection::Refresh() {
    const int selected = MissionChoice::Instance().Truck();
    for (size_t i = 0; i < Buss.size(); ++i) {
        auto* button = Buss[i].get();
        auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // With vehicle 1 chosen out of three, the buttons get brightness 0.5, 1 and 0.5.
        const float c = static_cast<int>(i) == selected ? 1.0f : 0.5f;
        image->color = engine::Color(c, c, c, 1);
    }
    for (size_t i = 0; i < images.size(); ++i)
        SetActive(images[i], static_cast<int>(i) == selected);
}

void BusSelection::SelectBusNum(int n) {
    MissionChoice::Instance().ChooseTruck(n);
}

void BusSelection::SelectBus() {
    Refresh();
}

void BusSelection::PlayClick() {
    auto& prefs = runtime().prefs();
    SetActive(BlackOut, true);
    if (prefs.GetInt(PrefKeys::FreeMode) != 0)
        SetActive(LoadingSpin, true);
    else
        SetActive(EnvSelection, true);
    gameObject().SetActive(false);
    engine::LogDebug("Selected Bus " + std::to_string(MissionChoice::Instance().Truck()));
}

// A refused payment returns before anything on the panel changes. After a successful one the
// balance is read again, because the payment has changed it, and the overlay is hidden here since
// Start, which reads the lock keys, has already run.
void BusSelection::Purchase(const engine::Ref<engine::GameObject>& lock, std::string_view key,
                            int price) {
    if (!selection::BuyWithMissionCoins(key, price)) return;
    const int balance = MissionCoins::Instance().Get();
    SetActive(BlackOut, true);
    selection::SetChildActive(lock, 0, false);
    totalCoinsCount = balance;
    selection::SetText(TotalCoins, balance);
}

void BusSelection::PurchaseBus1(int price) {
    Purchase(LockBus1, PrefKeys::LockBus1, price);
}

void BusSelection::PurchaseBus2(int price) {
    Purchase(LockBus2, PrefKeys::LockBus2, price);
}

// MainMenu::FreeClick opens this panel without hiding the menu, so there is no panel to turn back
// on here.
void BusSelection::Close() {
    SetActive(BlackOut, true);
    gameObject().SetActive(false);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

const engine::OperationTable* BusSelection::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("SelectBusNum", &BusSelection::SelectBusNum)
                                  .Add("SelectBus", &BusSelection::SelectBus)
                                  .Add("PlayClick", &BusSelection::PlayClick)
                                  .Add("PurchaseBus1", &BusSelection::PurchaseBus1)
                                  .Add("PurchaseBus2", &BusSelection::PurchaseBus2)
                                  .Add("Close", &BusSelection::Close);
    return &table;
}

}  // namespace game
