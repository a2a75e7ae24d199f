#pragma once
// Which item a rotating display shows next. Random order shows every item once per cycle and
// never the same item twice in a row, also across cycles; `Checked` marks the items shown in the
// current cycle as the opposite of `FreeBit`, so a new cycle starts by flipping `FreeBit` alone.
#include <vector>

#include "engine/RandomSource.h"
#include "engine/Ref.h"
#include "engine/Object.h"
#include "game/shell/loading/ZRP_UIFade.h"

namespace game::Rotation {

// The item after `current`, wrapping to 0 after the last; -1 when there are no items.
int NextSequential(int current, int count);
// The next item of a random rotation, marked as shown; -1 when there are no items. With one item
// there is nothing else to go to: it stays.
int NextRandom(std::vector<bool>& checked, bool& freeBit, int current,
               engine::RandomSource& random);

// The pictures a display rotates through: all hidden before the first is shown, then the one
// shown before hidden and the one now due shown. Indices outside the list show or hide nothing.
void HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects);
void ShowInstead(const std::vector<engine::Ref<engine::GameObject>>& objects, int previous,
                 int next);

// A display's first step: the timer that changes the picture (none for a single picture that
// is not to move), the fade it uses, every picture hidden and the first one shown.
template <class Display>
void Begin(Display& d) {
    if (!(d.DontAnimateIfSingleObject && d.Objects.size() == 1))
        d.InvokeRepeating("ChangeObject", d.DelayPerGameObject, d.DelayPerGameObject);
    d.Fade = d.gameObject().template GetComponent<ZRP_UIFade>();
    HideAll(d.Objects);
    d.LastGameObjectIndex = -1;
    d.ShowNextObject();
}

}  // namespace game::Rotation
