#pragma once
// The network of tests and of the headless runner: every answer is scripted. Per format, the
// next load succeeds or fails with a code after a number of frames; the next show is displayed
// or fails with a code; a displayed ad stays on screen for a number of frames, is clicked, pays
// revenue, and is hidden; the reward arrives before or after the hide, twice, or never. The SDK's
// start can be kept silent. Unscripted, every load succeeds on the next frame and every reward
// arrives before the hide.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "kits/adsdk/AdSdk.h"

namespace kits {

class ScriptedNetwork : public AdNetwork {
public:
    struct LoadAnswer {
        bool ok = true;
        int code = 0;
        int afterFrames = 0;  // frames between the request and the answer
    };
    struct ShowAnswer {
        bool ok = true;
        int code = 0;
    };
    enum class RewardTiming { Before, After, Twice, Never };

    std::string Name() const override { return "Scripted"; }
    bool ReportsInitialised() const override { return reportsInitialised; }
    void Load(AdSdk& sdk, AdFormat format) override;
    void Show(AdSdk& sdk, AdFormat format) override;
    void Tick(AdSdk& sdk) override;

    // The answer of the next load only.
    void NextLoad(AdFormat format, LoadAnswer answer) { At(format).nextLoad = answer; }
    // The answer of every load that has no answer of its own.
    void DefaultLoad(AdFormat format, LoadAnswer answer) { At(format).defaultLoad = answer; }
    void NextShow(AdFormat format, ShowAnswer answer) { At(format).nextShow = answer; }
    void SetReward(AdFormat format, RewardTiming timing) { At(format).reward = timing; }
    // How long a displayed ad stays before the viewer closes it.
    void SetDisplayFrames(AdFormat format, int frames) { At(format).displayFrames = frames; }

    bool reportsInitialised = true;

private:
    struct PerFormat {
        std::optional<LoadAnswer> nextLoad;
        LoadAnswer defaultLoad{};
        std::optional<ShowAnswer> nextShow;
        RewardTiming reward = RewardTiming::Before;
        int displayFrames = 30;
    };
    struct Pending {
        int frames;
        std::function<void(AdSdk&)> run;
    };
    PerFormat& At(AdFormat f) { return formats_[static_cast<int>(f)]; }
    void Later(int frames, std::function<void(AdSdk&)> run) {
        pending_.push_back({frames, std::move(run)});
    }

    std::array<PerFormat, kAdFormatCount> formats_{};
    std::vector<Pending> pending_;
};

}  // namespace kits
