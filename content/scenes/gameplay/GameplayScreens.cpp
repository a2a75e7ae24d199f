/*
 * Builds the random card screen and gathers the gameplay scene's screens under one holder object.
 * AddGameplayScreens finds the pause, complete and game over screens by name, so it has to run
 * after the objects with those names exist. CardScreen wires its buttons to a gift generator and
 * names the holder as the receiver of the generator's message, which ties the card screen back to
 * the handlers on that holder.
 */
#include "content/scenes/gameplay/GameplayScreens.h"

#include "content/ui/Ui.h"
#include "content/scenes/shell/ShellScreens.h"
#include "game/rewards/RandomCardGiftGenerator.h"
#include "game/shell/menus/GamePlaySceneBackHandler.h"
#include "game/shell/menus/GameplayScreensHandler.h"

namespace content {

namespace {

using engine::GameObject;
using ui::At;

// CardScreen's spacing is centred for exactly three cards; another count needs a new first offset
// there.
constexpr int kCards = 3;

// Gifts grow with the level: the first levels give small amounts, the last ones more.
std::vector<game::RandomCardTier> CardTiers() {
    std::vector<game::RandomCardTier> tiers(3);
    tiers[0].Coins = {100, 100, 150, 200};
    tiers[0].Diamonds = {1, 2};
    tiers[1].Coins = {200, 250, 300, 400};
    tiers[1].Diamonds = {2, 3, 5};
    tiers[2].Coins = {400, 500, 600, 800};
    tiers[2].Diamonds = {5, 8, 10};
    // A tier's id is its position in the list, so inserting a tier renumbers those after it.
    for (int i = 0; i < 3; ++i) {
        tiers[static_cast<size_t>(i)].TierId = i;
        tiers[static_cast<size_t>(i)].GiveProduct = false;
    }
    return tiers;
}

GameObject* CardScreen(engine::Runtime& rt, GameObject* parent, GameObject* receiver) {
    auto* screen = ui::Panel(rt, parent, "RandomCardScreen", At(0.5f, 0.5f, 0, 0, 760, 440),
                             ui::theme().hudPanel);
    ui::Label(rt, screen, "Title", At(0.5f, 1, 0, -30, 600, 56), "Pick a card!", 38,
              ui::theme().gold);
    auto* cards = screen->AddComponent<game::RandomCardGiftGenerator>();
    // Card centres fall at x = -200, 0 and 200; with cards 150 wide that leaves gaps of 50.
    for (int i = 0; i < kCards; ++i) {
        auto* card = ui::Button(rt, screen, "Card" + std::to_string(i + 1) + "Button",
                                At(0.5f, 0.5f, -200.0f + 200.0f * i, 10, 150, 200), "?",
                                ui::theme().driveButton);
        // Every card calls the same operation, bound by its name as a string, so a rename in the
        // generator must be repeated here.
        card->onClick.AddListener(engine::BindOperation(cards, "GiveRandomGiftWithSelectedLevel"));
        cards->Buttons.emplace_back(&card->gameObject());
    }
    // Starts empty and sits at the middle card's position.
    cards->CardResultShowText = ui::Label(rt, screen, "RandomCardResult",
                                          At(0.5f, 0.5f, 0, 10, 600, 80), "", 34, ui::theme().gold);
    auto* done = ui::Button(rt, screen, "CardDoneButton", At(0.5f, 0, 0, 30, 240, 64), "CONTINUE",
                            ui::theme().goButton);
    done->onClick.AddListener(engine::BindOperation(cards, "GiftMessage"));
    // Hidden at first; the generator gets the button through DoneButton.
    done->gameObject().SetActive(false);
    cards->DoneButton = &done->gameObject();
    cards->Tiers = CardTiers();
    cards->GameObjectToRecieveMessageAfterGiftRecieve = receiver;
    cards->Message = "GiftDidGivenNonStatic";
    screen->SetActive(false);
    return screen;
}

}  // namespace

void AddGameplayScreens(engine::Runtime& rt) {
    auto* holder = rt.CreateObject("GameplayScreens");
    auto* screens = holder->AddComponent<game::GameplayScreensHandler>();
    // The mission's screens are the handler's: one screen, one ad request and one event per
    // ending, whoever reports it.
    screens->PauseScreen = rt.FindAny("PausedScreen");
    screens->GCScreen = rt.FindAny("GameCompleteScreen");
    screens->GFScreen = rt.FindAny("GameOverScreen");
    // Without the canvas only the card screen is left out; the rest of the set-up still runs.
    if (auto* canvas = rt.FindAny("Screens"))
        screens->RandomCardScreen = CardScreen(rt, canvas, holder);
    else
        engine::LogError("Gameplay screens: the scene has no \"Screens\" canvas; no card screen");
    screens->GiveCardOnLevelComplete = false;

    holder->AddComponent<game::GamePlaySceneBackHandler>()->ExitDialogue = GameplayExitDialogue();
}

}  // namespace content
