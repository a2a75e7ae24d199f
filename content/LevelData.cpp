/*
 * Turns a level's JSON text into a checked LevelData and keeps the loaded levels in a cache held
 * by the runtime. LoadLevels fills that cache through LoadLevel, which reads a file and hands its
 * text to ParseLevel; there ReadLevel walks the document with the small typed readers. Faults that
 * would break a level throw BadLevel and end in FallbackLevel, while many faults of look or tuning
 * keep a default and add a warning. Lookups go through Find, which records the fields asked for,
 * so ListUnknownFields can report the rest once reading is done.
 */
#include "content/LevelData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace content {

namespace {

using nlohmann::json;

// Thrown inside the reader only, turned into the error text by ParseLevel.
struct BadLevel {
    std::string what;
};

// Being noreturn lets readers such as ReadKind end in a call to it without a return value, and
// lets code after a failed check rely on what was checked.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw BadLevel{where + ": " + what};
}

// Every field the reader asks for, while one file is read: what is left over is a field the game
// does not know, most often a misspelt one that would otherwise be dropped without a word.
thread_local std::set<std::pair<const json*, std::string>>* asked = nullptr;

// A field is remembered by the address of its object plus its key, so "x" in one area is distinct
// from "x" in another. A reader that called j.find directly would have its field reported as
// unknown. On a value that is not an object the result is end(), as for a missing key.
json::const_iterator Find(const json& j, const char* key) {
    if (asked) asked->emplace(&j, key);
    return j.find(key);
}

// Must run while asked is set and after the whole level is read, as a field not yet asked for
// counts as unknown. That includes fields of another level kind: a "goal" in a job level is
// reported, since the job branch does not look for it.
void ListUnknownFields(const json& j, const std::string& where, std::vector<std::string>& out) {
    if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            ListUnknownFields(j[i], where + "[" + std::to_string(i) + "]", out);
        return;
    }
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!asked->contains({&j, it.key()})) {
            out.push_back(where + ": unknown field \"" + it.key() + "\"; it is ignored");
            continue;
        }
        // Reached only for a known field; the contents of an unknown one are not searched, so it
        // gives one warning however much it holds.
        ListUnknownFields(it.value(), where + "." + it.key(), out);
    }
}

// The fallback stands in only for an absent key and is not range checked. A key that is present
// with the wrong type, null included, fails the level instead of falling back.
float Number(const json& j, const char* key, const std::string& where, float fallback,
             bool required = false) {
    auto it = Find(j, key);
    if (it == j.end()) {
        if (required) Fail(where, std::string("missing \"") + key + "\"");
        return fallback;
    }
    if (!it->is_number()) Fail(where, std::string("\"") + key + "\" is not a number");
    const double v = it->get<double>();
    // The check is made on the double, before narrowing to float. The limit itself passes: 1000000
    // is accepted, 1000001 is not.
    if (!std::isfinite(v) || std::fabs(v) > 1e6)
        Fail(where, std::string("\"") + key + "\" is out of range");
    return static_cast<float>(v);
}

// An optional string that is absent comes back empty, so callers cannot tell it from one written
// as "".
std::string String(const json& j, const char* key, const std::string& where,
                   bool required = false) {
    auto it = Find(j, key);
    if (it == j.end()) {
        if (required) Fail(where, std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string()) Fail(where, std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
}

// Sprites are looked up inside the sprite folder only, and the lookup refuses a name that would
// leave it; the level still plays, without that picture, and the log says why.
std::string SpriteName(const json& j, const char* key, const std::string& where) {
    std::string name = String(j, key, where);
    // Two dots anywhere count, so "a..b" is refused as well as "../b". A JSON string can carry a
    // zero byte, which std::string keeps but a C string would end at.
    const bool leaves = name.find("..") != std::string::npos || name.starts_with('/') ||
                        name.find('\\') != std::string::npos ||
                        name.find('\0') != std::string::npos;
    if (!leaves) return name;
    engine::LogWarning("Level file: " + where + "." + key + " \"" + name +
                       "\" names a file outside the sprite folder; it is not shown");
    return {};
}

bool Bool(const json& j, const char* key, const std::string& where, bool fallback) {
    auto it = Find(j, key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) Fail(where, std::string("\"") + key + "\" is not true or false");
    return it->get<bool>();
}

// The reference points into the parsed document, so it is valid only as long as that document
// lives.
const json& Object(const json& j, const char* key, const std::string& where) {
    auto it = Find(j, key);
    if (it == j.end()) Fail(where, std::string("missing \"") + key + "\"");
    if (!it->is_object()) Fail(where, std::string("\"") + key + "\" is not an object");
    return *it;
}

// An absent list gives null, which callers read as no entries; an empty list gives a pointer to
// it. Where a list must have entries, as "jobs" must, the caller checks for both.
const json* Array(const json& j, const char* key, const std::string& where) {
    auto it = Find(j, key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) Fail(where, std::string("\"") + key + "\" is not a list");
    return &*it;
}

GroundPoint ReadPoint(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    // Braces evaluate left to right, so a point lacking both coordinates is reported for "x". The
    // yaw may be left out and is then 0.
    return {Number(j, "x", where, 0, true), Number(j, "z", where, 0, true),
            Number(j, "yaw", where, 0)};
}

Area ReadArea(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    Area a;
    a.x = Number(j, "x", where, 0, true);
    a.z = Number(j, "z", where, 0, true);
    // Passing the member as its own fallback keeps the default that Area declares when the file
    // leaves the size out.
    a.width = Number(j, "width", where, a.width);
    a.length = Number(j, "length", where, a.length);
    a.yaw = Number(j, "yaw", where, 0);
    if (!(a.width > 0) || !(a.length > 0)) Fail(where, "width and length must be above 0");
    return a;
}

std::vector<Area> ReadAreas(const json& j, const char* key, const std::string& where) {
    std::vector<Area> out;
    if (const json* list = Array(j, key, where))
        for (size_t i = 0; i < list->size(); ++i)
            out.push_back(ReadArea((*list)[i], where + "." + key + "[" + std::to_string(i) + "]"));
    return out;
}

// A road is authored as a straight piece from one point to another; it is kept as the area it
// covers so it is drawn and sized like everything else, and end to end for traffic.
Area ReadRoad(const json& j, const std::string& where, RoadLine* line = nullptr) {
    // The optional line receives the two ends, the speed and the priority; without it those last
    // two fields are not asked for. Given from [0, -5], to [0, 85] and width 10, the area is
    // centred at (0, 40), 10 wide and 100 long, with yaw 0.
    if (!j.is_object()) Fail(where, "not an object");
    auto end = [&](const char* key) {
        auto it = Find(j, key);
        if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
            !(*it)[1].is_number())
            Fail(where, std::string("\"") + key + "\" must be [x, z]");
        const double x = (*it)[0].get<double>(), z = (*it)[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(z) || std::fabs(x) > 1e6 || std::fabs(z) > 1e6)
            Fail(where, std::string("\"") + key + "\" is out of range");
        return std::pair<float, float>{static_cast<float>(x), static_cast<float>(z)};
    };
    const auto [x1, z1] = end("from");
    const auto [x2, z2] = end("to");
    const float width = Number(j, "width", where, 10);
    const float dx = x2 - x1, dz = z2 - z1;
    const float length = std::sqrt(dx * dx + dz * dz);
    // The length is measured after the ends became floats, so two points that differ only beyond
    // float precision also count as one and are refused.
    if (!(width > 0) || !(length > 0)) Fail(where, "a road needs a width and two distinct ends");
    if (line) {
        *line = {x1,
                 z1,
                 x2,
                 z2,
                 width,
                 Number(j, "speed", where, 55),
                 Bool(j, "priority", where, false)};
        if (!(line->speed > 0)) Fail(where, "\"speed\" must be above 0");
    }
    Area a;
    a.x = (x1 + x2) * 0.5f;
    a.z = (z1 + z2) * 0.5f;
    a.width = width;
    // Ends overlap by half a width, so joined pieces leave no gap at a bend.
    a.length = length + width;
    // The arguments are x before z because yaw is measured from the +z axis: a road towards +z has
    // yaw 0, one towards +x has yaw 90.
    a.yaw = std::atan2(dx, dz) * engine::kRad2Deg;
    return a;
}

// An unknown kind fails the level, unlike an unknown light or weather, because the kind decides
// which goal fields are read. The names are spelled again in LevelKindName, so a new kind needs
// both.
LevelKind ReadKind(const std::string& text, const std::string& where) {
    if (text == "job") return LevelKind::Job;
    if (text == "parking") return LevelKind::Parking;
    if (text == "fuel") return LevelKind::Fuel;
    if (text == "checkpoints") return LevelKind::Checkpoints;
    Fail(where, "unknown kind \"" + text + "\" (job, parking, fuel or checkpoints)");
}

// The light and weather are the look of a level, not its design: a name the game does not know
// keeps the level playable in the default light.
engine::TimeOfDay ReadTimeOfDay(const json& j, LevelData& level) {
    const std::string text = String(j, "timeOfDay", "level");
    // Comparing against TimeOfDayName keeps the spelling in one place. A new time must also join
    // this list, or its name would be taken for an unknown one.
    for (auto t : {engine::TimeOfDay::Morning, engine::TimeOfDay::Noon, engine::TimeOfDay::Evening,
                   engine::TimeOfDay::Night})
        if (text == TimeOfDayName(t)) return t;
    if (!text.empty())
        level.warnings.push_back("unknown \"timeOfDay\" \"" + text +
                                 "\" (morning, noon, evening or night); playing at noon");
    return engine::TimeOfDay::Noon;
}

engine::Weather ReadWeather(const json& j, LevelData& level) {
    const std::string text = String(j, "weather", "level");
    for (auto w : {engine::Weather::Clear, engine::Weather::Rain, engine::Weather::Storm,
                   engine::Weather::Fog})
        if (text == WeatherName(w)) return w;
    if (!text.empty())
        level.warnings.push_back("unknown \"weather\" \"" + text +
                                 "\" (clear, rain, storm or fog); playing in clear weather");
    return engine::Weather::Clear;
}

Region ReadRegion(const json& j, LevelData& level) {
    const std::string text = String(j, "region", "level");
    for (auto r : {Region::City, Region::Port, Region::Country})
        if (text == RegionName(r)) return r;
    // The fallback follows the level's index, so level.index must be set before reading starts;
    // ParseLevel does that. A file without a "region" gets this one with no warning.
    const Region placed = RegionOfIndex(level.index);
    if (!text.empty())
        level.warnings.push_back("unknown \"region\" \"" + text +
                                 "\" (city, port or country); playing in the " +
                                 RegionName(placed) + " region");
    return placed;
}

JobData ReadJob(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    JobData job;
    job.place = String(j, "place", where, true);
    job.distanceTime = String(j, "distanceTime", where);
    const float price = Number(j, "price", where, 0, true);
    // The floor comparison refuses fractions: 1500 passes, 12.5 fails. Number has already limited
    // the size, so the cast to int below cannot overflow.
    if (price < 0 || price != std::floor(price))
        Fail(where, "\"price\" must be a whole number >= 0");
    job.price = static_cast<int>(price);
    job.icon = SpriteName(j, "icon", where);
    job.lock = SpriteName(j, "lock", where);
    job.locked = Bool(j, "locked", where, false);
    const json& delivery = Object(j, "delivery", where);
    job.delivery = ReadArea(delivery, where + ".delivery");
    // The "reverse" flag is read from the delivery object, not from the job itself.
    job.reverseEntry = Bool(delivery, "reverse", where + ".delivery", false);
    if (const json* route = Array(j, "route", where))
        for (size_t i = 0; i < route->size(); ++i)
            job.route.push_back(
                ReadPoint((*route)[i], where + ".route[" + std::to_string(i) + "]"));
    // The yard is optional as a whole, but once it is present both "pickup" and "trailer" are
    // required. Find is used directly because Object would fail on a missing yard.
    if (auto yard = Find(j, "yard"); yard != j.end()) {
        if (!yard->is_object()) Fail(where, "\"yard\" is not an object");
        job.hasYard = true;
        job.yardPickup = ReadArea(Object(*yard, "pickup", where + ".yard"), where + ".yard.pickup");
        job.yardTrailer =
            ReadPoint(Object(*yard, "trailer", where + ".yard"), where + ".yard.trailer");
    }
    return job;
}

struct SceneryName {
    const char* name;
    SceneryKind kind;
};
// The file's word for each scenery kind. A kind without a row here cannot be placed by a level
// file, as ReadScenery accepts no other names.
constexpr SceneryName kSceneryNames[] = {
    {"tree", SceneryKind::Tree},     {"car", SceneryKind::ParkedCar},
    {"prop", SceneryKind::Prop},     {"fence", SceneryKind::Fence},
    {"lamp", SceneryKind::Lamp},     {"bollard", SceneryKind::Bollard},
    {"tuft", SceneryKind::Tuft},     {"puddle", SceneryKind::Puddle},
    {"mark", SceneryKind::RoadMark},
};

// An entry of an unknown kind is left out with a warning: the rest of the level still plays.
void ReadScenery(const json& j, LevelData& level, const std::string& where) {
    const json* list = Array(j, "scenery", where);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = where + ".scenery[" + std::to_string(i) + "]";
        const json& e = (*list)[i];
        if (!e.is_object()) Fail(at, "not an object");
        const std::string kind = String(e, "kind", at, true);
        const SceneryName* known = nullptr;
        for (const auto& n : kSceneryNames)
            if (kind == n.name) known = &n;
        if (!known) {
            level.warnings.push_back(at + ": unknown \"kind\" \"" + kind + "\"; left out");
            // Skipping leaves a gap between the file and level.scenery: if entry 1 is left out,
            // entry 2 of the file becomes element 1. Warnings use the file's numbering.
            continue;
        }
        SceneryData s;
        s.kind = known->kind;
        s.x = Number(e, "x", at, 0, true);
        s.z = Number(e, "z", at, 0, true);
        s.yaw = Number(e, "yaw", at, 0);
        // Clamped rather than refused, then cut to a whole number: 12 becomes 9, -1 becomes 0 and
        // 3.7 becomes 3.
        s.model = static_cast<int>(std::clamp(Number(e, "model", at, 0), 0.0f, 9.0f));
        // Without a "solid" field, kinds that DrivenOver names (tufts, puddles, road marks) do not
        // block and the others do. The file may override either way.
        s.solid = Bool(e, "solid", at, !DrivenOver(s.kind));
        level.scenery.push_back(s);
    }
}

void ReadIntegrity(const json& j, LevelData& level, const std::string& where) {
    // The current value is the fallback, so an absent field goes through the same test and leaves
    // the points as they were. Values such as 0, 10 or 2.5 only warn.
    const float points = Number(j, "integrity", where, static_cast<float>(level.integrity));
    if (points >= 1 && points <= 9 && points == std::floor(points)) {
        level.integrity = static_cast<int>(points);
        return;
    }
    level.warnings.push_back("\"integrity\" must be a whole number from 1 to 9; the rig has " +
                             std::to_string(level.integrity) + " points");
}

// Fills the level in place and may throw halfway, so callers must drop a level that failed. The
// order matters in two places: the kind is read before the switch that depends on it, and cities
// before the switches that name them.
void ReadLevel(const json& j, LevelData& level) {
    const std::string where = "level";
    if (!j.is_object()) Fail(where, "the file is not a JSON object");
    level.name = String(j, "name", where, true);
    level.kind = ReadKind(String(j, "kind", where, true), where);
    level.help = String(j, "help", where);
    level.objective = String(j, "objective", where);
    level.start = ReadPoint(Object(j, "start", where), where + ".start");
    level.countdown = Number(j, "countdown", where, 0);
    if (level.countdown < 0) Fail(where, "\"countdown\" must not be negative");
    level.tutorial = Bool(j, "tutorial", where, false);
    level.timeOfDay = ReadTimeOfDay(j, level);
    level.weather = ReadWeather(j, level);
    level.region = ReadRegion(j, level);
    level.par = Number(j, "par", where, 0);
    if (level.par < 0) Fail(where, "\"par\" must not be negative");
    if (const json* roads = Array(j, "roads", where))
        for (size_t i = 0; i < roads->size(); ++i) {
            RoadLine line;
            // Each road is added to both roads and roadLines, so the same index means the same
            // road in the two lists.
            level.roads.push_back(
                ReadRoad((*roads)[i], where + ".roads[" + std::to_string(i) + "]", &line));
            level.roadLines.push_back(line);
        }
    level.traffic = Bool(j, "traffic", where, true);
    if (const json* lanes = Array(j, "lanes", where))
        for (size_t i = 0; i < lanes->size(); ++i) {
            RoadLine line;
            // The returned area is dropped: a lane is kept only as a line in level.lanes and adds
            // nothing to level.roads.
            ReadRoad((*lanes)[i], where + ".lanes[" + std::to_string(i) + "]", &line);
            level.lanes.push_back(line);
        }
    if (const json* signals = Array(j, "signals", where))
        for (size_t i = 0; i < signals->size(); ++i) {
            const std::string at = where + ".signals[" + std::to_string(i) + "]";
            const json& s = (*signals)[i];
            if (!s.is_object()) Fail(at, "not an object");
            LevelData::Signal signal;
            signal.x = Number(s, "x", at, 0, true);
            signal.z = Number(s, "z", at, 0, true);
            signal.cycle = Number(s, "cycle", at, signal.cycle);
            // Exactly 8 is refused too; the cycle must be longer.
            if (!(signal.cycle > 8)) Fail(at, "\"cycle\" must be above 8 seconds");
            level.signals.push_back(signal);
        }
    level.barriers = ReadAreas(j, "barriers", where);
    ReadScenery(j, level, where);
    ReadIntegrity(j, level, where);

    if (const json* cities = Array(j, "cities", where)) {
        for (size_t i = 0; i < cities->size(); ++i) {
            const std::string at = where + ".cities[" + std::to_string(i) + "]";
            const json& c = (*cities)[i];
            if (!c.is_object()) Fail(at, "not an object");
            CityData city;
            city.name = String(c, "name", at, true);
            city.active = Bool(c, "active", at, true);
            city.blocks = ReadAreas(c, "blocks", at);
            level.cities.push_back(std::move(city));
        }
    }
    if (const json* switches = Array(j, "citySwitches", where)) {
        for (size_t i = 0; i < switches->size(); ++i) {
            const std::string at = where + ".citySwitches[" + std::to_string(i) + "]";
            CitySwitchData s;
            s.zone = ReadArea((*switches)[i], at);
            s.city = String((*switches)[i], "city", at, true);
            s.show = Bool((*switches)[i], "show", at, true);
            bool known = false;
            // Names are matched exactly, including case. A switch for a city that is not in the
            // list fails the whole level rather than being left out.
            for (const auto& c : level.cities) known = known || c.name == s.city;
            if (!known) Fail(at, "names no city of this level: \"" + s.city + "\"");
            level.citySwitches.push_back(std::move(s));
        }
    }

    level.fuel = Number(j, "fuel", where, 0);
    if (level.fuel < 0) Fail(where, "\"fuel\" must not be negative");
    if (const json* pumps = Array(j, "pumps", where))
        for (size_t i = 0; i < pumps->size(); ++i) {
            const std::string at = where + ".pumps[" + std::to_string(i) + "]";
            LevelData::Pump pump;
            pump.area = ReadArea((*pumps)[i], at);
            pump.rate = Number((*pumps)[i], "rate", at, pump.rate);
            if (!(pump.rate > 0)) Fail(at, "\"rate\" must be above 0");
            level.pumps.push_back(pump);
        }

    switch (level.kind) {
        case LevelKind::Job: {
            level.pickup = ReadArea(Object(j, "pickup", where), where + ".pickup");
            const json& trailer = Object(j, "trailer", where);
            level.trailer = ReadPoint(trailer, where + ".trailer");
            const float length = Number(trailer, "length", where + ".trailer", kTrailerLength);
            // Both limits are allowed. Outside them the level still loads, and trailerLength keeps
            // the default it was created with.
            if (length >= kShortestTrailer && length <= kLongestTrailer) {
                level.trailerLength = length;
            } else {
                level.warnings.push_back(
                    "\"trailer\".\"length\" must be 8 to 20 m; the trailer is " +
                    std::to_string(static_cast<int>(kTrailerLength)) + " m");
            }
            const json* jobs = Array(j, "jobs", where);
            if (!jobs || jobs->empty() || jobs->size() > static_cast<size_t>(kJobsPerBoard))
                Fail(where, "a job level needs 1 to " + std::to_string(kJobsPerBoard) + " jobs");
            for (size_t i = 0; i < jobs->size(); ++i)
                level.jobs.push_back(
                    ReadJob((*jobs)[i], where + ".jobs[" + std::to_string(i) + "]"));
            break;
        }
        case LevelKind::Parking:
        case LevelKind::Fuel: {
            const json& goal = Object(j, "goal", where);
            level.goal = ReadArea(goal, where + ".goal");
            // The cutscene time sits inside "goal", next to the area's own fields, and keeps
            // LevelData's default when absent.
            level.cutscene = Number(goal, "cutscene", where + ".goal", level.cutscene);
            if (level.cutscene < 0) Fail(where + ".goal", "\"cutscene\" must not be negative");
            break;
        }
        case LevelKind::Checkpoints:
            level.checkpoints = ReadAreas(j, "checkpoints", where);
            if (level.checkpoints.empty()) Fail(where, "a checkpoint level needs checkpoints");
            break;
    }
}

// No value means the file is absent or cannot be opened, while an empty file gives an empty
// string, which ParseLevel then rejects as invalid JSON. The error code form of is_regular_file
// returns false on a failed lookup instead of throwing.
std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Holds the levels together with the assets root they came from, so LoadLevels can tell when they
// belong to another folder.
struct LevelCache {
    std::string root;
    bool loaded = false;
    std::vector<LevelData> levels;
};

}  // namespace

// The words here are also the ones ReadTimeOfDay accepts, so changing one changes what level files
// must say.
const char* TimeOfDayName(engine::TimeOfDay time) {
    switch (time) {
        case engine::TimeOfDay::Morning:
            return "morning";
        case engine::TimeOfDay::Noon:
            return "noon";
        case engine::TimeOfDay::Evening:
            return "evening";
        case engine::TimeOfDay::Night:
            return "night";
    }
    return "noon";
}

const char* WeatherName(engine::Weather weather) {
    switch (weather) {
        case engine::Weather::Clear:
            return "clear";
        case engine::Weather::Rain:
            return "rain";
        case engine::Weather::Storm:
            return "storm";
        case engine::Weather::Fog:
            return "fog";
    }
    return "clear";
}

// Decides only the default for "solid" in ReadScenery; an entry's own field wins over it.
bool DrivenOver(SceneryKind kind) {
    return kind == SceneryKind::Tuft || kind == SceneryKind::Puddle ||
           kind == SceneryKind::RoadMark;
}

// These words serve twice: as the "region" values a file may use and as folder names in
// LevelFileName. Renaming one therefore moves where its levels are looked for.
const char* RegionName(Region region) {
    switch (region) {
        case Region::City:
            return "city";
        case Region::Port:
            return "port";
        case Region::Country:
            return "country";
    }
    return "city";
}

// Regions take kLevelsPerRegion indices each, in the order city, port, country. The first index
// past a block belongs to the next region, and indices beyond the third block stay in the country.
Region RegionOfIndex(int index) {
    if (index >= 2 * kLevelsPerRegion) return Region::Country;
    if (index >= kLevelsPerRegion) return Region::Port;
    return Region::City;
}

const char* LevelKindName(LevelKind kind) {
    switch (kind) {
        case LevelKind::Job:
            return "job";
        case LevelKind::Parking:
            return "parking";
        case LevelKind::Fuel:
            return "fuel";
        case LevelKind::Checkpoints:
            return "checkpoints";
    }
    return "parking";
}

Area CouplingArea(const LevelData& level) {
    return CouplingArea(level.trailer, level.trailerLength);
}

Area CouplingArea(const GroundPoint& trailer, float trailerLength) {
    // Trailer centre to cab centre when hitched: half the trailer and 3 m.
    const float kHitchAhead = trailerLength / 2 + 3.0f;
    const float r = trailer.yaw * engine::kDeg2Rad;
    Area a;
    a.x = trailer.x + std::sin(r) * kHitchAhead;
    a.z = trailer.z + std::cos(r) * kHitchAhead;
    a.width = 6;
    a.length = 9;
    a.yaw = trailer.yaw;
    return a;
}

// The caller sets out.index beforehand; it is the one thing taken from out. On failure out is left
// untouched and error says why, while on success warnings may still be waiting in out.warnings.
bool ParseLevel(const std::string& text, LevelData& out, std::string& error) {
    // With exceptions turned off, bad text yields a discarded value, tested next, instead of a
    // throw outside the try block.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    LevelData level;
    level.index = out.index;
    std::set<std::pair<const json*, std::string>> fields;
    // Clears the thread's pointer on each way out, including a throw, so it cannot be left
    // pointing at the local set. It is declared after fields and so is destroyed first.
    struct Asking {
        explicit Asking(std::set<std::pair<const json*, std::string>>* f) { asked = f; }
        ~Asking() { asked = nullptr; }
    } asking(&fields);
    try {
        ReadLevel(j, level);
        // Has to stay inside the scope of asking and before the move below, since it reads the
        // recorded fields and appends to this level's warnings.
        ListUnknownFields(j, "level", level.warnings);
    } catch (const BadLevel& bad) {
        error = bad.what;
        return false;
    } catch (const json::exception& e) {
        error = e.what();
        return false;
    }
    out = std::move(level);
    return true;
}

// Built in code, so it needs no file. The road area and line describe the same piece: z from -5 to
// 85 is 90 long, plus the 10 of width gives 100, centred at 40. The bay at z 70 lies on it.
LevelData FallbackLevel(int index) {
    LevelData level;
    level.index = index;
    level.name = "Yard Practice";
    level.kind = LevelKind::Parking;
    level.help = "Drive up the road and stop in the green bay.";
    level.objective = "Park in the bay";
    level.start = {0, 0, 0};
    level.roads.push_back({0, 40, 10, 100, 0});
    level.roadLines.push_back({0, -5, 0, 85, 10});
    level.goal = {0, 70, 7, 12, 0};
    level.cutscene = 1.0f;
    level.region = RegionOfIndex(index);
    return level;
}

// A region's levels sit in a folder of its own, so a region reads at a glance.
std::string LevelFileName(int index) {
    // The folder comes from the index alone, for example levels/city/level0.json for index 0. A
    // "region" field inside the file changes the level's region but not where it is looked for.
    return std::string("levels/") + RegionName(RegionOfIndex(index)) + "/level" +
           std::to_string(index) + ".json";
}

std::string LevelPath(const std::string& assetsRoot, int index) {
    return assetsRoot + "/" + LevelFileName(index);
}

LevelData LoadLevel(engine::Runtime& rt, int index) {
    const std::string name = LevelFileName(index);
    const std::string& root = rt.resources().root();
    std::string error;
    LevelData level;
    // ParseLevel copies this index into the level it builds, and the default region depends on it,
    // so it must be set before the call.
    level.index = index;
    if (root.empty()) {
        error = "no assets folder is set";
    } else if (auto text = ReadFile(LevelPath(root, index))) {
        if (ParseLevel(*text, level, error)) {
            for (const std::string& w : level.warnings)
                engine::LogWarning("Level file " + name + ": " + w);
            return level;
        }
    } else {
        error = "the file is missing";
    }
    // Reached by no root, a missing file and a failed parse alike. The caller gets a playable
    // level in each case and learns of the problem only through the log.
    engine::LogError("Level file " + name + " cannot be used (" + error +
                     "); playing a fallback layout");
    return FallbackLevel(index);
}

const std::vector<LevelData>& LoadLevels(engine::Runtime& rt) {
    auto& cache = rt.State<LevelCache>();
    // A new root reloads the whole set, which invalidates references to levels held from before.
    // Otherwise files are not read again, so an edited file, or one replaced by its fallback,
    // stays as first loaded.
    if (!cache.loaded || cache.root != rt.resources().root()) {
        cache.levels.clear();
        // Position in the list equals the level's index, because LoadLevel returns a level even
        // when its file is unusable.
        for (int i = 0; i < game::kLevelFileCount; ++i) cache.levels.push_back(LoadLevel(rt, i));
        cache.root = rt.resources().root();
        cache.loaded = true;
    }
    return cache.levels;
}

}  // namespace content
