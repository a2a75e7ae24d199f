// "Store" and "ProductPurchase": a row of item cells bought with the wallet's coins or diamonds,
// the wallet's counters, a free-coins video and the back button to the scene that opened it.
#include <memory>

#include "content/ui/Ui.h"
#include "content/scenes/store/StoreContent.h"
#include "content/scenes/store/StoreUi.h"
#include "game/rewards/HorizontalLayoutGroup.h"
#include "game/rewards/ProductGroup.h"
#include "game/rewards/ProductUI.h"
#include "game/rewards/ProductsPurchaseHandler.h"
#include "game/rewards/StoreSceneHandler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;

constexpr engine::Color kCell{0.18f, 0.21f, 0.28f, 1};
constexpr engine::Color kDiamondButton{0.35f, 0.75f, 0.95f, 1};
constexpr engine::Color kOwned{0.25f, 0.65f, 0.3f, 1};
constexpr engine::Color kSelectedMark{1, 0.92f, 0.02f, 1};
constexpr float kCellWidth = 230;

// A cell template whose copies are numbered in the order the screen makes them (its list order),
// so scripts can name each cell's buttons.
engine::Template ProductCellTemplate(bool selectable) {
    auto counter = std::make_shared<int>(0);
    return [counter, selectable](Runtime& rt) -> GameObject* {
        const std::string n = std::to_string((*counter)++);
        auto* cell =
            ui::Panel(rt, nullptr, "ProductCell" + n, ui::Centered(0, 0, kCellWidth, 360), kCell);
        auto* ui = cell->AddComponent<game::ProductUI>();
        // The icon's picture comes from the screen's list; white leaves its colours as drawn.
        auto* icon = ui::Panel(rt, cell, "ProductIcon" + n, ui::Centered(0, 105, 110, 110),
                               engine::Color::White());
        ui->Icon = icon->GetComponent<engine::Image>();
        ui->Name = ui::Label(rt, cell, "ProductName" + n, ui::Centered(0, 20, 210, 34), "", 22);
        ui::Label(rt, cell, "ProductAmountCaption" + n, ui::Centered(-75, -16, 60, 28), "Pack", 14);
        ui->Ammount =
            ui::Label(rt, cell, "ProductAmount" + n, ui::Centered(-35, -16, 40, 28), "", 18);
        // The count shows for consumables only; its caption goes with it.
        ui->ConsumablePurchasedCount =
            ui::Label(rt, cell, "ProductCount" + n, ui::Centered(75, -16, 40, 28), "", 18);
        ui::Label(rt, &ui->ConsumablePurchasedCount->gameObject(), "ProductCountCaption" + n,
                  ui::Centered(-40, 0, 60, 28), "Have", 14);
        ui->DebugStat =
            ui::Label(rt, cell, "ProductStat" + n, ui::Centered(0, -170, 220, 16), "", 10);
        ui->DebugStat->color = {0.6f, 0.6f, 0.65f, 1};
        // Not yet owned: a lock badge on the icon's corner, so the item still shows.
        auto* locked = ui::Panel(rt, icon, "ProductLocked" + n, ui::Centered(42, -42, 40, 40),
                                 engine::Color::White());
        locked->GetComponent<engine::Image>()->sprite =
            rt.resources().MakeSprite("art_lock", 128, 128);
        ui->NonConsumableLockedImage = locked;
        auto* owned =
            ui::Panel(rt, cell, "ProductOwned" + n, ui::Centered(0, -80, 200, 44), kOwned);
        ui::Label(rt, owned, "ProductOwnedLabel" + n, ui::Centered(0, 0, 200, 44), "Owned", 22);
        ui->NonConsumablePurchasedImage = owned;
        owned->SetActive(false);
        ui->PriceInCoins =
            ui::Label(rt, cell, "ProductCoinPrice" + n, ui::Centered(-55, -50, 100, 26), "", 18);
        ui->PriceInDiamonds =
            ui::Label(rt, cell, "ProductDiamondPrice" + n, ui::Centered(55, -50, 100, 26), "", 18);
        ui->CoinPurchaseButton =
            ui::Button(rt, cell, "BuyWithCoins" + n, ui::Centered(-55, -90, 100, 44), "Coins");
        ui->DiamondPurchaseButton =
            ui::Button(rt, cell, "BuyWithDiamonds" + n, ui::Centered(55, -90, 100, 44), "Gems",
                       kDiamondButton);
        if (selectable) {
            ui->SelectButton =
                ui::Button(rt, cell, "SelectProduct" + n, ui::Centered(0, -140, 200, 36), "Use",
                           ui::theme().quietButton);
            auto* mark = ui::Panel(rt, cell, "ProductSelected" + n,
                                   ui::Centered(0, 165, kCellWidth, 14), kSelectedMark);
            ui->Selected = mark;
            mark->SetActive(false);
        }
        return cell;
    };
}

struct StoreLayout {
    const char* canvasName;
    const char* title;
    std::vector<int> products;
    const char* groupKey;  // nullptr: no selection
    int defaultSelect = 0;
};

template <class BackHandler>
void BuildStore(Runtime& rt, const StoreLayout& layout) {
    ui::Camera(rt);
    auto* canvas = ui::Canvas(rt, layout.canvasName);
    ui::Panel(rt, canvas, std::string(layout.canvasName) + "Background", ui::Fill(),
              {0.11f, 0.14f, 0.19f, 1});
    ui::Label(rt, canvas, "StoreTitle", ui::Centered(0, 310, 800, 60), layout.title, 40);
    AddWalletCounter(rt, canvas, {440, 310});

    const float width = static_cast<float>(layout.products.size()) * (kCellWidth + 20);
    auto* list = ui::Panel(rt, canvas, "ProductsList", ui::Centered(0, 30, width, 380));
    auto* handlerObj = rt.CreateObject("ProductsPurchaseHandler");
    auto* handler = handlerObj->AddComponent<game::ProductsPurchaseHandler>();
    for (int id : layout.products) handler->Products.push_back({id, ItemIcon(rt, id)});
    handler->ProducUIParent = list;
    handler->ProductUICell = ProductCellTemplate(layout.groupKey != nullptr);
    list->AddComponent<game::HorizontalLayoutGroup>()->spacing = 20;
    if (layout.groupKey) {
        auto* group = handlerObj->AddComponent<game::ProductGroup>();
        group->GroupSaveKey = layout.groupKey;
        group->DefaultSelectID = layout.defaultSelect;
    }

    AddFreeCoinsButton(rt, canvas, "StoreFreeCoinsButton", {300, -290});
    auto* back = rt.CreateObject("StoreBack")->AddComponent<BackHandler>();
    ui::Button(rt, canvas, "StoreBackButton", ui::Centered(-480, -290, 200, 56), "Back",
               ui::theme().quietButton)
        ->onClick.AddListener(engine::BindOperation(back, "StoreBackPressed"));
}

}  // namespace

void BuildStoreScene(Runtime& rt) {
    BuildStore<game::StoreSceneHandler>(
        rt, {"StoreCanvas", "Garage store", {2, 3, 4}, "SelectedTruckExtra", 4});
}

void BuildProductPurchaseScene(Runtime& rt) {
    BuildStore<game::ProductSceneHandler>(rt,
                                          {"ProductPurchaseCanvas", "Items", {0, 1}, nullptr, 0});
}

}  // namespace content
