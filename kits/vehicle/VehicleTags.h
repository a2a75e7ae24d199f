#pragma once
// Tags the vehicle kit and the game agree on: the driven vehicle is found by its tag once, when
// a component starts or a rig is swapped in, never per frame.
#include <string_view>

namespace kits {

// The vehicle the player drives (one at a time: a coupled rig replaces the solo truck).
inline constexpr char kPlayerTag[] = "Player";
// The collider checkpoints and zones look for on the driven vehicle.
inline constexpr char kCarColliderTag[] = "Car Collider";
// A trailer waiting to be coupled.
inline constexpr char kTrailerTag[] = "Trailer";
// What a discarded vehicle is retagged to, so nothing takes it for the player's before it goes.
inline constexpr char kUntaggedTag[] = "Untagged";

}  // namespace kits
