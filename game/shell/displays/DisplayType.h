#pragma once
// The order in which a rotating loading-screen display goes through its items.
namespace game {

enum class DisplayType : int { Sequential = 0, Random = 1 };

}  // namespace game
