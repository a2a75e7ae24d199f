/*
 * Gives one random gift per card screen and shows its text. The selected level is mapped to a
 * tier, the tier draws and pays the gift, and the labels, card buttons and Done button are then
 * updated. GiftMessage is a separate step that the gift itself does not trigger; it passes a named
 * operation on to another object.
 */
#include "game/rewards/cards/RandomCardGiftGenerator.h"

#include "game/rewards/GiftCopy.h"

#include <algorithm>
#include <cmath>

#include "game/progress/levels/LevelProgress.h"
#include "game/progress/selection/MissionChoice.h"

namespace game {

void RandomCardGiftGenerator::Start() {
    if (auto* d = DoneButton.get()) d->SetActive(false);
    // A text found on the object of this name replaces the one assigned to the field; otherwise
    // the assigned one stays.
    if (auto* o = runtime().Find("RandomCardResult"))
        if (auto* t = o->GetComponent<engine::Text>()) CardResultShowText = t;
}

// Scales the level's share of the list to the tier count and rounds down: level 14 of 30 with 3
// tiers gives 1.4, so tier 1. Level 30 gives 3.0, past the end, and is held at tier 2; a negative
// level gives tier 0.
int RandomCardGiftGenerator::TierOf(int level, int totalLevels, int tiers) {
    if (tiers <= 0 || totalLevels <= 0) return 0;
    const float f =
        static_cast<float>(level) / static_cast<float>(totalLevels) * static_cast<float>(tiers);
    if (!(f >= 0)) return 0;
    if (f >= static_cast<float>(tiers)) return tiers - 1;
    return std::clamp(static_cast<int>(f), 0, tiers - 1);
}

void RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel() {
    const int l = MissionChoice::Instance().Level();
    const int n = LevelProgress::Instance().TotalLevels();
    engine::LogDebug("Selected Tier is " + std::to_string(l) + "  Tier " + std::to_string(n));
    GiveRandomGiftFromTier(TierOf(l, n, GetTotalTiersCount()));
}

void RandomCardGiftGenerator::GiveRandomGiftFromTier(int t) {
    engine::LogDebug("Tier " + std::to_string(t));
    // Checked before given_ is set, so a bad tier does not use up the screen's one gift. With no
    // tiers, TierOf returns 0 and the call ends here.
    if (t < 0 || t >= GetTotalTiersCount()) {
        engine::LogError("Card tier " + std::to_string(t) + " does not exist; no gift");
        return;
    }
    if (given_) return;
    given_ = true;
    const std::string text = Tiers[static_cast<size_t>(t)].GiveRandomGift();
    if (auto* r = CardResultShowText.get()) {
        r->text = text;
        r->gameObject().SetActive(true);
    }
    if (auto* r = CardGiftText.get()) {
        // The label above keeps the tier's raw wording; this one gets the reworded copy.
        r->text = GiftForPlayer(text);
        r->gameObject().SetActive(true);
    }
    if (HideButtonsOnGiftGive)
        for (auto& b : Buttons)
            if (auto* o = b.get()) o->SetActive(false);
    engine::LogDebug("Gift Message 1");
    if (auto* d = DoneButton.get()) d->SetActive(true);
}

void RandomCardGiftGenerator::GiftMessage() {
    engine::LogDebug("Gift Message 2");
    auto* target = GameObjectToRecieveMessageAfterGiftRecieve.get();
    if (!target || Message.empty()) return;
    // A copy: the receiver may add or remove components while it handles the message.
    const auto components = target->components();
    for (const auto& c : components) {
        // An earlier receiver in this loop may have destroyed this component while handling the
        // message.
        if (c->destroyed()) continue;
        const auto* table = c->Operations();
        if (table && table->Has(Message)) c->CallOperation(Message);
    }
}

const engine::OperationTable* RandomCardGiftGenerator::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("GiveRandomGiftWithSelectedLevel",
                 &RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel)
            .Add("GiveRandomGiftFromTier", &RandomCardGiftGenerator::GiveRandomGiftFromTier)
            .Add("GiftMessage", &RandomCardGiftGenerator::GiftMessage);
    return &table;
}

}  // namespace game
