#pragma once
// Which item a rotating display shows next. Random order shows every item once per cycle and
// never the same item twice in a row, also across cycles; `Checked` marks the items shown in the
// current cycle as the opposite of `FreeBit`, so a new cycle starts by flipping `FreeBit` alone.
#include <vector>

#include "engine/RandomSource.h"

namespace game::Rotation {

// The item after `current`, wrapping to 0 after the last; -1 when there are no items.
int NextSequential(int current, int count);
// The next item of a random rotation, marked as shown; -1 when there are no items. With one item
// there is nothing else to go to: it stays.
int NextRandom(std::vector<bool>& checked, bool& freeBit, int current,
               engine::RandomSource& random);

}  // namespace game::Rotation
