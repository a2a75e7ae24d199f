#pragma once
// The missions of the "GamePlay" scene are data: content/assets/levels/REGION/levelN.json. This is
// their format and its reader. A level that cannot be read is replaced by a small parking
// mission, so a broken file costs the player that level's design, never the scene.
//
// Coordinates are metres on the ground plane (x to the right, z forward); yaw is the heading in
// degrees, clockwise from +z. An area is a rectangle centred on (x, z), `width` across and
// `length` along its heading.
#include <string>
#include <vector>

#include "engine/Look.h"
#include "engine/Runtime.h"
#include "game/progress/store/GameIds.h"

namespace content {

using game::kLevelCount;
// The job board has this many rows, and there is one prebuilt truck with a trailer per row.
inline constexpr int kJobsPerBoard = 3;
// A trailer's usual length, metres, and what a level file may ask for instead.
inline constexpr float kTrailerLength = 12.0f;
inline constexpr float kShortestTrailer = 8.0f, kLongestTrailer = 20.0f;

struct GroundPoint {
    float x = 0, z = 0, yaw = 0;
};

struct Area {
    float x = 0, z = 0, width = 10, length = 10, yaw = 0;
};

// A road end to end as the level draws it, with what traffic reads of it: its speed in km/h and
// whether it has priority at its junctions.
struct RoadLine {
    float x1 = 0, z1 = 0, x2 = 0, z2 = 0, width = 10;
    float speed = 55;
    bool priority = false;
};

enum class LevelKind { Job, Parking, Fuel, Checkpoints };

// The three regions of the level map, in the order the route crosses them.
enum class Region { City, Port, Country };
inline constexpr int kRegionCount = 3;
inline constexpr int kLevelsPerRegion = kLevelCount / kRegionCount;

const char* LevelKindName(LevelKind kind);
const char* RegionName(Region region);
// The region a level's place on the route puts it in: the one a file without "region" plays in.
Region RegionOfIndex(int index);
const char* TimeOfDayName(engine::TimeOfDay time);
const char* WeatherName(engine::Weather weather);

struct CityData {
    std::string name;
    bool active = true;  // shown when the mission starts
    std::vector<Area> blocks;
};

struct CitySwitchData {
    Area zone;
    std::string city;
    bool show = true;  // entering shows the city; false hides it
};

struct JobData {
    std::string place;
    std::string distanceTime;
    int price = 0;
    std::string icon;  // sprite names; empty for none
    std::string lock;
    bool locked = false;
    Area delivery;
    // "reverse" in the delivery: the bay is a dead end between walls, backed into trailer first.
    // The delivery's yaw is then the way a parked truck faces, out of the bay; the walls reach
    // behind it for the trailer.
    bool reverseEntry = false;
    std::vector<GroundPoint> route;  // map markers from the coupling spot to the delivery
    // "yard": the jobs yard of the delivery's depot (its "pickup" area and parked "trailer"). In
    // a drive that goes on after a delivery (the free drive) the next jobs start there.
    bool hasYard = false;
    Area yardPickup;
    GroundPoint yardTrailer;
};

// Something standing in the level beyond its roads and buildings. Solid things are colliders a
// truck stops against; the rest (grass tufts, puddles, road marks) are driven over. A level file
// lists its own ("scenery"); the roadsides of every level are also dressed from its roads.
enum class SceneryKind { Tree, ParkedCar, Prop, Fence, Lamp, Bollard, Tuft, Puddle, RoadMark };

struct SceneryData {
    SceneryKind kind = SceneryKind::Tree;
    int model = 0;
    float x = 0, z = 0, yaw = 0;
    bool solid = true;  // "solid" in the file; by default every kind but the drive-over ones
};

// Whether a kind is driven over unless the file says otherwise.
bool DrivenOver(SceneryKind kind);

struct LevelData {
    int index = 0;
    std::string name;
    LevelKind kind = LevelKind::Parking;
    std::string help;       // shown in the help strip
    std::string objective;  // shown as the main objective
    GroundPoint start;
    float countdown = 0;  // seconds of play before time is up; 0 runs no countdown
    bool tutorial = false;
    // The light and weather the mission is played in ("timeOfDay": morning, noon, evening or
    // night; "weather": clear, rain, storm or fog). An unknown name plays noon or clear.
    engine::TimeOfDay timeOfDay = engine::TimeOfDay::Noon;
    engine::Weather weather = engine::Weather::Clear;
    Region region = Region::City;  // "region": city, port or country; its look and map band
    // "par": the seconds a good run takes, set from the autopilot's runs; 0 when the file has
    // none, and nothing is measured against it then.
    float par = 0;
    std::vector<std::string> warnings;  // what the reader let pass, logged when the level loads
    std::vector<Area> roads;
    std::vector<RoadLine> roadLines;  // the same roads, end to end
    // Traffic: on unless the level switches it off ("traffic": false, as a parking drill does);
    // its lanes follow "roads" unless the level draws its own ("lanes", in the roads' form).
    bool traffic = true;
    std::vector<RoadLine> lanes;
    // Traffic lights at junctions ("signals": x, z and the "cycle" of both turns in seconds).
    struct Signal {
        float x = 0, z = 0, cycle = 20;
    };
    std::vector<Signal> signals;
    std::vector<CityData> cities;
    std::vector<CitySwitchData> citySwitches;
    std::vector<Area> barriers;
    std::vector<SceneryData> scenery;
    // The rig's integrity points for this mission ("integrity", 1 to 9): the load arrives whole
    // with all of them kept, and each hard hit costs one.
    int integrity = 4;

    // Job missions.
    Area pickup;
    GroundPoint trailer;
    // The job's trailer, end to end ("length" in "trailer", 8 to 20 m): the parked one and the
    // one the rigs tow. The port's long boxes make the bays and the turns tighter.
    float trailerLength = kTrailerLength;
    std::vector<JobData> jobs;
    // Parking bay or fuel pump, and the seconds of its cut-scene before the mission completes.
    Area goal;
    float cutscene = 2.0f;
    // Checkpoint chains, in driving order.
    std::vector<Area> checkpoints;

    // Litres in the tank at the start ("fuel"); 0 when the file does not say, and the mission
    // then starts with enough for its route (LevelFuel.h).
    float fuel = 0;
    // Pumps on the way ("pumps": areas with an optional "rate" in litres per second). They fill
    // the tank and end nothing.
    struct Pump {
        Area area;
        float rate = 25.0f;
    };
    std::vector<Pump> pumps;
};

// The coupling zone sits where the truck's cab stands when hitched to the trailer, so the
// prebuilt truck with that trailer appears exactly where the player parked.
Area CouplingArea(const LevelData& level);
Area CouplingArea(const GroundPoint& trailer, float trailerLength);

// Reads a level from JSON text; false with the reason when it is not a usable level (broken
// JSON, a wrong type, a missing part its kind needs, a non-positive size).
bool ParseLevel(const std::string& text, LevelData& out, std::string& error);

// The small parking mission that stands in for a level that cannot be read.
LevelData FallbackLevel(int index);

// Path of a level file below the assets root.
// "levels/REGION/levelN.json", below the assets root.
std::string LevelFileName(int index);
std::string LevelPath(const std::string& assetsRoot, int index);

// Reads level `index` from the assets folder; a missing or broken file logs an error line and
// gives FallbackLevel(index).
LevelData LoadLevel(engine::Runtime& rt, int index);

// All the shipped levels: the missions, then the free drive. Parsed once per assets folder and
// runtime: every load of the gameplay scene would otherwise re-read every file.
const std::vector<LevelData>& LoadLevels(engine::Runtime& rt);

}  // namespace content
