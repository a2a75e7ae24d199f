#pragma once
// The store pages the main menu opens, from the settings asset "StoreLinks" (defaults in memory
// when it is missing, with a log line). Loaded once per process.
#include <string>

namespace game {

struct StoreLinks {
    static constexpr const char* kResourceName = "StoreLinks";

    std::string DeveloperPageURL;  // the maker's page of the app store
    std::string StorePageURL;      // this app's page, for rating

    static const StoreLinks& Get();
};

}  // namespace game
