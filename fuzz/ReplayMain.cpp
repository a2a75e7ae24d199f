// Replays every file of the folders (or files) given through the named target once: the corpus
// as a regression test, built with any compiler and no fuzzing engine.
//   fuzz_replay TARGET PATH...
#include <algorithm>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/ReplayTargets.h"

// Feeds saved inputs to one fuzz target, chosen by name, without a fuzzing engine. The paths are
// flattened into a list of files, then each is read whole and passed to the target. Exit code 2
// means a missing or unknown target name, 1 means no inputs or an unreadable file, and 0 means
// every input was run. The target's return value is ignored, so a broken property shows only by
// ending the process.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fuzz::ReplayTarget* target = nullptr;
    for (const auto& t : fuzz::ReplayTargets())
        if (argc > 1 && std::strcmp(argv[1], t.name) == 0) target = &t;
    if (!target) {
        std::fprintf(stderr, "usage: %s TARGET PATH...\ntargets:", argv[0]);
        for (const auto& t : fuzz::ReplayTargets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (auto& e : fs::recursive_directory_iterator(argv[i]))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else {
            // A path that is not a folder is kept unchecked, so a misspelt one fails later when it
            // is opened.
            inputs.emplace_back(argv[i]);
        }
    }
    // Folder iteration has no fixed order; sorting makes runs repeatable.
    std::sort(inputs.begin(), inputs.end());
    // An empty corpus fails, so it cannot pass for a successful replay.
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        target->run(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs through %s\n", inputs.size(), target->name);
    return 0;
}
