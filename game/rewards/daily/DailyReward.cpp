/*
 * Builds the display cell for one day's reward and pays that reward out. Init creates the cell
 * from a template and fills it according to the reward kind; GiveReward credits the wallet or the
 * catalogue item and returns the result text. Paying does not touch the cell, so it works without
 * Init having run.
 */
#include "engine/SafeRefs.h"
#include "game/rewards/daily/DailyReward.h"

#include "game/progress/store/CoinsManager.h"
#include "game/rewards/daily/DailyRewardUI.h"
#include "game/rewards/store/ProductInfo.h"
#include "game/shell/KELDGameplaySettings.h"

namespace game {

void DailyReward::Init(const ProductInfo* info, int index, engine::GameObject* parent,
                       const engine::Template& cellTemplate) {
    if (!cellTemplate) return;
    auto& rt = engine::RT();
    auto* cell = rt.Instantiate(cellTemplate, nullptr);
    if (!cell) return;
    if (parent) cell->transform().SetParent(&parent->transform(), false);
    UI = cell->GetComponent<DailyRewardUI>();
    auto* ui = UI.get();
    // A cell without a DailyRewardUI stays under its parent with the template's own contents.
    if (!ui) return;
    switch (Reward) {
        case RewardType::Coins:
            engine::SetText(ui->Ammount, std::to_string(CoinsToGive));
            engine::SetText(ui->Name, "Coins");
            break;
        case RewardType::Diamonds:
            engine::SetText(ui->Ammount, std::to_string(DiamondsToGive));
            engine::SetText(ui->Name, "Diamonds");
            break;
        case RewardType::Product:
            // The item info matters for this kind alone; when it is null, the amount and name keep
            // the template's text.
            if (info) {
                engine::SetText(ui->Ammount, std::to_string(info->AmmountToAddWhenPurchased));
                engine::SetText(ui->Name, info->ProductName);
            }
            break;
    }
    // The index counts from 0, so index 0 is headed "Day 1".
    engine::SetText(ui->Heading, "Day " + std::to_string(index + 1));
    if (auto* icon = ui->Icon.get())
        if (auto* img = icon->GetComponent<engine::Image>()) img->sprite = Icon;
}

std::string DailyReward::GiveReward() const {
    engine::LogDebug("Giving Reward 2");
    std::string text;
    auto& wallet = CoinsManager::Instance();
    switch (Reward) {
        case RewardType::Product: {
            auto& products = KELDGameplaySettings::getProducts();
            // ProductIdToGive is used as a position in the catalogue list, so with 8 products 0 to
            // 7 are valid. Outside that range nothing is paid and the empty text tells the caller
            // so.
            if (ProductIdToGive < 0 || ProductIdToGive >= static_cast<int>(products.size())) {
                engine::LogError("Daily reward names product " + std::to_string(ProductIdToGive) +
                                 " outside the catalogue; nothing paid");
                return "";
            }
            auto& p = products[static_cast<size_t>(ProductIdToGive)];
            p.UpdatePurchase();
            // GiftForPlayer matches this opening letter for letter, spelling included; changing it
            // here alone would turn the player's message into "No gift left to win here".
            text = "Congratulations You Have Recieved " + p.ProductName;
            break;
        }
        case RewardType::Coins:
            wallet.AddCoins(CoinsToGive);
            // The number followed by " Coins" is what GiftForPlayer recognises as an amount: 250
            // becomes "You got 250 coins!".
            text = "Congratulations You Have Recieved " + std::to_string(CoinsToGive) + " Coins";
            break;
        case RewardType::Diamonds:
            wallet.AddDiamonds(DiamondsToGive);
            engine::LogDebug("Giving Reward 3 " + std::to_string(wallet.GetDiamonds()));
            text =
                "Congratulations You Have Recieved " + std::to_string(DiamondsToGive) + " Diamonds";
            break;
    }
    engine::LogDebug(text);
    return text;
}

}  // namespace game
