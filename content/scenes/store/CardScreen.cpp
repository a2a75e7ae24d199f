// The card screen after a level: three face-down cards, one gift, then the done button.
#include "content/ui/Ui.h"
#include "content/scenes/store/StoreContent.h"
#include "game/rewards/RandomCardGiftGenerator.h"

namespace content {

engine::GameObject* BuildRandomCardScreen(engine::Runtime& rt, engine::GameObject* parent,
                                          engine::GameObject* receiver,
                                          const std::string& message) {
    auto* screen =
        ui::Panel(rt, parent, "RandomCardScreen", ui::Fill(), {0.05f, 0.06f, 0.09f, 0.92f});
    ui::Label(rt, screen, "RandomCardTitle", ui::Centered(0, 260, 900, 60), "Pick a card", 44);
    auto* gen = screen->AddComponent<game::RandomCardGiftGenerator>();
    for (int i = 0; i < 3; ++i) {
        auto* card =
            ui::Button(rt, screen, "RandomCard" + std::to_string(i + 1),
                       ui::Centered(-300.0f + 300.0f * static_cast<float>(i), 20, 220, 300), "?",
                       {0.36f, 0.26f, 0.5f, 1});
        card->onClick.AddListener(engine::BindOperation(gen, "GiveRandomGiftWithSelectedLevel"));
        gen->Buttons.push_back(&card->gameObject());
    }
    auto* result =
        ui::Label(rt, screen, "RandomCardResult", ui::Centered(0, -170, 1000, 50), "", 30);
    gen->CardResultShowText = result;
    auto* done =
        ui::Button(rt, screen, "RandomCardDoneButton", ui::Centered(0, -260, 260, 60), "Continue");
    done->onClick.AddListener(engine::BindOperation(gen, "GiftMessage"));
    gen->DoneButton = &done->gameObject();
    gen->GameObjectToRecieveMessageAfterGiftRecieve = receiver;
    gen->Message = message;
    // Early levels give coins, later ones diamonds and items too.
    game::RandomCardTier early;
    early.Coins = {100, 100, 200, 300};
    early.GiveDiamonds = false;
    early.GiveProduct = false;
    game::RandomCardTier middle;
    middle.Coins = {200, 300, 500};
    middle.Diamonds = {2, 3};
    middle.ProductIds = {0, 1};
    game::RandomCardTier late;
    late.Coins = {500, 800, 1000};
    late.Diamonds = {5, 10};
    late.ProductIds = {0, 1, 2, 3};
    gen->Tiers = {early, middle, late};
    screen->SetActive(false);
    return screen;
}

}  // namespace content
