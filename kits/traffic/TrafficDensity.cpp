/*
 * Keeps the traffic choice as one integer preference, range-checked on every read. Set compares
 * through Get and raises the change event held in the runtime's state; Effective lowers the choice
 * without writing it back.
 */
#include "kits/traffic/TrafficDensity.h"

#include <algorithm>

namespace kits::traffic {

namespace {
struct DensityState {
    engine::Event<> changed;
};
}  // namespace

Density TrafficDensity::Get(engine::Runtime& rt) {
    const int v = rt.prefs().GetInt(kKey, static_cast<int>(kDefault));
    if (v < 0 || v > static_cast<int>(Density::Normal)) return kDefault;
    return static_cast<Density>(v);
}

void TrafficDensity::Set(engine::Runtime& rt, Density density) {
    // Get answers the default for a missing key too, so the HasKey test lets a first explicit Off
    // be stored.
    if (Get(rt) == density && rt.prefs().HasKey(kKey)) return;
    rt.prefs().SetInt(kKey, static_cast<int>(density));
    OnChanged(rt).Invoke();
}

Density TrafficDensity::Effective(engine::Runtime& rt) {
    // Normal (2) under a cap of 1 gives Light.
    const int cap = std::clamp(rt.quality().trafficCap(), 0, static_cast<int>(Density::Normal));
    return static_cast<Density>(std::min(static_cast<int>(Get(rt)), cap));
}

const char* TrafficDensity::Name(Density density) {
    switch (density) {
        case Density::Off:
            return "off";
        case Density::Light:
            return "light";
        case Density::Normal:
            return "normal";
    }
    return "normal";
}

engine::Event<>& TrafficDensity::OnChanged(engine::Runtime& rt) {
    return rt.State<DensityState>().changed;
}

}  // namespace kits::traffic
