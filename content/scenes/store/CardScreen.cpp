// The card screen after a level: three face-down cards, one gift, then the done button.
#include "content/ui/Ui.h"
#include "content/scenes/store/StoreContent.h"
#include "game/rewards/cards/RandomCardGiftGenerator.h"

namespace content {

namespace {

constexpr int kCards = 3;
constexpr engine::Color kCardBack{0.36f, 0.26f, 0.5f, 1};

game::RandomCardTier Tier(int id, std::vector<int> coins, std::vector<int> diamonds,
                          std::vector<int> products) {
    game::RandomCardTier t;
    t.TierId = id;
    t.Coins = std::move(coins);
    t.Diamonds = std::move(diamonds);
    t.ProductIds = std::move(products);
    t.GiveDiamonds = !t.Diamonds.empty();
    t.GiveProduct = !t.ProductIds.empty();
    return t;
}

}  // namespace

std::vector<game::RandomCardTier> CardGiftTiers() {
    // Coins are in every tier, so a player who owns every item still gets a gift. The first
    // levels pay coins only; the middle ones add gems and the consumable items; the last ones
    // the paint and the wheels too. Repeated amounts are the likelier ones.
    return {Tier(0, {100, 100, 150, 200}, {}, {}),
            Tier(1, {200, 250, 250, 300, 400}, {2, 3, 5}, {0, 1}),
            Tier(2, {400, 500, 500, 600, 800}, {5, 8, 10}, {0, 1, 2, 3})};
}

engine::GameObject* BuildRandomCardScreen(engine::Runtime& rt, engine::GameObject* parent,
                                          engine::GameObject* receiver,
                                          const std::string& message) {
    using ui::At;
    // Like the mission's end screens: a backdrop over the whole driving screen, so no control
    // of the HUD shows or answers behind the cards, and an opaque card in the middle.
    auto* screen = ui::Panel(rt, parent, "RandomCardScreen", ui::Fill(), {0.03f, 0.04f, 0.06f, 1});
    engine::Color face = ui::theme().panel;
    face.a = 1;
    auto* panel = ui::Panel(rt, screen, "RandomCardPanel", At(0.5f, 0.5f, 0, 0, 760, 440), face);
    ui::Panel(rt, panel, "RandomCardBand", At(0.5f, 1, 0, 0, 760, 8), ui::theme().gold);
    ui::Label(rt, panel, "RandomCardTitle", At(0.5f, 1, 0, -30, 600, 56), "Pick a card!", 38,
              ui::theme().gold);
    auto* gen = screen->AddComponent<game::RandomCardGiftGenerator>();
    for (int i = 0; i < kCards; ++i) {
        auto* card = ui::Button(
            rt, panel, "Card" + std::to_string(i + 1) + "Button",
            At(0.5f, 0.5f, -200.0f + 200.0f * static_cast<float>(i), 10, 150, 200), "?", kCardBack);
        // A card's back: gold edges top and bottom.
        for (float y : {88.0f, -88.0f}) {
            auto* edge = ui::Panel(rt, &card->gameObject(), "Edge", ui::Centered(0, y, 130, 6),
                                   ui::theme().gold);
            edge->GetComponent<engine::Image>()->raycastTarget = false;
        }
        card->onClick.AddListener(engine::BindOperation(gen, "GiveRandomGiftWithSelectedLevel"));
        gen->Buttons.emplace_back(&card->gameObject());
    }
    // The result text is the game's own copy; the gift's data wording goes to the log only.
    gen->CardGiftText = ui::Label(rt, panel, "CardGiftText", At(0.5f, 0.5f, 0, 10, 720, 80), "", 27,
                                  ui::theme().gold);
    gen->CardGiftText->gameObject().SetActive(false);
    auto* done = ui::Button(rt, panel, "CardDoneButton", At(0.5f, 0, 0, 30, 240, 64), "CONTINUE",
                            ui::theme().goButton);
    done->onClick.AddListener(engine::BindOperation(gen, "GiftMessage"));
    done->gameObject().SetActive(false);
    gen->DoneButton = &done->gameObject();
    gen->Tiers = CardGiftTiers();
    gen->GameObjectToRecieveMessageAfterGiftRecieve = receiver;
    gen->Message = message;
    screen->SetActive(false);
    return screen;
}

}  // namespace content
