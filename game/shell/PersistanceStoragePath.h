#pragma once
// Shows where the game keeps its data (for whoever inspects the scene).
#include <string>

#include "engine/Runtime.h"

namespace game {

class PersistanceStoragePath : public engine::Component {
public:
    std::string PPath;

    void Start() override;
};

}  // namespace game
