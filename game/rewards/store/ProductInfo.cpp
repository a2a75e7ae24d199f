/*
 * Keeps one product's owned count in step with the preference store, sells it for coins or
 * diamonds and redraws its cell. A purchase checks the currency, the balance and CanPurchase, then
 * hands the payment to Purchase with UpdatePurchase as the callback that raises and stores the
 * count. RefreshUI and CanPurchase read the PurchasedCount field and not the store, so
 * RefreshPurchasedCount has to run before them. Everything but the drawing works without a cell.
 */
#include "engine/SafeRefs.h"
#include "game/rewards/store/ProductInfo.h"

#include "engine/Runtime.h"
#include "game/progress/store/CoinsManager.h"
#include "game/progress/store/PrefKeys.h"
#include "game/progress/store/Purchase.h"
#include "game/rewards/store/ProductUI.h"
#include "game/rewards/rating/RatingSystem.h"

namespace game {

std::string ProductInfo::SaveKey() const {
    return PrefKeys::Product(ProductId);
}

void ProductInfo::Init() {
    RefreshPurchasedCount();
    RefreshUI();
}

void ProductInfo::RefreshPurchasedCount() {
    auto& prefs = engine::RT().prefs();
    const std::string key = SaveKey();
    // A price of 0 makes the item free only in a currency it is sold for. With coins disabled,
    // PriceInCoins at its default 0 grants nothing.
    const bool freeWithCoins = PurchaseWithCoins && PriceInCoins == 0;
    const bool freeWithDiamonds = PurchaseWithDiamonds && PriceInDiamonds == 0;
    if (!Consumeable && (freeWithCoins || freeWithDiamonds)) prefs.SetInt(key, 1);
    PurchasedCount = prefs.GetInt(key, 0);
}

void ProductInfo::UpdatePurchase() {
    // Holding 3 and buying a pack of 5 gives 8; a sum beyond the int range stays at the limit
    // instead of wrapping to a negative count.
    PurchasedCount = engine::mathf::SaturatingAdd(PurchasedCount, AmmountToAddWhenPurchased);
    RefreshUI();
    auto& prefs = engine::RT().prefs();
    const std::string key = SaveKey();
    prefs.SetInt(key, PurchasedCount);
    engine::LogDebug("Updating Product " + key + std::to_string(prefs.GetInt(key)));
}

bool ProductInfo::UseOne() {
    auto& prefs = engine::RT().prefs();
    const std::string key = SaveKey();
    // The store is the truth: another screen may have changed the count since this was read.
    PurchasedCount = prefs.GetInt(key, 0);
    if (PurchasedCount <= 0) return false;
    PurchasedCount -= 1;
    prefs.SetInt(key, PurchasedCount);
    // Comes after the decrement because the cell is drawn from PurchasedCount.
    RefreshUI();
    engine::LogDebug("Using Product " + key + " left " + std::to_string(PurchasedCount));
    return true;
}

// A consumable can be bought again without limit, a non-consumable only while its count is 0.
bool ProductInfo::CanPurchase() const {
    if (Consumeable || PurchasedCount == 0) return true;
    engine::LogDebug("Non-Consumable Already Purchased, Cannot Purchase More");
    return false;
}

bool ProductInfo::TryPurchaseWithCoins() {
    auto& wallet = CoinsManager::Instance();
    const int c = wallet.GetCoins();
    engine::LogDebug("Trying To Purchase " + std::to_string(ProductId) + " Price  " +
                     std::to_string(PriceInCoins) + " Total Coins " + std::to_string(c));
    if (!PurchaseWithCoins) {
        engine::LogDebug("Out 1");
        return false;
    }
    // A balance equal to the price is enough: 100 coins buy an item priced at 100.
    if (c < PriceInCoins) {
        engine::LogDebug("Out 2");
        ReportShortOfFunds(Currency::Coins, PriceInCoins);
        return false;
    }
    if (!CanPurchase()) {
        engine::LogDebug("Out 3");
        return false;
    }
    // The one purchase path: the payment and the count land in one frame, so one store commit
    // holds both. A negative price would pay the player; it buys nothing.
    if (!Purchase(Currency::Coins, PriceInCoins, [this] { UpdatePurchase(); })) {
        engine::LogDebug("Out 2");
        return false;
    }
    // Reached only after a completed purchase. It counts toward a rating prompt if the live
    // RatingSystem lists this event name.
    RatingSystem::ReportEvent(std::string(PrefKeys::AnyCoinPurchase));
    return true;
}

bool ProductInfo::TryPurchaseWithDiamonds() {
    auto& wallet = CoinsManager::Instance();
    const int d = wallet.GetDiamonds();
    engine::LogDebug("Trying To Purchase " + std::to_string(ProductId) + " Price  " +
                     std::to_string(PriceInDiamonds) + " Total Diamonds " + std::to_string(d));
    if (!PurchaseWithDiamonds) {
        engine::LogDebug("Out 1");
        return false;
    }
    if (d < PriceInDiamonds) {
        engine::LogDebug("Out 2");
        ReportShortOfFunds(Currency::Diamonds, PriceInDiamonds);
        return false;
    }
    if (!CanPurchase()) {
        engine::LogDebug("Out 3");
        return false;
    }
    // Follows the same steps as the coin purchase, but reports no rating event.
    if (!Purchase(Currency::Diamonds, PriceInDiamonds, [this] { UpdatePurchase(); })) {
        engine::LogDebug("Out 2");
        return false;
    }
    return true;
}

namespace {

// Ownership outranks the rest, so an owned item shows no way to buy it. A consumable sold for both
// currencies reads "Used up as you play: buy with coins or diamonds".
std::string KindForPlayer(bool consumable, bool owned, bool coins, bool diamonds) {
    if (owned) return "Yours to keep";
    std::string kind = consumable ? "Used up as you play" : "Yours to keep";
    if (coins && diamonds) return kind + ": buy with coins or diamonds";
    if (coins) return kind + ": buy with coins";
    if (diamonds) return kind + ": buy with diamonds";
    return kind;
}

}  // namespace

void ProductInfo::RefreshUI() {
    ProductUI* ui = Product.get();
    // An item that is not on screen has no cell. Its count still changes, and the next screen that
    // lists it draws the current value.
    if (!ui) return;
    std::string d;
    engine::SetText(ui->Name, ProductName);
    engine::SetText(ui->Ammount, std::to_string(AmmountToAddWhenPurchased));
    if (Consumeable) {
        d += " Consumeable ";
        engine::SetText(ui->ConsumablePurchasedCount, std::to_string(PurchasedCount));
        engine::SetActive(ui->NonConsumableLockedImage, false);
        engine::SetActive(ui->NonConsumablePurchasedImage, false);
    } else {
        d += " Non-Consumeable ";
        engine::SetActive(ui->ConsumablePurchasedCount, false);
        // An owned non-consumable returns early with its buttons and prices hidden; the currency
        // steps below would turn the buttons on again.
        if (PurchasedCount != 0) {
            engine::SetActive(ui->NonConsumableLockedImage, false);
            engine::SetActive(ui->NonConsumablePurchasedImage, true);
            engine::SetActive(ui->CoinPurchaseButton, false);
            engine::SetActive(ui->DiamondPurchaseButton, false);
            engine::SetActive(ui->PriceInCoins, false);
            engine::SetActive(ui->PriceInDiamonds, false);
            engine::SetText(ui->DebugStat, d);
            engine::SetText(ui->KindText, KindForPlayer(false, true, false, false));
            return;
        }
        engine::SetActive(ui->NonConsumablePurchasedImage, false);
    }
    if (PurchaseWithCoins || PurchaseWithDiamonds) d += " Purchase with ";
    // Both outcomes are set explicitly, because the same cell is redrawn after each change and may
    // still show an earlier state.
    if (PurchaseWithCoins) {
        d += " Coins ";
        engine::SetActive(ui->CoinPurchaseButton, true);
        engine::SetText(ui->PriceInCoins, std::to_string(PriceInCoins));
    } else {
        engine::SetActive(ui->CoinPurchaseButton, false);
        engine::SetActive(ui->PriceInCoins, false);
    }
    if (PurchaseWithDiamonds) {
        d += " Diamonds ";
        engine::SetActive(ui->DiamondPurchaseButton, true);
        engine::SetText(ui->PriceInDiamonds, std::to_string(PriceInDiamonds));
    } else {
        engine::SetActive(ui->DiamondPurchaseButton, false);
        engine::SetActive(ui->PriceInDiamonds, false);
    }
    // By now d names the kind and each accepted currency, for example Consumeable, Purchase with,
    // Coins, Diamonds.
    engine::SetText(ui->DebugStat, d);
    engine::SetText(ui->KindText,
                    KindForPlayer(Consumeable, false, PurchaseWithCoins, PurchaseWithDiamonds));
}

}  // namespace game
