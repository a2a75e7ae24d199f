#include "content/scenes/gameplay/screens/GameplayScreens.h"

#include "content/scenes/shell/ShellScreens.h"
#include "content/scenes/store/StoreContent.h"
#include "game/shell/menus/GamePlaySceneBackHandler.h"
#include "game/gameplay/replays/WatchReplayButton.h"
#include "game/shell/menus/GameplayScreensHandler.h"
#include "content/ui/Ui.h"

namespace content {

void AddGameplayScreens(engine::Runtime& rt) {
    auto* holder = rt.CreateObject("GameplayScreens");
    auto* screens = holder->AddComponent<game::GameplayScreensHandler>();
    // The mission's screens are the handler's: one screen, one ad request and one event per
    // ending, whoever reports it.
    screens->PauseScreen = rt.FindAny("PausedScreen");
    screens->GCScreen = rt.FindAny("GameCompleteScreen");
    screens->GFScreen = rt.FindAny("GameOverScreen");
    if (auto* canvas = rt.FindAny("Screens"))
        screens->RandomCardScreen = BuildRandomCardScreen(rt, canvas, holder);
    else
        engine::LogError("Gameplay screens: the scene has no \"Screens\" canvas; no card screen");
    screens->GiveCardOnLevelComplete = true;

    // "Watch replay" just under the complete card, whatever the card holds: clear of its
    // buttons and its lines.
    if (auto* card = rt.FindPath("Screens/GameCompleteScreen/Card")) {
        auto* watch = ui::Button(rt, card, "WatchReplayButton", ui::At(0.5f, 0, 0, -62, 260, 44),
                                 "Watch replay", ui::theme().quietButton);
        auto* offer = watch->gameObject().AddComponent<game::WatchReplayButton>();
        ui::OnClick(watch, offer, "WatchReplay");
    }

    holder->AddComponent<game::GamePlaySceneBackHandler>()->ExitDialogue = GameplayExitDialogue();
}

}  // namespace content
