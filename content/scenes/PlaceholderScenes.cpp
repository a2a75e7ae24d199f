// Temporary empty scenes so the app links while the real scenes are written; each scene's
// owner removes its builder from here when adding its own file.
#include "content/Scenes.h"

namespace content {}  // namespace content
