#pragma once
// The base of every effect record of the UI style model and of the sound-effect records: whether
// the effect is wanted on the control (when not, the application step removes it).
namespace game {

class KELDUIStyleEffect {
public:
    virtual ~KELDUIStyleEffect() = default;
    bool enabled = false;
    bool foldOut = false;  // editor display state
};

}  // namespace game
