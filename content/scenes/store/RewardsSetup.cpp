// The rating system and its prompt, and the main menu's reward buttons.
#include "content/ui/Ui.h"
#include "content/scenes/store/StoreContent.h"
#include "content/scenes/store/StoreUi.h"
#include "game/rewards/daily/DailyRewardsHandler.h"
#include "game/rewards/rating/RatingDialogueHandler.h"
#include "game/rewards/rating/RatingSystem.h"

namespace content {

using engine::GameObject;
using engine::Runtime;

engine::Template RatingPromptTemplate() {
    return [](Runtime& rt) -> GameObject* {
        auto* root = ui::Canvas(rt, "RatingPrompt", 40);
        auto* h = root->AddComponent<game::RatingDialogueHandler>();
        ui::Panel(rt, root, "RatingPromptShade", ui::Fill(), {0, 0, 0, 0.6f});
        auto* panel = ui::Panel(rt, root, "RatingPromptPanel", ui::Centered(0, 0, 640, 340),
                                ui::theme().panel);
        ui::Label(rt, panel, "RatingPromptTitle", ui::Centered(0, 110, 600, 50),
                  "Enjoying Haulroad?", 36);
        ui::Label(rt, panel, "RatingPromptText", ui::Centered(0, 50, 600, 40),
                  "Tell other drivers with a rating in the store.", 20);
        ui::Button(rt, panel, "RateButton", ui::Centered(0, -30, 300, 56), "Rate now")
            ->onClick.AddListener(engine::BindOperation(h, "RateButtonPressed"));
        ui::Button(rt, panel, "NotNowButton", ui::Centered(-150, -110, 260, 50), "Not now",
                   ui::theme().quietButton)
            ->onClick.AddListener(engine::BindOperation(h, "NotNowButtonPressed"));
        ui::Button(rt, panel, "RemindMeLaterButton", ui::Centered(150, -110, 260, 50),
                   "Remind me later", ui::theme().quietButton)
            ->onClick.AddListener(engine::BindOperation(h, "RemindMeLatterButtonPressed"));
        return root;
    };
}

void AddRatingSystem(Runtime& rt) {
    auto* r = rt.CreateObject("RatingSystem")->AddComponent<game::RatingSystem>();
    r->RatingEvents = {{"GameComplete", 3}, {"AnyCoinPurchase", 3}};
    r->RatingDialoguePrefab = RatingPromptTemplate();
}

void AddMainMenuRewards(Runtime& rt, GameObject* canvas) {
    AddWalletCounter(rt, canvas, {-460, 320});
    // The menu's own daily-reward button finds this handler through the ad facade.
    auto* handler =
        rt.CreateObject("DailyRewardsHandler")->AddComponent<game::DailyRewardsHandler>();
    handler->DailyRewardDialoguePrefab = DailyRewardDialogueTemplate();
    // Below the level panel's second row and beside its buttons: the menu's panels open over
    // the same canvas, and the offer stays on top of them.
    AddFreeCoinsButton(rt, canvas, "MenuFreeCoinsButton", {520, -200});
}

}  // namespace content
