#pragma once
// The roads of a level as traffic drives them: nodes where pieces of road meet or end, and one
// lane per direction of every stretch between two nodes, offset to the right of the centre line.
// A stretch that runs through a zone the player parks, hitches or switches in is closed: no
// traffic lane is open there, so an AI vehicle never starts a parking hold, opens a barrier or
// shows a city. Traffic, the autopilot and the map all read one graph per level.
#include <vector>

namespace kits::traffic {

struct Point {
    float x = 0, z = 0;
};

// How far `p` is from the nearest point of the piece a-b.
float DistanceToSegment(Point p, Point a, Point b);

// A straight piece of road as a level draws it.
struct RoadPiece {
    Point from, to;
    float width = 10;
    float speedKmh = 55;    // the road's speed
    bool priority = false;  // traffic on it does not give way at its junctions
};

// An area traffic keeps out of: a rectangle centred on (x, z), `width` across and `length`
// along its heading `yaw` (degrees, clockwise from +z).
struct KeepOut {
    float x = 0, z = 0, width = 0, length = 0, yaw = 0;
    bool Contains(Point p, float margin) const;
};

struct LaneNode {
    Point at;
    std::vector<int> out;  // lanes leaving the node
    std::vector<int> in;   // lanes arriving at it
};

struct Lane {
    int from = -1, to = -1;  // nodes
    Point a, b;              // the lane's own line, beside the centre line
    float length = 0;
    float speed = 11;  // m/s
    float width = 10;  // of the road it is on
    int road = -1;     // the piece it was derived from
    int reverse = -1;  // the lane the other way on the same stretch
    bool open = true;
    bool priority = false;
    // A narrow place: between `narrowFrom` and `narrowTo` (metres along) something solid reaches
    // into the lane up to `narrowEdge` metres across its line (negative: left of it), closer
    // than moving the whole lane could mend. None when `narrowTo` <= `narrowFrom`.
    float narrowFrom = 0, narrowTo = -1, narrowEdge = 0;
    // Metres the line was moved away from something solid on its right (negative) or left.
    float moved = 0;
    bool narrow() const { return narrowTo > narrowFrom; }
};

class LaneGraph {
public:
    // Derives nodes and lanes from the drawn roads: pieces whose ends meet, or whose end lies on
    // another piece, share a node there; pieces that cross meet at a node too.
    static LaneGraph FromRoads(const std::vector<RoadPiece>& roads);

    // Closes every stretch whose road runs through one of the areas, cutting the road at the
    // area's edges so the stretches either side stay open. `margin` is the room kept to it.
    void Close(const std::vector<KeepOut>& areas, float margin);

    // Moves each lane's line away from solid things that reach into it (a building a road was
    // drawn against, a post, a fence's end) towards the road's middle, so that a vehicle on the
    // line keeps `room` metres from its centre to them, moving it `maxShift` metres at most.
    // What reaches in further from the right is kept as the lane's narrow place: vehicles move
    // over to pass it. Returns how many lanes moved.
    int KeepClearOf(const std::vector<KeepOut>& solids, float room, float maxShift);

    const std::vector<LaneNode>& nodes() const { return nodes_; }
    const std::vector<Lane>& lanes() const { return lanes_; }
    const std::vector<RoadPiece>& roads() const { return roads_; }
    bool empty() const { return lanes_.empty(); }

    // Every node can be reached from every other one along lanes, open or closed.
    bool Connected() const;
    // The point `s` metres along a lane, moved `side` metres to its right.
    Point At(int lane, float s, float side = 0) const;
    // Unit heading of a lane.
    Point Heading(int lane) const;
    // Open lanes that traffic enters from nowhere: their start is a dead end of the open roads.
    std::vector<int> Entries() const;
    // Total length of open lanes, metres.
    float OpenLength() const;

    // Traffic lights at the junction nearest `at` (within 12 m): the roads across each other
    // take turns, `cycle` seconds for both turns, the last 2 s of each turn red for everyone so
    // the junction clears. False when no junction is that near.
    bool AddSignal(Point at, float cycle);
    // Whether the junction a lane runs into lets it in at `time` (seconds of the run): always
    // true without lights there.
    bool Green(int lane, double time) const;
    // Which turn of its junction's lights a lane waits for, 0 or 1; -1 without lights.
    int SignalTurn(int lane) const;
    bool HasSignal(int node) const;

private:
    struct Cut {
        float t;
        int node;
    };
    int NodeAt(Point p, float radius);
    void Rebuild(std::vector<std::vector<Cut>>& cuts);

    std::vector<RoadPiece> roads_;
    std::vector<LaneNode> nodes_;
    std::vector<Lane> lanes_;
    std::vector<std::vector<Cut>> cuts_;      // per road, what the derivation found
    std::vector<std::vector<KeepOut>> shut_;  // per road, areas it was closed by
    struct Signal {
        int node;
        float cycle;
    };
    std::vector<Signal> signals_;
};

}  // namespace kits::traffic
