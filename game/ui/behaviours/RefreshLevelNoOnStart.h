#pragma once
// A label with the selected level number, written before the first frame.
#include <string>

#include "engine/Runtime.h"

namespace game {

class RefreshLevelNoOnStart : public engine::Component {
public:
    std::string LevelPrefix = "Level ";
    void Start() override;

private:
    engine::Ref<engine::Text> Label;
};

}  // namespace game
