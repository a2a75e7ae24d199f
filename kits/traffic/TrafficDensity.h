#pragma once
// How much traffic the player wants on the roads: a setting of the settings panel, kept in the
// preference store under its own key and announced to the levels' traffic when it changes.
#include <string>

#include "engine/Event.h"
#include "engine/Runtime.h"

namespace kits::traffic {

enum class Density { Off = 0, Light = 1, Normal = 2 };

class TrafficDensity {
public:
    static constexpr const char* kKey = "TrafficDensity";

    // What a player who never chose drives among: no traffic yet, until the timed levels are
    // balanced for it (their countdowns were set on empty roads).
    static constexpr Density kDefault = Density::Off;
    // The stored choice; a missing or unknown value is the default.
    static Density Get(engine::Runtime& rt);
    // Stores the choice and tells the listeners; storing the same choice again tells no one.
    static void Set(engine::Runtime& rt, Density density);
    // The stored choice as far as the quality level allows it.
    static Density Effective(engine::Runtime& rt);
    static const char* Name(Density density);
    static engine::Event<>& OnChanged(engine::Runtime& rt);
};

}  // namespace kits::traffic
