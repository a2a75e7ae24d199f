#pragma once
// The objective of a job mission as it goes on: once a job is accepted it says where the trailer
// waits, and once the trailer is hitched where the load goes.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"

namespace content {

class JobObjective : public engine::Component {
public:
    engine::Ref<game::GamePlayController> controller;
    engine::Ref<engine::Text> objective;
    // Each level's delivery places, by job index; the level played is the controller's.
    std::vector<std::vector<std::string>> places;

    // The accept button's click: the job is taken.
    void JobAccepted();
    // The load is delivered and the drive goes on: back to the level's own objective.
    void JobDone();

    void Start() override;
    void OnDestroy() override;

    static std::string HitchText();
    static std::string DeliverText(const std::string& place);

private:
    void Coupled();
    bool accepted_ = false;
    int listener_ = 0;
};

}  // namespace content
