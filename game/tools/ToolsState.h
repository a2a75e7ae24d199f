#pragma once
// Process-wide values of the makers' tools, owned by the runtime
// (engine::RT().State<ToolsState>()).
#include <memory>

namespace game {

class FontAwesomeDAL;
class DeleteProjectFilesUtility;

struct ToolsState {
    std::shared_ptr<FontAwesomeDAL> fontAwesomeDal;
    std::shared_ptr<DeleteProjectFilesUtility> deleteProjectFilesUtility;
};

}  // namespace game
