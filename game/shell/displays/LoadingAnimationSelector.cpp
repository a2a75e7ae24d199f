/*
 * Each frame the tagged children are collected afresh, and the one whose position in that list
 * equals LoadedAnimationIndex is made active while the others are switched off. Finalize destroys
 * the others for good and resets the index to match the shortened list.
 */
#include "game/shell/displays/LoadingAnimationSelector.h"

namespace game {

std::vector<engine::GameObject*> LoadingAnimationSelector::Tagged() {
    std::vector<engine::GameObject*> out;
    for (auto* child : transform().children()) {
        auto& o = child->gameObject();
        if (!o.destroyed() && o.CompareTag(kTag)) out.push_back(&o);
    }
    return out;
}

void LoadingAnimationSelector::Update() {
    const auto tagged = Tagged();
    names.clear();
    for (size_t i = 0; i < tagged.size(); ++i) {
        names.push_back(tagged[i]->name());
        // The index counts tagged children only, and one outside the list leaves them all
        // inactive.
        tagged[i]->SetActive(static_cast<int>(i) == LoadedAnimationIndex);
    }
    if (tagged.size() > 1) engine::LogError("Havent Finalized Loading Screen Animation Yet !!");
}

int LoadingAnimationSelector::GetLength() {
    return static_cast<int>(Tagged().size());
}

void LoadingAnimationSelector::Finalize() {
    const auto tagged = Tagged();
    if (LoadedAnimationIndex < 0 || LoadedAnimationIndex >= static_cast<int>(tagged.size())) {
        // Removing every animation would leave the loading screen without one.
        engine::LogError("LoadingAnimationSelector: animation " +
                         std::to_string(LoadedAnimationIndex) + " does not exist among " +
                         std::to_string(tagged.size()) + "; nothing removed");
        return;
    }
    // The list was taken before the loop, so positions hold while objects go: with three and index
    // 2, 0 and 1 are destroyed.
    for (size_t i = 0; i < tagged.size(); ++i)
        if (static_cast<int>(i) != LoadedAnimationIndex) runtime().DestroyImmediate(tagged[i]);
    // The one left is now the first: the every-frame step keeps showing it.
    LoadedAnimationIndex = 0;
}

}  // namespace game
