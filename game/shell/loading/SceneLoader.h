#pragma once
// For buttons: go to a scene through the loading scene.
#include <string>

#include "engine/Runtime.h"

namespace game {

class SceneLoader : public engine::Component {
public:
    void LoadScene(const std::string& name);
    const engine::OperationTable* Operations() const override;
};

}  // namespace game
