/*
 * Gives one day's cell its look: grey when claimed, white when still ahead, yellow with a glow and
 * pulsing parts when it is today's. The dialogue applies grey or white to each cell on a refresh
 * and then lays today's look over the claimable one, so the first two must reset the colours the
 * third sets. Parts that are not set are skipped.
 */
#include "game/rewards/daily/DailyRewardUI.h"

#include "game/ui/behaviours/motion/ScaleUpDown.h"

namespace game {

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kToday{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

void Tint(const engine::Ref<engine::Text>& t, engine::Color c) {
    if (auto* x = t.get()) x->color = c;
}

void Pulse(engine::GameObject* o) {
    // The same cell is marked again on later refreshes; without this check each one would add
    // another ScaleUpDown.
    if (o && !o->GetComponent<ScaleUpDown>()) o->AddComponent<ScaleUpDown>();
}
}  // namespace

void DailyRewardUI::MarkAsAlreadyClaimed() {
    engine::LogDebug(" Past ");
    Tint(Heading, kGrey);
    Tint(Name, kGrey);
    Tint(Ammount, kGrey);
    if (auto* icon = Icon.get())
        if (auto* img = icon->GetComponent<engine::Image>()) img->color = kGrey;
}

void DailyRewardUI::MarkAsToClaimInFuture() {
    engine::LogDebug(" Future ");
    Tint(Heading, kWhite);
    Tint(Name, kWhite);
    Tint(Ammount, kWhite);
    if (auto* icon = Icon.get())
        if (auto* img = icon->GetComponent<engine::Image>()) img->color = kWhite;
}

void DailyRewardUI::MarkAsClaim(engine::GameObject* Glow) {
    engine::LogDebug(" Pressent ");
    if (auto* h = Heading.get()) {
        h->color = kToday;
        h->text = "Today";
    }
    if (Glow) {
        Glow->SetActive(true);
        // There is one glow for the whole row, so it is moved into the cell being marked and its
        // position is zeroed there.
        Glow->transform().SetParent(&transform(), false);
        Glow->transform().set_localPosition({0, 0, 0});
        if (auto* r = Glow->GetComponent<engine::RectTransform>()) r->anchoredPosition = {0, 0};
        Glow->transform().SetAsFirstSibling();
    }
    Pulse(Icon.get());
    if (auto* n = Name.get()) Pulse(&n->gameObject());
    if (auto* a = Ammount.get()) Pulse(&a->gameObject());
}

}  // namespace game
