/*
 * Copies the app's persistent data path into PPath on start.
 */
#include "game/shell/PersistanceStoragePath.h"

namespace game {

void PersistanceStoragePath::Start() {
    PPath = runtime().app().persistentDataPath;
}

}  // namespace game
