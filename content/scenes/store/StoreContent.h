#pragma once
// The rewards' screens: the two store scenes, the daily-reward dialogue, the rating prompt, the
// card screen after a level and the main menu's reward buttons.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/rewards/cards/RandomCardTier.h"

namespace content {

// "Store": the paint, wheels and horn items with a remembered choice, and a free-coins video.
void BuildStoreScene(engine::Runtime& rt);
// "ProductPurchase": the consumable items.
void BuildProductPurchaseScene(engine::Runtime& rt);

// The daily-reward dialogue with its seven days.
engine::Template DailyRewardDialogueTemplate();
// The rating prompt with its three buttons.
engine::Template RatingPromptTemplate();

// The rating system of the app's first scene, with its thresholds and counted events.
void AddRatingSystem(engine::Runtime& rt);
// The main menu's wallet counter, daily-reward handler and free-coins video button, on the
// menu's canvas.
void AddMainMenuRewards(engine::Runtime& rt, engine::GameObject* canvas);

// The card gift's tiers, first levels first.
std::vector<game::RandomCardTier> CardGiftTiers();
// The card screen shown after a level: three cards, the result text and a done button that
// calls `message` on `receiver` (the gameplay screens' handler). Built under `parent`, hidden.
engine::GameObject* BuildRandomCardScreen(engine::Runtime& rt, engine::GameObject* parent,
                                          engine::GameObject* receiver,
                                          const std::string& message = "GiftDidGivenNonStatic");

}  // namespace content
