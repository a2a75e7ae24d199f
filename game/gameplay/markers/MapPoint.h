#pragma once
// A target marker on the map view. It brings its own direction icon (a MidPoint made from the
// template) and keeps it pointed from whichever vehicle is now the player's.
#include "engine/Runtime.h"

namespace game {

class GamePlayController;
class MidPoint;

class MapPoint : public engine::Component {
public:
    engine::Template MapPointMidPoint;  // carries a MidPoint; no template, no icon
    engine::Ref<engine::GameObject> MapPointMidPointInstance;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Points the icon from the player's vehicle of now.
    void FollowPlayer();

private:
    engine::Ref<MidPoint> icon_;
    engine::Ref<GamePlayController> controller_;
    int listener_ = 0;
};

}  // namespace game
