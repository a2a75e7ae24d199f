#pragma once
// Places the icon overlay where the scene marks it with an object named "IconAdPosition".
#include "engine/Runtime.h"

namespace game {

class IconAdPosition : public engine::Component {
public:
    void Start() override {
        engine::GameObject* marker = runtime().Find("IconAdPosition");
        if (!marker || marker == &gameObject()) return;
        transform().set_localPosition(marker->transform().localPosition());
        // UI objects are placed by their layout rectangles.
        auto* mine = gameObject().GetComponent<engine::RectTransform>();
        auto* theirs = marker->GetComponent<engine::RectTransform>();
        if (mine && theirs) mine->anchoredPosition = theirs->anchoredPosition;
    }
};

}  // namespace game
