#pragma once
// The card screen after a level: a face-down card gives a random gift from the tier that
// matches how far the selected level lies in the level list.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/rewards/cards/RandomCardTier.h"

namespace game {

class RandomCardGiftGenerator : public engine::Component {
public:
    engine::Ref<engine::Text> CardResultShowText;
    // The game's own words for the gift (GiftForPlayer), shown with the result.
    engine::Ref<engine::Text> CardGiftText;
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    bool HideButtonsOnGiftGive = true;
    std::vector<RandomCardTier> Tiers;
    engine::Ref<engine::GameObject> GameObjectToRecieveMessageAfterGiftRecieve;
    std::string Message;
    engine::Ref<engine::GameObject> DoneButton;

    void Start() override;
    void GiveRandomGiftWithSelectedLevel();
    void GiveRandomGiftFromTier(int t);
    void GiftMessage();
    int GetTotalTiersCount() const { return static_cast<int>(Tiers.size()); }
    // The tier of level `level` of `totalLevels`, always inside [0, tiers) (0 with no levels).
    static int TierOf(int level, int totalLevels, int tiers);
    const engine::OperationTable* Operations() const override;

private:
    bool given_ = false;  // one gift per screen, also when the cards stay visible
};

}  // namespace game
