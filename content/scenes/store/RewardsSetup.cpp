// The rating system and its prompt, and the main menu's reward buttons.
#include "content/scenes/shell/ShellUi.h"
#include "content/scenes/store/StoreContent.h"
#include "content/scenes/store/StoreUi.h"
#include "game/rewards/DailyRewardsHandler.h"
#include "game/rewards/RatingDialogueHandler.h"
#include "game/rewards/RatingSystem.h"

namespace content {

using engine::GameObject;
using engine::Runtime;
using namespace shellui;

engine::Template RatingPromptTemplate() {
    return [](Runtime& rt) -> GameObject* {
        auto* root = MakeCanvas(rt, "RatingPrompt", 40);
        auto* h = root->AddComponent<game::RatingDialogueHandler>();
        FullPanel(rt, "RatingPromptShade", root, {0, 0, 0, 0.6f});
        auto* panel = Panel(rt, "RatingPromptPanel", root, {0, 0, 640, 340}, kPanel);
        Label(rt, "RatingPromptTitle", panel, {0, 110, 600, 50}, "Enjoying Haulroad?", 36);
        Label(rt, "RatingPromptText", panel, {0, 50, 600, 40},
              "Tell other drivers with a rating in the store.", 20);
        MakeButton(rt, "RateButton", panel, {0, -30, 300, 56}, "Rate now")
            ->onClick.AddListener(engine::BindOperation(h, "RateButtonPressed"));
        MakeButton(rt, "NotNowButton", panel, {-150, -110, 260, 50}, "Not now", kQuietButton)
            ->onClick.AddListener(engine::BindOperation(h, "NotNowButtonPressed"));
        MakeButton(rt, "RemindMeLaterButton", panel, {150, -110, 260, 50}, "Remind me later",
                   kQuietButton)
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
    AddFreeCoinsButton(rt, canvas, "MenuFreeCoinsButton", {520, -80});
}

}  // namespace content
