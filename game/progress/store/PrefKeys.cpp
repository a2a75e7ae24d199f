/*
 * Builds the preference keys that end in a number or a suffix, and reads stored indices with a
 * range check. The key builders all come down to Join, which puts two texts together with nothing
 * between them; ReadIndex takes a finished key and goes to the store.
 */
#include "game/progress/store/PrefKeys.h"

#include <charconv>

#include "engine/Runtime.h"

namespace game::PrefKeys {

namespace {
// std::string has no + for a string_view in C++20, hence the copy and append.
std::string Join(std::string_view literal, std::string_view tail) {
    std::string key(literal);
    key += tail;
    return key;
}
}  // namespace

std::string Star(int level) {
    return Join("Star", std::to_string(level));
}
std::string UnlockedJobs(int level) {
    return Join("UnlockedJobs", std::to_string(level));
}
std::string Vehicle(int id) {
    return VehicleKey("Vehicle", id);
}
std::string VehicleKey(std::string_view prefix, int id) {
    return Join(prefix, std::to_string(id));
}
std::string Product(int productId) {
    return Join("Product", std::to_string(productId));
}
std::string SkipCount(std::string_view adEventName) {
    return Join(adEventName, "SkipCount");
}

std::string InformationVersion(float version) {
    // to_chars without a format is the shortest text that reads back as the same float, and it
    // ignores the locale, so "2" and "1.1" are the same key on every device.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, version);
    if (ec != std::errc()) return Join("InformationVersion", "0");
    return Join("InformationVersion", std::string_view(buf, static_cast<size_t>(end - buf)));
}

std::string ColorChannel(std::string_view theme, char channel) {
    // The view points at the parameter itself, which lives until Join has copied it.
    return Join(theme, std::string_view(&channel, 1));
}

int ReadIndex(std::string_view key, int count, int fallback, int unsetValue) {
    auto& prefs = engine::RT().prefs();
    const int value = prefs.GetInt(key, unsetValue);
    if (value >= 0 && value < count) return value;
    // With count 3, fallback 0 and unsetValue -1, a stored 2 gives 2, -1 gives -1 without a log
    // line, and 3 is logged and gives 0.
    if (value == unsetValue) return unsetValue;
    engine::LogError("Stored " + std::string(key) + " " + std::to_string(value) +
                     " is outside 0.." + std::to_string(count - 1) + "; using " +
                     std::to_string(fallback));
    return fallback;
}

}  // namespace game::PrefKeys
