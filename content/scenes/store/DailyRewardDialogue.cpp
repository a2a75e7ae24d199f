// The daily-reward dialogue: seven days in a scrolled row, today's cell pulsing behind a glow,
// the claim button while a reward is due and the countdown to the next one otherwise.
#include <memory>

#include "content/ui/Styling.h"
#include "content/ui/Ui.h"
#include "content/scenes/store/StoreContent.h"
#include "content/scenes/store/StoreUi.h"
#include "game/rewards/daily/DailyRewardDialogueHandler.h"
#include "game/rewards/daily/DailyRewardUI.h"
#include "game/ui/layout/HorizontalLayoutGroup.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;

// The sizes below assume a week of seven cells, six of 130 and a last one 40 wider, so the view is
// 6 * 130 + 170 + 8 * 12 = 1046. Changing the number of days means changing these factors, the
// row's width and the reward list together.
constexpr float kCellW = 130;
constexpr float kCellH = 190;
constexpr float kGap = 12;
// The part of the row on show: the whole week (the last cell is wider) with a gap each side.
constexpr float kViewW = 6 * kCellW + (kCellW + 40) + 8 * kGap;
constexpr float kCurtainW = 2000;  // past the widest window
constexpr engine::Color kCellColor{0.2f, 0.24f, 0.32f, 1};
constexpr engine::Color kLastCellColor{0.36f, 0.26f, 0.5f, 1};

// Returns a recipe, not a cell: each call of it builds one more. The number comes from a shared
// counter, so the ordinary and the last template continue one sequence, and the counter lives as
// long as either of them.
engine::Template CellTemplate(std::shared_ptr<int> counter, bool last) {
    return [counter, last](Runtime& rt) -> GameObject* {
        const std::string n = std::to_string((*counter)++);
        // Built without a parent, so whoever calls the template has to place the cell in the row.
        auto* cell = ui::Panel(rt, nullptr, "DailyRewardCell" + n,
                               ui::Centered(0, 0, last ? kCellW + 40 : kCellW, kCellH),
                               last ? kLastCellColor : kCellColor);
        // This local has the same name as the namespace, but `ui::Label` below still works: a name
        // before `::` is looked up among namespaces and types only.
        auto* ui = cell->AddComponent<game::DailyRewardUI>();
        ui->Heading =
            ui::Label(rt, cell, "DailyRewardHeading" + n, ui::Centered(0, 70, kCellW, 30), "", 20);
        auto* icon = ui::Panel(rt, cell, "DailyRewardIcon" + n, ui::Centered(0, 15, 64, 64),
                               engine::Color::White());
        ui->Icon = icon;
        ui->Name =
            ui::Label(rt, cell, "DailyRewardName" + n, ui::Centered(0, -35, kCellW, 26), "", 16);
        ui->Ammount =
            ui::Label(rt, cell, "DailyRewardAmount" + n, ui::Centered(0, -65, kCellW, 30), "", 22);
        // Claimed: a tick badge on the picture's corner, clear of the day's heading.
        auto* tick = ui::Panel(rt, cell, "DailyRewardClaimed" + n, ui::Centered(40, 38, 28, 28),
                               engine::Color::White());
        // The badge spans y 24 to 52: over the picture's top edge at 47, and 3 short of the
        // heading's lower edge at 55.
        tick->GetComponent<engine::Image>()->sprite =
            rt.resources().MakeSprite("art_tick", 128, 128);
        ui->Claimed = tick;
        tick->SetActive(false);
        return cell;
    };
}

// The three helpers below fill only the amount that goes with their reward type; the other amounts
// keep their defaults.
game::DailyReward Coins(Runtime& rt, int n) {
    game::DailyReward d;
    d.Reward = game::RewardType::Coins;
    d.CoinsToGive = n;
    d.Icon = CoinsIcon(rt);
    return d;
}
game::DailyReward Diamonds(Runtime& rt, int n) {
    game::DailyReward d;
    d.Reward = game::RewardType::Diamonds;
    d.DiamondsToGive = n;
    d.Icon = DiamondsIcon(rt);
    return d;
}
// One id picks both the gift and its picture, so the cell can't show a different item from the one
// it names.
game::DailyReward Product(Runtime& rt, int id) {
    game::DailyReward d;
    d.Reward = game::RewardType::Product;
    d.ProductIdToGive = id;
    d.Icon = ItemIcon(rt, id);
    return d;
}

}  // namespace

// Nothing is built until the returned template runs. Each run makes a new canvas with its own
// handler and cell counter, so cell names start again from 0 in every dialogue.
engine::Template DailyRewardDialogueTemplate() {
    return [](Runtime& rt) -> GameObject* {
        auto* root = ui::Canvas(rt, "DailyRewardDialogue", 20);
        ui::Panel(rt, root, "DailyRewardShade", ui::Fill(), {0, 0, 0, 0.6f});
        // A band across the whole window: the row scrolls claimed days out of its view, and
        // the band's curtains beside the view hide them (UI is not clipped).
        ui::Rect band = ui::Centered(0, 0, 0, 560);
        // With the anchors at the window's left and right edges, the width of 0 given above means
        // no extra width, so the band is as wide as the window.
        band.anchorMin = {0, 0.5f};
        band.anchorMax = {1, 0.5f};
        auto* panel = ui::Panel(rt, root, "DailyRewardPanel", band, ui::theme().panel);
        ui::Label(rt, panel, "DailyRewardTitle", ui::Centered(0, 230, 800, 56), "Daily rewards",
                  40);
        auto* view = ui::Panel(rt, panel, "DailyRewardRowView", ui::Centered(0, 40, kViewW, 220));
        auto* row = ui::Panel(rt, view, "DailyRewardRow",
                              ui::Centered(0, 0, 7 * (kCellW + kGap) + 40, kCellH));
        // Anchor and pivot both go to the left edge, so position 0 puts the row's start at the
        // view's start, and a negative x moves the first days out to the left.
        row->GetComponent<engine::RectTransform>()->anchorMin = {0, 0.5f};
        row->GetComponent<engine::RectTransform>()->anchorMax = {0, 0.5f};
        row->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
        row->AddComponent<game::HorizontalLayoutGroup>()->spacing = kGap;
        // A sibling of the row, not a child, so the layout group doesn't give it a slot among the
        // days. It is 24 larger than an ordinary cell, which leaves 12 on each side, exactly the
        // gap between cells.
        auto* glow =
            ui::Panel(rt, view, "DailyRewardGlow", ui::Centered(0, 0, kCellW + 24, kCellH + 24),
                      {1, 0.92f, 0.02f, 0.55f});
        glow->GetComponent<engine::Image>()->raycastTarget = false;
        // Opaque, unlike the band: a claimed day's tick must not show through at the edges.
        engine::Color curtainColor = ui::theme().panel;
        curtainColor.a = 1;
        for (float side : {-1.0f, 1.0f}) {
            // Each centre lies (1046 + 2000) / 2 = 1523 from the middle, so the inner edge is at
            // 523, just where the view ends. The curtains are made after the view so that they
            // cover the row.
            auto* curtain = ui::Panel(
                rt, panel, side < 0 ? "DailyRewardCurtainLeft" : "DailyRewardCurtainRight",
                ui::Centered(side * (kViewW + kCurtainW) / 2, 40, kCurtainW, 230), curtainColor);
            curtain->GetComponent<engine::Image>()->raycastTarget = false;
        }

        // Claim and NoClaim share one place and are meant to alternate. Their contents are their
        // children, so switching the holder switches the button, or the caption and countdown,
        // with it.
        auto* claim = ui::Panel(rt, panel, "DailyRewardClaim", ui::Centered(0, -150, 400, 80));
        auto* noClaim = ui::Panel(rt, panel, "DailyRewardNoClaim", ui::Centered(0, -150, 600, 80));
        ui::Label(rt, noClaim, "DailyRewardNextCaption", ui::Centered(0, 25, 600, 30),
                  "Next reward in", 22);
        auto* countdown =
            ui::Label(rt, noClaim, "DailyRewardCountdown", ui::Centered(0, -15, 400, 44), "", 34);

        auto* result = ui::Label(rt, panel, "DailyRewardClaimResult", ui::Centered(0, -90, 700, 32),
                                 "", 24, ui::theme().gold);
        result->gameObject().SetActive(false);

        auto* h = root->AddComponent<game::DailyRewardDialogueHandler>();
        h->ClaimResultText = result;
        // One entry per day, in order: the position in this list is the day, and the seventh gets
        // the wide cell.
        h->Rewards = {Coins(rt, 100), Coins(rt, 200),   Diamonds(rt, 5), Coins(rt, 500),
                      Product(rt, 0), Diamonds(rt, 10), Coins(rt, 1000)};
        // Both templates must receive this same counter; with one each, the last cell would be
        // numbered 0 again and share its names with the first.
        auto counter = std::make_shared<int>(0);
        h->RewardCellPrefab = CellTemplate(counter, false);
        h->RewardCellPrefabLast = CellTemplate(counter, true);
        h->RewardCellWidth = kCellW;
        h->RewardCellsParent = row;
        h->ClaimObjectGlow = glow;
        h->Claim = claim;
        h->NoClaim = noClaim;
        h->TimeDisplay = countdown;
        ui::Button(rt, claim, "ClaimButton", ui::Centered(0, 0, 300, 64), "Claim")
            ->onClick.AddListener(engine::BindOperation(h, "ClaimDailyReward"));
        ui::Button(rt, panel, "DailyRewardCloseButton", ui::Centered(500, 235, 64, 56), "X",
                   ui::theme().quietButton)
            ->onClick.AddListener(engine::BindOperation(h, "CloseButtonPressed"));
        return ui::Dressed(rt, root);
    };
}

}  // namespace content
