#pragma once
// What the front end needs to draw a thing as what it is rather than as a box: its kind, its
// model and paint, and for vehicles the state their lights and wheels show. Content attaches a
// Look to an object; game code may update the live parts (lights, a zone's hold). The light and
// weather of the scene are one process-wide Atmosphere.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

enum class LookKind {
    Truck,        // model: 0 Hauler, 1 Tanker King, 2 Heavy Tipper
    Trailer,      // model: 0 box, 1 tanker, 2 flatbed with load
    Road,         // the object's footprint is the carriageway
    Building,     // model: the theme (0 city, 1 industrial, 2 port, 3 highway)
    Tree,         // model varies the crown
    Fence,        // along the object's local z
    ParkedCar,    // model varies the body; paint is its colour
    Prop,         // model: 0 crate stack, 1 container, 2 barrel, 3 bench
    StreetLight,  // a pole with a pool of light at night
    Bay,          // a painted bay with a ring that fills while the truck holds
    Depot,        // the job board's yard
    FuelStation,  // pumps under a canopy
    Checkpoint,   // a gate across the road
    Decal,        // driven over; model: 0 grass tuft, 1 puddle, 2 road mark
    Office,       // the haulier's office beside the jobs yard
    Hidden,       // drawn by the Look of another object
    Traffic,      // a vehicle on the roads: model 0 car, 1 van, 2 truck; paint is its colour
};

class Look : public Component {
public:
    LookKind kind = LookKind::Hidden;
    int model = 0;
    Color paint = Color::White();
    // Picks among a kind's looks (roof colours, crowns): set from the thing's place in its level,
    // so it looks the same whatever else is in the scene. 0 lets the front end take its position.
    uint32_t variant = 0;
    // Vehicles.
    bool headlights = false;
    bool braking = false;
    bool reversing = false;
    float steerDegrees = 0;     // front wheels, positive to the right
    float speed = 0;            // m/s along the heading, negative backing up
    bool chromeWheels = false;  // trucks: polished rims instead of painted steel
    int indicator = 0;          // -1 left, 1 right: the side that blinks
    // Zones: how far the current hold has come, 0 to 1.
    float fill = 0;
};

enum class TimeOfDay { Morning, Noon, Evening, Night };
enum class Weather { Clear, Rain, Storm, Fog };

// The light and weather the world is drawn in. Scenes set it when they start; the main menu's
// look panel changes it while the menu runs.
struct Atmosphere {
    TimeOfDay time = TimeOfDay::Noon;
    Weather weather = Weather::Clear;
};

// Where the mission wants the driver to go next, for the guidance arrow and the minimap: the next
// target and the corners of the way there by road, in order. Scenes without a mission leave it
// unset; the corners the truck has passed are counted, never removed.
struct Guidance {
    bool set = false;
    Vec3 target{};
    std::vector<Vec3> route;  // corners between the truck's start of this leg and the target
    size_t passed = 0;        // corners of `route` already behind the truck
};

}  // namespace engine

namespace engine {

// Where a camera wants the top-down view centred: the follow camera leads its vehicle by a
// little of its travel, so the road ahead shows more than the road behind.
class ViewFocus : public Component {
public:
    Vec3 point{};
    bool set = false;
};

}  // namespace engine
