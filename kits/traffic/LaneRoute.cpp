#include "kits/traffic/LaneRoute.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

namespace kits::traffic {

// Named, not anonymous: the unity build puts this file beside the graph's own helpers.
namespace route {

// A metre off the lanes, at either end, weighs as two along them: the way joins the road
// nearest to where the vehicle stands rather than running across the verge to a better one.
constexpr float kOffRoad = 2.0f;
// Setting off against the way the vehicle faces: a truck turns round in the road.
constexpr float kTurnRound = 40.0f;
// Turning round at the end of a dead-end road, the one place a lane leads back the way it came.
constexpr float kDeadEndTurn = 30.0f;
// A turn at a junction, against going straight on: of two ways as long, the one with fewer turns.
constexpr float kTurn = 4.0f;
// The lanes an end may join: those within this much of the nearest, so both lanes of the nearest
// road and of a junction's roads, never a road further off that happens to make the way shorter.
constexpr float kNearestRoad = 8.0f;
// Corners this close to either end are where the vehicle or the goal already is.
constexpr float kNear = 4.0f;

float Dist(Point a, Point b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Where `p` lies along a lane, clamped to it, and how far off its line.
void Foot(const LaneGraph& g, int lane, Point p, float& s, float& off) {
    const Lane& l = g.lanes()[static_cast<size_t>(lane)];
    const Point h = g.Heading(lane);
    s = std::clamp((p.x - l.a.x) * h.x + (p.z - l.a.z) * h.z, 0.0f, l.length);
    off = Dist(p, g.At(lane, s));
}

float TurnCost(const LaneGraph& g, int from, int to) {
    const Point a = g.Heading(from), b = g.Heading(to);
    return a.x * b.x + a.z * b.z > 0.866f ? 0.0f : kTurn;
}

// Whether lane `to` may follow lane `from`: on at the node it ends at, never back the way it
// came unless the road ends there.
bool Follows(const LaneGraph& g, int from, int to) {
    const Lane& l = g.lanes()[static_cast<size_t>(from)];
    if (to != l.reverse) return true;
    for (int o : g.nodes()[static_cast<size_t>(l.to)].out)
        if (o != l.reverse) return false;
    return true;
}

// Drops repeats, points on a straight run and corners at the ends.
std::vector<Point> Corners(const std::vector<Point>& path, Point from, Point to) {
    std::vector<Point> kept;
    for (const Point p : path)
        if (kept.empty() || Dist(p, kept.back()) >= 1.0f) kept.push_back(p);
    auto dir = [](Point a, Point b) {
        const float len = std::max(1e-3f, Dist(a, b));
        return Point{(b.x - a.x) / len, (b.z - a.z) / len};
    };
    std::vector<Point> out;
    for (size_t i = 0; i < kept.size(); ++i) {
        const Point p = kept[i];
        if (Dist(p, from) < kNear || Dist(p, to) < kNear) continue;
        if (i > 0 && i + 1 < kept.size()) {
            const Point a = dir(kept[i - 1], p), b = dir(p, kept[i + 1]);
            if (a.x * b.x + a.z * b.z > 0.999f) continue;
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace route

using namespace route;

std::vector<Point> RouteOnLanes(const LaneGraph& g, Point from, Point heading, Point to) {
    const size_t n = g.lanes().size();
    if (n == 0) return {};
    const float hLen = std::hypot(heading.x, heading.z);
    constexpr float kInf = std::numeric_limits<float>::infinity();

    // The lanes near either end are the ways to set off and to arrive; the search weighs them all.
    std::vector<float> startS(n), startOff(n), goalS(n), goalOff(n), atEnd(n, kInf);
    float nearStart = kInf, nearGoal = kInf;
    for (size_t i = 0; i < n; ++i) {
        Foot(g, static_cast<int>(i), from, startS[i], startOff[i]);
        Foot(g, static_cast<int>(i), to, goalS[i], goalOff[i]);
        nearStart = std::min(nearStart, startOff[i]);
        nearGoal = std::min(nearGoal, goalOff[i]);
    }
    std::vector<float> goalCost(n, kInf);
    for (size_t i = 0; i < n; ++i)
        if (goalOff[i] <= nearGoal + kNearestRoad) goalCost[i] = goalOff[i] * kOffRoad;
    std::vector<int> prev(n, -1);
    using Entry = std::pair<float, int>;  // cost at the lane's end, lane
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    float best = kInf;
    int bestLane = -1, bestVia = -1;  // the lane arrived on and the one before it (-1: none)
    for (size_t i = 0; i < n; ++i) {
        if (startOff[i] > nearStart + kNearestRoad) continue;
        const int lane = static_cast<int>(i);
        float cost = startOff[i] * kOffRoad;
        if (hLen > 1e-6f) {
            const Point h = g.Heading(lane);
            const float c = (h.x * heading.x + h.z * heading.z) / hLen;
            cost += kTurnRound * (1 - c) / 2;
        }
        // Both ends on this lane, the goal ahead: no junction on the way.
        if (goalS[i] >= startS[i]) {
            const float total = cost + goalS[i] - startS[i] + goalCost[i];
            if (total < best) {
                best = total;
                bestLane = lane;
                bestVia = -1;
            }
        }
        atEnd[i] = cost + g.lanes()[i].length - startS[i];
        open.push({atEnd[i], lane});
    }
    while (!open.empty()) {
        const auto [cost, u] = open.top();
        open.pop();
        if (cost >= best) break;
        if (cost > atEnd[static_cast<size_t>(u)]) continue;
        const Lane& l = g.lanes()[static_cast<size_t>(u)];
        for (int v : g.nodes()[static_cast<size_t>(l.to)].out) {
            if (!Follows(g, u, v)) continue;
            const size_t vi = static_cast<size_t>(v);
            const float enter = cost + (v == l.reverse ? kDeadEndTurn : TurnCost(g, u, v));
            if (const float total = enter + goalS[vi] + goalCost[vi]; total < best) {
                best = total;
                bestLane = v;
                bestVia = u;
            }
            const float end = enter + g.lanes()[vi].length;
            if (end < atEnd[vi]) {
                atEnd[vi] = end;
                prev[vi] = u;
                open.push({end, v});
            }
        }
    }
    if (bestLane < 0) return {};

    std::vector<int> lanes{bestLane};
    for (int at = bestVia; at >= 0; at = prev[static_cast<size_t>(at)]) {
        lanes.push_back(at);
        if (lanes.size() > n + 1) return {};  // a loop in the links would be a fault of the search
    }
    std::reverse(lanes.begin(), lanes.end());
    std::vector<Point> path;
    const int first = lanes.front();
    path.push_back(g.At(first, startS[static_cast<size_t>(first)]));
    // A junction is passed halfway between the lane in and the lane out: a little inside the
    // corner on a right turn, a little past the middle on a left one, and over the middle on a
    // turn back sharp enough that a trailer would cut across the verge on the inside.
    // Where the road only goes on (a place traffic is shut from, a lane moved off a wall), there
    // is no corner: the vehicle keeps its line to the next real turn.
    for (size_t k = 0; k + 1 < lanes.size(); ++k) {
        const Point hin = g.Heading(lanes[k]), hout = g.Heading(lanes[k + 1]);
        if (hin.x * hout.x + hin.z * hout.z > 0.996f) continue;
        const Point in = g.lanes()[static_cast<size_t>(lanes[k])].b;
        const Point out = g.lanes()[static_cast<size_t>(lanes[k + 1])].a;
        path.push_back({(in.x + out.x) / 2, (in.z + out.z) / 2});
    }
    const int last = lanes.back();
    path.push_back(g.At(last, goalS[static_cast<size_t>(last)]));
    return Corners(path, from, to);
}

}  // namespace kits::traffic
