// "Store" and "ProductPurchase": a row of item cells bought with the wallet's coins or diamonds,
// the wallet's counters, a free-coins video and the back button to the scene that opened it.
#include <memory>
#include <string>
#include <vector>

#include "content/ui/Styling.h"
#include "content/ui/Ui.h"
#include "content/scenes/store/StoreContent.h"
#include "content/scenes/store/StoreUi.h"
#include "game/ui/layout/HorizontalLayoutGroup.h"
#include "game/rewards/ItemsInUse.h"
#include "game/rewards/store/ProductGroup.h"
#include "game/rewards/store/ProductUI.h"
#include "game/rewards/store/ProductsPurchaseHandler.h"
#include "game/rewards/store/StoreSceneHandler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;

constexpr engine::Color kCell{0.18f, 0.21f, 0.28f, 1};
constexpr engine::Color kDiamondButton{0.35f, 0.75f, 0.95f, 1};
constexpr engine::Color kOwned{0.25f, 0.65f, 0.3f, 1};
constexpr engine::Color kSelectedMark{1, 0.92f, 0.02f, 1};
constexpr engine::Color kCaption{0.72f, 0.75f, 0.82f, 1};
constexpr float kCellWidth = 230;

constexpr float kPriceButtonWidth = 104;
constexpr float kPriceButtonGap = 8;

// The buy buttons of a card side by side, centred as a group: an item sold for one currency
// shows its one button in the middle, not at the side the other currency's button takes.
class PriceRowLayout : public engine::Component {
public:
    void LateUpdate() override {
        std::vector<engine::RectTransform*> shown;
        for (engine::Transform* child : transform().children())
            if (child->gameObject().activeSelf())
                if (auto* r = child->gameObject().GetComponent<engine::RectTransform>())
                    shown.push_back(r);
        float width = -kPriceButtonGap;
        for (auto* r : shown) width += r->sizeDelta.x + kPriceButtonGap;
        float x = -width / 2;
        for (auto* r : shown) {
            r->anchoredPosition.x = x + r->sizeDelta.x / 2;
            x += r->sizeDelta.x + kPriceButtonGap;
        }
    }
};

// A buy button that reads as its price: the currency's picture, then the amount. The amount is
// the button's child, so it hides with the button.
engine::Button* PriceButton(Runtime& rt, GameObject* row, const std::string& name,
                            const std::string& priceName, std::shared_ptr<engine::Sprite> currency,
                            engine::Color color, engine::Text** price) {
    auto* b = ui::Button(rt, row, name, ui::Centered(0, 0, kPriceButtonWidth, 46), "", color);
    auto* icon = ui::Panel(rt, &b->gameObject(), name + "Currency", ui::Centered(-34, 0, 28, 28),
                           engine::Color::White());
    icon->GetComponent<engine::Image>()->sprite = std::move(currency);
    icon->GetComponent<engine::Image>()->raycastTarget = false;
    *price = ui::Label(rt, &b->gameObject(), priceName, ui::Centered(22, 0, 60, 40), "", 20,
                       ui::theme().darkText, engine::TextAnchor::MiddleLeft);
    (*price)->settings.horizontalOverflow = 1;
    return b;
}

// A cell template whose copies are numbered in the order the screen makes them (its list order),
// so scripts can name each cell's buttons. From the top: the picture, the name, the pack size
// (and, for consumables, how many are held), the item's kind as a small tag, the buy buttons or
// the owned badge in their place, and the select button.
engine::Template ProductCellTemplate(bool selectable, std::shared_ptr<int> counter,
                                     float cellWidth = kCellWidth) {
    return [counter, selectable, cellWidth](Runtime& rt) -> GameObject* {
        const std::string n = std::to_string((*counter)++);
        const float inner = cellWidth - 16;
        auto* cell =
            ui::Panel(rt, nullptr, "ProductCell" + n, ui::Centered(0, 0, cellWidth, 360), kCell);
        auto* ui = cell->AddComponent<game::ProductUI>();
        // The icon's picture comes from the screen's list; white leaves its colours as drawn.
        auto* icon = ui::Panel(rt, cell, "ProductIcon" + n, ui::Centered(0, 98, 100, 100),
                               engine::Color::White());
        ui->Icon = icon->GetComponent<engine::Image>();
        ui->Name = ui::Label(rt, cell, "ProductName" + n, ui::Centered(0, 28, inner, 32), "", 22);
        ui->Name->bestFit = true;  // a long name shrinks on the narrow cards instead of wrapping
        ui::Label(rt, cell, "ProductAmountCaption" + n, ui::Centered(-70, 0, 56, 26), "Pack", 16,
                  kCaption, engine::TextAnchor::MiddleRight);
        ui->Ammount = ui::Label(rt, cell, "ProductAmount" + n, ui::Centered(-20, 0, 40, 26), "", 20,
                                ui::theme().text, engine::TextAnchor::MiddleLeft);
        // The count shows for consumables only; its caption goes with it.
        ui->ConsumablePurchasedCount =
            ui::Label(rt, cell, "ProductCount" + n, ui::Centered(82, 0, 40, 26), "", 20,
                      ui::theme().text, engine::TextAnchor::MiddleLeft);
        ui::Label(rt, &ui->ConsumablePurchasedCount->gameObject(), "ProductCountCaption" + n,
                  ui::Centered(-50, 0, 56, 26), "Have", 16, kCaption,
                  engine::TextAnchor::MiddleRight);
        // The kind of item and what it is bought with.
        auto* tag = ui::Panel(rt, cell, "ProductStatTag" + n, ui::Centered(0, -34, inner, 38),
                              {0, 0, 0, 0.28f});
        ui->DebugStat = ui::Label(rt, tag, "ProductStat" + n, ui::Centered(0, 0, inner - 8, 36), "",
                                  13, kCaption);
        ui->DebugStat->bestFit = true;
        // The data's wording stays on the cell for tools and scripts; the player reads ours.
        ui->DebugStat->gameObject().SetActive(false);
        ui->KindText = ui::Label(rt, tag, "ProductKind" + n, ui::Centered(0, 0, inner - 8, 36), "",
                                 15, kCaption);
        ui->KindText->bestFit = true;
        // Not yet owned: a lock badge on the icon's corner, so the item still shows.
        auto* locked = ui::Panel(rt, icon, "ProductLocked" + n, ui::Centered(40, -40, 40, 40),
                                 engine::Color::White());
        locked->GetComponent<engine::Image>()->sprite =
            rt.resources().MakeSprite("art_lock", 128, 128);
        ui->NonConsumableLockedImage = locked;
        auto* owned =
            ui::Panel(rt, cell, "ProductOwned" + n, ui::Centered(0, -82, inner, 46), kOwned);
        ui::Label(rt, owned, "ProductOwnedLabel" + n, ui::Centered(0, 0, inner, 46), "Owned", 22);
        ui->NonConsumablePurchasedImage = owned;
        owned->SetActive(false);
        auto* prices = ui::Panel(rt, cell, "ProductPrices" + n, ui::Centered(0, -82, inner, 46));
        prices->AddComponent<PriceRowLayout>();
        engine::Text* coinPrice = nullptr;
        engine::Text* diamondPrice = nullptr;
        ui->CoinPurchaseButton = PriceButton(rt, prices, "BuyWithCoins" + n, "ProductCoinPrice" + n,
                                             CoinsIcon(rt), ui::theme().button, &coinPrice);
        ui->DiamondPurchaseButton =
            PriceButton(rt, prices, "BuyWithDiamonds" + n, "ProductDiamondPrice" + n,
                        DiamondsIcon(rt), kDiamondButton, &diamondPrice);
        ui->PriceInCoins = coinPrice;
        ui->PriceInDiamonds = diamondPrice;
        if (selectable) {
            ui->SelectButton =
                ui::Button(rt, cell, "SelectProduct" + n, ui::Centered(0, -145, inner, 40), "Use",
                           ui::theme().quietButton);
            auto* mark = ui::Panel(rt, cell, "ProductSelected" + n,
                                   ui::Centered(0, 173, cellWidth, 14), kSelectedMark);
            ui->Selected = mark;
            mark->SetActive(false);
        }
        return ui::Dressed(rt, cell);
    };
}

// A store screen's items in groups side by side; each group with a key keeps its own "Use".
struct StoreGroup {
    const char* caption;  // over the group; nullptr: none
    std::vector<int> products;
    const char* groupKey;  // nullptr: no selection
    int defaultSelect = 0;
};

struct StoreLayout {
    const char* canvasName;
    const char* title;
    std::vector<StoreGroup> groups;
    float cellWidth = kCellWidth;
};

template <class BackHandler>
void BuildStore(Runtime& rt, const StoreLayout& layout) {
    ui::Camera(rt);
    auto* canvas = ui::Canvas(rt, layout.canvasName);
    ui::Panel(rt, canvas, std::string(layout.canvasName) + "Background", ui::Fill(),
              {0.11f, 0.14f, 0.19f, 1});
    ui::Label(rt, canvas, "StoreTitle", ui::Centered(0, 310, 800, 60), layout.title, 40);
    AddWalletCounter(rt, canvas, {440, 310});

    constexpr float kCellGap = 16, kGroupGap = 36;
    auto widthOf = [&](const StoreGroup& g) {
        const float n = static_cast<float>(g.products.size());
        return n * layout.cellWidth + (n - 1) * kCellGap;
    };
    float total = -kGroupGap;
    for (const auto& g : layout.groups) total += widthOf(g) + kGroupGap;
    // One numbering across the screen's groups, so scripts name every cell once.
    auto counter = std::make_shared<int>(0);
    float x = -total / 2;
    for (size_t k = 0; k < layout.groups.size(); ++k) {
        const StoreGroup& group = layout.groups[k];
        const float width = widthOf(group);
        const std::string suffix = layout.groups.size() > 1 ? std::to_string(k) : "";
        if (group.caption)
            ui::Label(rt, canvas, "StoreGroupCaption" + suffix,
                      ui::Centered(x + width / 2, 238, width, 30), group.caption, 20, kCaption);
        auto* list = ui::Panel(rt, canvas, "ProductsList" + suffix,
                               ui::Centered(x + width / 2, 30, width, 380));
        auto* handlerObj = rt.CreateObject("ProductsPurchaseHandler" + suffix);
        auto* handler = handlerObj->AddComponent<game::ProductsPurchaseHandler>();
        for (int id : group.products) handler->Products.push_back({id, ItemIcon(rt, id)});
        handler->ProducUIParent = list;
        handler->ProductUICell =
            ProductCellTemplate(group.groupKey != nullptr, counter, layout.cellWidth);
        list->AddComponent<game::HorizontalLayoutGroup>()->spacing = kCellGap;
        if (group.groupKey) {
            auto* selection = handlerObj->AddComponent<game::ProductGroup>();
            selection->GroupSaveKey = group.groupKey;
            selection->DefaultSelectID = group.defaultSelect;
        }
        x += width + kGroupGap;
    }

    AddFreeCoinsButton(rt, canvas, "StoreFreeCoinsButton", {300, -290});
    auto* back = rt.CreateObject("StoreBack")->AddComponent<BackHandler>();
    ui::Button(rt, canvas, "StoreBackButton", ui::Centered(-480, -290, 200, 56), "Back",
               ui::theme().quietButton)
        ->onClick.AddListener(engine::BindOperation(back, "StoreBackPressed"));
    AddShortOfFundsNotice(rt, canvas,
                          "A video pays free coins; daily rewards and the card gift pay gems.",
                          "StoreFreeCoinsButton");
}

}  // namespace

void BuildStoreScene(Runtime& rt) {
    using game::ItemsInUse;
    // What the truck wears and sounds like: the factory look or the item bought, one "Use" each.
    BuildStore<game::StoreSceneHandler>(rt,
                                        {"StoreCanvas",
                                         "Garage store",
                                         {{"Paint",
                                           {ItemsInUse::kFactoryPaint, ItemsInUse::kRedPaint},
                                           ItemsInUse::kPaintKey,
                                           ItemsInUse::kDefaultPaint},
                                          {"Wheels",
                                           {ItemsInUse::kSteelWheels, ItemsInUse::kChromeWheels},
                                           ItemsInUse::kWheelsKey,
                                           ItemsInUse::kDefaultWheels},
                                          {"Horn",
                                           {ItemsInUse::kStandardHorn, ItemsInUse::kAirHorn},
                                           ItemsInUse::kHornKey,
                                           ItemsInUse::kDefaultHorn}},
                                         180});
}

void BuildProductPurchaseScene(Runtime& rt) {
    BuildStore<game::ProductSceneHandler>(
        rt, {"ProductPurchaseCanvas", "Items", {{nullptr, {0, 1}, nullptr, 0}}});
}

}  // namespace content
