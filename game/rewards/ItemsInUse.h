#pragma once
// What the truck wears and sounds like: the paint, the wheels and the horn chosen with "Use" in
// the store, each kept under its selection group's key. A choice counts only while its item is
// owned (a selection itself never checks ownership), so a paint chosen and not yet bought, or an
// id outside the catalogue, leaves the truck as it comes from the factory.
#include "engine/Event.h"

namespace game {

class ItemsInUse {
public:
    static ItemsInUse& Instance();

    // The catalogue items that change the truck.
    static constexpr int kRedPaint = 2;
    static constexpr int kChromeWheels = 3;
    static constexpr int kAirHorn = 4;
    static constexpr int kFactoryPaint = 5;
    static constexpr int kSteelWheels = 6;
    static constexpr int kStandardHorn = 7;
    // The selection groups' keys and what each selects when nothing is stored.
    static constexpr const char* kPaintKey = "TruckPaintInUse";
    static constexpr const char* kWheelsKey = "TruckWheelsInUse";
    static constexpr const char* kHornKey = "TruckHornInUse";
    static constexpr int kDefaultPaint = kFactoryPaint;
    static constexpr int kDefaultWheels = kSteelWheels;
    static constexpr int kDefaultHorn = kAirHorn;

    // The item of a group in use: its selection when that item is owned, else nothing (-1).
    int InUse(const char* groupKey, int defaultId) const;
    bool RedPaint() const { return InUse(kPaintKey, kDefaultPaint) == kRedPaint; }
    bool ChromeWheels() const { return InUse(kWheelsKey, kDefaultWheels) == kChromeWheels; }
    bool AirHorn() const { return InUse(kHornKey, kDefaultHorn) == kAirHorn; }

    // A selection group chose again.
    void Changed() { changed_.Invoke(); }
    engine::Event<>& OnChanged() { return changed_; }

private:
    engine::Event<> changed_;
};

}  // namespace game
