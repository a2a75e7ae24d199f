/*
 * Builds the parts that several reward screens put on their canvases: item and currency pictures,
 * the wallet counter, the free-coins offer and the dialog for a purchase the wallet can't cover.
 * Each builder creates its widgets under the given parent and wires them to a game component that
 * does the work. The offer and the dialog are tied by name only, so the offer has to be built
 * before the dialog that refers to it.
 */
#include "content/scenes/store/StoreUi.h"

#include "game/progress/store/ShortOfFundsNotice.h"

#include "content/ui/Ui.h"
#include "game/rewards/CoinsDiamondsDisplayCount.h"
#include "game/rewards/video/WatchVideoGetCoins.h"

namespace content {

namespace {

// Square pictures, as the front end bakes them.
constexpr int kIconSide = 128;

}  // namespace

// The id becomes part of the picture's name, so item 3 uses "art_item_3"; a new catalogue item
// needs a picture named that way.
std::shared_ptr<engine::Sprite> ItemIcon(engine::Runtime& rt, int id) {
    return rt.resources().MakeSprite("art_item_" + std::to_string(id), kIconSide, kIconSide);
}
std::shared_ptr<engine::Sprite> CoinsIcon(engine::Runtime& rt) {
    return rt.resources().MakeSprite("art_item_coins", kIconSide, kIconSide);
}
std::shared_ptr<engine::Sprite> DiamondsIcon(engine::Runtime& rt) {
    return rt.resources().MakeSprite("art_item_diamonds", kIconSide, kIconSide);
}

engine::GameObject* AddWalletCounter(engine::Runtime& rt, engine::GameObject* parent, Spot at) {
    auto* box =
        ui::Panel(rt, parent, "WalletCounter", ui::Centered(at.x, at.y, 300, 44), {0, 0, 0, 0.35f});
    ui::Label(rt, box, "WalletCoinsCaption", ui::Centered(-110, 0, 70, 40), "Coins", 18);
    auto* coins = ui::Label(rt, box, "WalletCoinsText", ui::Centered(-40, 0, 80, 40), "0", 22);
    ui::Label(rt, box, "WalletDiamondsCaption", ui::Centered(50, 0, 70, 40), "Gems", 18);
    auto* gems = ui::Label(rt, box, "WalletDiamondsText", ui::Centered(115, 0, 70, 40), "0", 22);
    // The "0" texts above are placeholders until this component writes the wallet's amounts into
    // them.
    auto* display = box->AddComponent<game::CoinsDiamondsDisplayCount>();
    display->CoinsCountDisplay = coins;
    display->DiamondsCountDisplay = gems;
    display->updateType = game::UpdateType::Update;
    return box;
}

engine::GameObject* AddFreeCoinsButton(engine::Runtime& rt, engine::GameObject* parent,
                                       const std::string& name, Spot at) {
    // The offer and the component on separate objects: hiding the offer must not stop the
    // readiness check that shows it again.
    auto* offer = ui::Button(rt, parent, name, ui::Centered(at.x, at.y, 200, 56), "Free coins");
    // The suffix is a contract: AddShortOfFundsNotice looks for the offer's name plus "Video", as
    // in "StoreFreeCoinsButtonVideo". Rename it in both places or the dialog's button loses its
    // video.
    auto* watcher = rt.CreateObject(name + "Video")->AddComponent<game::WatchVideoGetCoins>();
    watcher->UI = &offer->gameObject();
    offer->onClick.AddListener(engine::BindOperation(watcher, "WatchVideoAndGetCoins"));
    // Runs at once and then every second, and finds the method by its name, so renaming that
    // method means changing this string too.
    watcher->InvokeRepeating("ReloadRewardedAd", 0, 1);
    return &offer->gameObject();
}

engine::GameObject* AddShortOfFundsNotice(engine::Runtime& rt, engine::GameObject* parent,
                                          const std::string& hint, const std::string& offerName) {
    auto* dialog = ui::Panel(rt, parent, "ShortOfFundsDialog", ui::Fill(), ui::theme().dim);
    // The theme's panel colour is see-through; full alpha keeps the screen behind from showing
    // through the text.
    engine::Color face = ui::theme().panel;
    face.a = 1;
    auto* card = ui::Panel(rt, dialog, "ShortOfFundsCard", ui::Centered(0, 0, 620, 300), face);
    ui::Label(rt, card, "ShortOfFundsTitle", ui::Centered(0, 100, 560, 50), "Not enough to buy it",
              32, ui::theme().gold);
    auto* message = ui::Label(rt, card, "ShortOfFundsText", ui::Centered(0, 40, 580, 36), "", 21);
    ui::Label(rt, card, "ShortOfFundsHint", ui::Centered(0, -6, 580, 30), hint, 17,
              {0.75f, 0.8f, 0.88f, 1});
    // Kept on an object of its own because the dialog starts inactive, and the component that
    // opens it must not be switched off with it.
    auto* notice = rt.CreateObject("ShortOfFundsNotice")->AddComponent<game::ShortOfFundsNotice>();
    notice->dialog = dialog;
    notice->message = message;
    ui::OnClick(ui::Button(rt, card, "ShortOfFundsOkButton", ui::Centered(-120, -90, 200, 56), "OK",
                           ui::theme().quietButton),
                notice, "Close");
    auto* free = ui::Button(rt, card, "ShortOfFundsFreeCoinsButton",
                            ui::Centered(120, -90, 200, 56), "Free coins");
    // Close is hooked up before the video, so the dialog is told to close first. Without a
    // matching offer the lookup below adds nothing, and the button just closes the dialog.
    ui::OnClick(free, notice, "Close");
    if (engine::GameObject* video = rt.FindAny(offerName + "Video"))
        if (auto* watcher = video->GetComponent<game::WatchVideoGetCoins>())
            free->onClick.AddListener(engine::BindOperation(watcher, "WatchVideoAndGetCoins"));
    // Hidden last, once everything is wired; the notice holds the pointer it needs to show it.
    dialog->SetActive(false);
    return dialog;
}

}  // namespace content
