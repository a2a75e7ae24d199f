/*
 * Answers ad requests by queueing callbacks that each carry a frame count, which Tick runs against
 * the SDK once the count reaches zero. Load and Show make no SDK call themselves, so answers come
 * only while Tick is being called. Scripted one-shot answers are used up when the request is made,
 * not when it is answered.
 */
#include "kits/adsdk/ScriptedNetwork.h"

namespace kits {

void ScriptedNetwork::Load(AdSdk&, AdFormat format) {
    auto& f = At(format);
    LoadAnswer answer = f.nextLoad.value_or(f.defaultLoad);
    f.nextLoad.reset();
    Later(answer.afterFrames, [format, answer](AdSdk& sdk) {
        if (answer.ok)
            sdk.DeliverLoaded(format);
        else
            sdk.DeliverLoadFailed(format, answer.code);
    });
}

void ScriptedNetwork::Show(AdSdk&, AdFormat format) {
    auto& f = At(format);
    ShowAnswer answer = f.nextShow.value_or(ShowAnswer{});
    f.nextShow.reset();
    if (!answer.ok) {
        Later(0,
              [format, code = answer.code](AdSdk& sdk) { sdk.DeliverDisplayFailed(format, code); });
        return;
    }
    const RewardTiming reward = format == AdFormat::Rewarded ? f.reward : RewardTiming::Never;
    // At least 1, so the hide falls on a later tick than the display. At exactly 1 the click is
    // due on the same tick but runs first, having been queued first.
    const int stay = f.displayFrames < 1 ? 1 : f.displayFrames;
    Later(0, [format](AdSdk& sdk) {
        sdk.DeliverDisplayed(format);
        sdk.DeliverRevenuePaid(format, 0.01);
    });
    Later(1, [format](AdSdk& sdk) { sdk.DeliverClicked(format); });
    Later(stay, [format, reward](AdSdk& sdk) {
        if (reward == RewardTiming::Before || reward == RewardTiming::Twice)
            sdk.DeliverReward(format);
        sdk.DeliverHidden(format);
        if (reward == RewardTiming::After || reward == RewardTiming::Twice)
            sdk.DeliverReward(format);
    });
}

void ScriptedNetwork::Tick(AdSdk& sdk) {
    // Answers due now run in request order; answers they cause wait for a later tick.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->frames <= 0) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            --it->frames;
            ++it;
        }
    }
    // Run after the scan, since a callback may request another ad and grow pending_, which would
    // invalidate the iterator.
    for (auto& p : due) p.run(sdk);
}

}  // namespace kits
