/*
 * Stores recordings as numbered files in a folder, plus one best file per level. The number in the
 * name is the only index: listing parses and sorts the names, and keeping a replay writes it under
 * the highest number plus one, prunes from the low end and then compares it with the level's best.
 * That best is read through LoadReplay, so a file that cannot be read, decoded or matched to the
 * replay's game version counts as no best at all.
 */
#include "game/gameplay/replays/ReplayLibrary.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "replay-", kSuffix = ".hrr";

// The number of "replay-000042.hrr", or -1 for any other name.
long long Number(const std::string& name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return -1;
    const std::string_view digits(name.data() + kPrefix.size(),
                                  name.size() - kPrefix.size() - kSuffix.size());
    // Twelve digits fit easily in a long long, so the parse below cannot overflow.
    if (digits.empty() || digits.size() > 12) return -1;
    long long n = -1;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole middle part must be digits: "replay-best-level3.hrr" has the right prefix and
    // suffix but fails here, which keeps best files out of the listing and the pruning.
    if (ec != std::errc{} || end != digits.data() + digits.size() || n < 0) return -1;
    return n;
}

std::vector<std::pair<long long, std::string>> Numbered(const std::string& folder) {
    std::vector<std::pair<long long, std::string>> out;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code sec;
        // is_regular_file follows links, so links need their own test.
        if (!it->is_regular_file(sec) || it->is_symlink(sec)) continue;
        const std::string name = it->path().filename().string();
        if (long long n = Number(name); n >= 0) out.emplace_back(n, it->path().string());
    }
    // Pairs sort by number first, so 1000000 comes after 999999, which sorting by name would
    // reverse.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

bool BetterRun(const engine::ReplayFigures& a, const engine::ReplayFigures& b) {
    if (a.outcome != "complete") return false;
    if (b.outcome != "complete") return true;
    if (a.stars != b.stars) return a.stars > b.stars;
    // Equal stars and equal time give false, so the existing best stays.
    return a.gameSeconds < b.gameSeconds;
}

std::vector<std::string> ListReplays(const std::string& folder) {
    std::vector<std::string> out;
    for (auto& [n, path] : Numbered(folder)) out.push_back(path);
    return out;
}

std::string BestReplayPath(const std::string& folder, int level) {
    return (fs::path(folder) / ("replay-best-level" + std::to_string(level) + ".hrr")).string();
}

std::string KeepReplay(const std::string& folder, const engine::Replay& replay,
                       std::string& error) {
    auto numbered = Numbered(folder);
    // Gaps are not reused: with 5, 7 and 9 present the next is 10, so the highest number stays the
    // newest.
    const long long next = numbered.empty() ? 1 : numbered.back().first + 1;
    char name[40];
    std::snprintf(name, sizeof name, "replay-%06lld.hrr", next);
    const std::string path = (fs::path(folder) / name).string();
    const std::string bytes = engine::EncodeReplay(replay);
    if (!engine::WriteFileAtomic(path, bytes, error)) return {};
    numbered.emplace_back(next, path);
    // With 21 entries, 0 + 20 < 21 removes the first and 1 + 20 < 21 stops the loop. Adding to i,
    // rather than subtracting from the size, avoids unsigned wraparound when fewer than 20 exist.
    for (size_t i = 0; i + kKeptReplays < numbered.size(); ++i) {
        std::error_code ec;
        fs::remove(numbered[i].second, ec);
    }

    const std::string best = BestReplayPath(folder, replay.level);
    std::string readError, message;
    engine::Replay old;
    const bool hasBest = LoadReplay(best, replay.gameVersion, old, message);
    if (!hasBest || BetterRun(replay.figures, old.figures)) {
        // A failed run gets this far when the level has no best yet, so the outcome is checked
        // again. A failed write here only logs, since the numbered file is already kept.
        if (replay.figures.outcome == "complete" &&
            !engine::WriteFileAtomic(best, bytes, readError))
            engine::LogWarning("The best replay of level " + std::to_string(replay.level) +
                               " cannot be kept: " + readError);
    }
    return path;
}

bool LoadReplay(const std::string& path, const std::string& gameVersion, engine::Replay& out,
                std::string& message) {
    std::string error;
    auto bytes = engine::ReadFileLimited(path, error, {.maxBytes = kReplayFileMaxBytes});
    if (!bytes) {
        message = "The replay " + path + " cannot be read: " + error;
        return false;
    }
    engine::ReplayError why;
    if (!engine::DecodeReplay(*bytes, out, why)) {
        message = "The replay " + path + " cannot be played: " + why.message;
        return false;
    }
    // By now `out` is already filled, so callers must not use it when the result is false.
    if (out.gameVersion != gameVersion) {
        message = "The replay " + path + " cannot be played: it was recorded by Haulroad " +
                  out.gameVersion + ", and this is Haulroad " + gameVersion;
        return false;
    }
    return true;
}

}  // namespace game
