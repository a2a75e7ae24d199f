/*
 * Builds the store links on the first call to Get and keeps them in the runtime's state. Defaults
 * go in first, and values from the settings asset then replace them field by field.
 */
#include "game/progress/selection/panels/StoreLinks.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"

namespace game {

namespace {

struct StoreLinksState {
    std::shared_ptr<StoreLinks> links;
};

// Leaves `out` untouched when the field is absent or has the wrong type, and only the wrong type
// is logged.
void ReadUrl(const nlohmann::json& j, const char* field, std::string& out) {
    auto it = j.find(field);
    if (it == j.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        engine::LogWarning(std::string(StoreLinks::kResourceName) + ": field " + field +
                           " is not a string; keeping its default");
}

}  // namespace

const StoreLinks& StoreLinks::Get() {
    auto& rt = engine::RT();
    auto& state = rt.State<StoreLinksState>();
    if (!state.links) {
        // Filled in a local and stored only once complete, so an exception on the way leaves the
        // state empty and the next call tries again.
        auto links = std::make_shared<StoreLinks>();
        links->DeveloperPageURL = "https://play.google.com/store/apps/developer?id=Haulroad";
        links->StorePageURL = "market://details?id=" + rt.app().identifier;
        auto j = rt.resources().LoadSettings(kResourceName);
        if (j && j->is_object()) {
            ReadUrl(*j, "DeveloperPageURL", links->DeveloperPageURL);
            ReadUrl(*j, "StorePageURL", links->StorePageURL);
        } else {
            engine::LogWarning(std::string(kResourceName) + " is missing; using default links");
        }
        state.links = std::move(links);
    }
    return *state.links;
}

}  // namespace game
