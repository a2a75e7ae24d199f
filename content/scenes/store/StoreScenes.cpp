// "Store" and "ProductPurchase": a row of item cells bought with the wallet's coins or diamonds,
// the wallet's counters, a free-coins video and the back button to the scene that opened it.
#include <memory>

#include "content/scenes/shell/ShellUi.h"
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
using namespace shellui;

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
        auto* cell = Panel(rt, "ProductCell" + n, nullptr, {0, 0, kCellWidth, 360}, kCell);
        auto* ui = cell->AddComponent<game::ProductUI>();
        auto* icon = Panel(rt, "ProductIcon" + n, cell, {0, 100, 120, 100}, {0.5f, 0.5f, 0.55f, 1});
        ui->Icon = icon->GetComponent<engine::Image>();
        ui->Name = Label(rt, "ProductName" + n, cell, {0, 20, 210, 34}, "", 22);
        Label(rt, "ProductAmountCaption" + n, cell, {-75, -16, 60, 28}, "Pack", 14);
        ui->Ammount = Label(rt, "ProductAmount" + n, cell, {-35, -16, 40, 28}, "", 18);
        // The count shows for consumables only; its caption goes with it.
        ui->ConsumablePurchasedCount =
            Label(rt, "ProductCount" + n, cell, {75, -16, 40, 28}, "", 18);
        Label(rt, "ProductCountCaption" + n, &ui->ConsumablePurchasedCount->gameObject(),
              {-40, 0, 60, 28}, "Have", 14);
        ui->DebugStat = Label(rt, "ProductStat" + n, cell, {0, -170, 220, 16}, "", 10);
        ui->DebugStat->color = {0.6f, 0.6f, 0.65f, 1};
        auto* locked = Panel(rt, "ProductLocked" + n, icon, {0, 0, 120, 100}, kLock);
        ui->NonConsumableLockedImage = locked;
        auto* owned = Panel(rt, "ProductOwned" + n, cell, {0, -80, 200, 44}, kOwned);
        Label(rt, "ProductOwnedLabel" + n, owned, {0, 0, 200, 44}, "Owned", 22);
        ui->NonConsumablePurchasedImage = owned;
        owned->SetActive(false);
        ui->PriceInCoins = Label(rt, "ProductCoinPrice" + n, cell, {-55, -50, 100, 26}, "", 18);
        ui->PriceInDiamonds =
            Label(rt, "ProductDiamondPrice" + n, cell, {55, -50, 100, 26}, "", 18);
        ui->CoinPurchaseButton =
            MakeButton(rt, "BuyWithCoins" + n, cell, {-55, -90, 100, 44}, "Coins");
        ui->DiamondPurchaseButton =
            MakeButton(rt, "BuyWithDiamonds" + n, cell, {55, -90, 100, 44}, "Gems", kDiamondButton);
        if (selectable) {
            ui->SelectButton =
                MakeButton(rt, "SelectProduct" + n, cell, {0, -140, 200, 36}, "Use", kQuietButton);
            auto* mark =
                Panel(rt, "ProductSelected" + n, cell, {0, 165, kCellWidth, 14}, kSelectedMark);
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
    MakeCamera(rt);
    auto* canvas = MakeCanvas(rt, layout.canvasName);
    FullPanel(rt, std::string(layout.canvasName) + "Background", canvas, {0.11f, 0.14f, 0.19f, 1});
    Label(rt, "StoreTitle", canvas, {0, 310, 800, 60}, layout.title, 40);
    AddWalletCounter(rt, canvas, {440, 310});

    const float width = static_cast<float>(layout.products.size()) * (kCellWidth + 20);
    auto* list = Group(rt, "ProductsList", canvas, {0, 30, width, 380});
    auto* handlerObj = rt.CreateObject("ProductsPurchaseHandler");
    auto* handler = handlerObj->AddComponent<game::ProductsPurchaseHandler>();
    for (int id : layout.products) handler->Products.push_back({id, nullptr});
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
    MakeButton(rt, "StoreBackButton", canvas, {-480, -290, 200, 56}, "Back", kQuietButton)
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
