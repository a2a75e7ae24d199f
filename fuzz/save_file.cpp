// The position save file "SaveData.xml" as the Load button reads it.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/progress/store/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime rt;
    std::string error;
    auto loaded = game::UserData::Deserialize(fuzz::Text(data, size), error);
    if (!loaded) return 0;
    // No save moves the player to infinity, and what is saved again loads again.
    const auto& u = loaded->_iUser;
    fuzz::Require(std::isfinite(u.x) && std::isfinite(u.y) && std::isfinite(u.z));
    game::UserData position;
    position._iUser = {u.x, u.y, u.z, "Joe Schmoe"};
    auto again = game::UserData::Deserialize(position.Serialize(), error);
    fuzz::Require(again && again->_iUser.x == u.x && again->_iUser.y == u.y &&
                  again->_iUser.z == u.z);
    return 0;
}
