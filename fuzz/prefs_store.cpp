// The preference store's file (prefs.sqlite) as a launch finds it: opened, checked, salvaged if
// damaged, read, and written once.
#include "engine/Prefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime rt;
    const auto& folder = fuzz::FreshScratch();
    fuzz::Put(folder / "prefs.sqlite", data, size);
    engine::PreferenceStore store;
    store.Open(folder.string());
    for (const auto& [key, value] : store.All()) fuzz::Require(store.HasKey(key));
    store.SetInt("Fuzzed", 1);
    store.Commit();
    store.Flush();
    fuzz::Require(store.GetInt("Fuzzed") == 1);
    return 0;
}
