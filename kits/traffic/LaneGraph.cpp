/*
 * Builds a graph of nodes and one-way lanes from straight pieces of road and answers questions
 * about it. FromRoads gathers cuts for each road, a cut being a share along the road and the node
 * there, and Rebuild turns the stretch between two neighbouring cuts into a pair of opposite
 * lanes. Close adds cuts and shut rectangles, then runs Rebuild, which throws the old lanes away.
 * KeepClearOf shifts lane lines in place, so it belongs after the last Close, and lane indices
 * hold only until the next one. Nodes are only ever appended, so the node indices kept in signals
 * stay good.
 */
#include "kits/traffic/LaneGraph.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kits::traffic {

namespace {

constexpr float kDeg2Rad = 3.14159265f / 180.0f;
// Cuts closer than this to each other or to a road's end are the same place.
constexpr float kSamePlace = 1.0f;

float Dist(Point a, Point b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Where `p` projects onto the piece a-b: the share along it and the distance off it.
void Project(Point a, Point b, Point p, float& t, float& off) {
    // The share t is left unclamped so a caller can tell that p lies past an end, while off is
    // measured to the nearest point of the piece itself. For a (0,0), b (10,0) and p (13,4), t is
    // 1.3 and off is 5, the distance to b. A piece of no length gives t = 0.
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len2 = dx * dx + dz * dz;
    t = len2 > 0 ? ((p.x - a.x) * dx + (p.z - a.z) * dz) / len2 : 0;
    const float tc = std::clamp(t, 0.0f, 1.0f);
    off = Dist(p, {a.x + dx * tc, a.z + dz * tc});
}

// Shares along a-b and c-d where the two pieces cross, if they do inside both.
bool Cross(Point a, Point b, Point c, Point d, float& t, float& u) {
    // Solves a + t*r = c + u*s with cross products. Parallel pieces, even overlapping ones, and
    // pieces of no length make den almost zero and count as not crossing. The strict bounds leave
    // out pieces that merely touch at an end, which FromRoads joins in its pass over the ends.
    const float rx = b.x - a.x, rz = b.z - a.z, sx = d.x - c.x, sz = d.z - c.z;
    const float den = rx * sz - rz * sx;
    if (std::fabs(den) < 1e-6f) return false;
    t = ((c.x - a.x) * sz - (c.z - a.z) * sx) / den;
    u = ((c.x - a.x) * rz - (c.z - a.z) * rx) / den;
    return t > 0 && t < 1 && u > 0 && u < 1;
}

Point Lerp(Point a, Point b, float t) {
    return {a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t};
}

// The shares of a-b that lie inside the area grown by `grow`, clipped in the area's own frame.
bool Clip(const KeepOut& k, Point a, Point b, float grow, float& t0, float& t1) {
    const float yaw = k.yaw * kDeg2Rad, s = std::sin(yaw), c = std::cos(yaw);
    auto local = [&](Point p, float& along, float& across) {
        const float dx = p.x - k.x, dz = p.z - k.z;
        along = dx * s + dz * c;
        across = dx * c - dz * s;
    };
    float a0, c0, a1, c1;
    local(a, a0, c0);
    local(b, a1, c1);
    t0 = 0;
    t1 = 1;
    const float halfL = k.length / 2 + grow, halfW = k.width / 2 + grow;
    // Narrows t0..t1 to the part of the line within half of the middle on one axis. Going from -20
    // to 20 with half 5 gives lo = 15/40 = 0.375 and hi = 25/40 = 0.625. A line running parallel
    // to the slab has no edge to meet, so it is wholly in or wholly out, and one that only touches
    // a corner fails t0 < t1.
    auto slab = [&](float p0, float p1, float half) {
        const float d = p1 - p0;
        if (std::fabs(d) < 1e-9f) return std::fabs(p0) <= half;
        float lo = (-half - p0) / d, hi = (half - p0) / d;
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
        return t0 < t1;
    };
    // The second axis narrows what the first one left, so t0 and t1 mean something only when both
    // succeed.
    return slab(a0, a1, halfL) && slab(c0, c1, halfW);
}

}  // namespace

float DistanceToSegment(Point p, Point a, Point b) {
    float t = 0, off = 0;
    Project(a, b, p, t, off);
    return off;
}

bool KeepOut::Contains(Point p, float margin) const {
    // This local yaw is in radians and hides the member, which is in degrees. The heading is (sin
    // yaw, cos yaw) because yaw turns clockwise from +z.
    const float yaw = this->yaw * kDeg2Rad;
    const float dx = p.x - x, dz = p.z - z;
    const float along = dx * std::sin(yaw) + dz * std::cos(yaw);
    const float across = dx * std::cos(yaw) - dz * std::sin(yaw);
    return std::fabs(across) <= width / 2 + margin && std::fabs(along) <= length / 2 + margin;
}

// Gives the nearest node within radius, the limit included, or appends a new one at p. A reused
// node stays where it was first put, so the order of calls decides where a junction sits.
// Appending can move the storage of nodes_, so hold indices across a call, not references.
int LaneGraph::NodeAt(Point p, float radius) {
    int best = -1;
    float bestD = radius;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const float d = Dist(nodes_[i].at, p);
        if (d <= bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    if (best >= 0) return best;
    nodes_.push_back({p, {}, {}});
    return static_cast<int>(nodes_.size()) - 1;
}

LaneGraph LaneGraph::FromRoads(const std::vector<RoadPiece>& roads) {
    LaneGraph g;
    g.roads_ = roads;
    const size_t n = roads.size();
    std::vector<std::vector<Cut>> cuts(n);
    // Ends first, so that a junction where several pieces end is one node.
    for (size_t i = 0; i < n; ++i) {
        // An end joins a node up to half its own road's width away: 5 m for a road 10 m wide.
        const float r = roads[i].width / 2;
        cuts[i].push_back({0, g.NodeAt(roads[i].from, r)});
        cuts[i].push_back({1, g.NodeAt(roads[i].to, r)});
    }
    for (size_t j = 0; j < n; ++j) {
        for (int e = 0; e < 2; ++e) {
            const Point end = e == 0 ? roads[j].from : roads[j].to;
            // Cuts 0 and 1 of a road are still its from and to ends here, because they were pushed
            // first and nothing is sorted before Rebuild.
            const int endNode = cuts[j][static_cast<size_t>(e)].node;
            for (size_t i = 0; i < n; ++i) {
                if (i == j) continue;
                const RoadPiece& r = roads[i];
                const float len = Dist(r.from, r.to);
                float t, off;
                Project(r.from, r.to, end, t, off);
                // An end that touches the other road's surface joins it.
                if (off > (r.width + roads[j].width) / 2) continue;
                // Drops ends that project before the start, past the finish or within a metre of
                // either, where the other road has its own end node already. A negative t falls to
                // the first test and a t above 1 to the second.
                if (t * len < kSamePlace || (1 - t) * len < kSamePlace) continue;
                const Point on = Lerp(r.from, r.to, t);
                const int node = g.NodeAt(on, kSamePlace);
                cuts[i].push_back({t, node});
                // An end beside the road rather than on its line gets a short link to it.
                if (node != endNode) {
                    RoadPiece link = roads[j];
                    link.from = g.nodes_[static_cast<size_t>(endNode)].at;
                    link.to = on;
                    // Every link adds one road and one cut list together, which keeps the two
                    // vectors in step by index. The loops go on reading the caller's roads, so
                    // growing g.roads_ leaves r valid and links are not cut in turn. An end 4 m
                    // beside the line gets a link 4 m long, with the width, speed and priority of
                    // the road it ends.
                    g.roads_.push_back(link);
                    cuts.push_back({{0, endNode}, {1, node}});
                }
            }
        }
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            float t, u;
            if (!Cross(roads[i].from, roads[i].to, roads[j].from, roads[j].to, t, u)) continue;
            // Both roads get the same node, which is what makes the crossing a junction. The 1 m
            // radius lets a crossing reuse a node that the passes over the ends put there.
            const int node = g.NodeAt(Lerp(roads[i].from, roads[i].to, t), kSamePlace);
            cuts[i].push_back({t, node});
            cuts[j].push_back({u, node});
        }
    // Sized only now, when the links have been added, since Rebuild reads shut_ for every road.
    g.shut_.assign(g.roads_.size(), {});
    g.Rebuild(cuts);
    g.cuts_ = std::move(cuts);
    return g;
}

// Makes all lanes anew from the cuts, so shifts and narrow places set on the old lanes are gone.
// Nodes keep their index and position and lose only their lane lists. It needs cuts and shut_ to
// have an entry for each road.
void LaneGraph::Rebuild(std::vector<std::vector<Cut>>& cuts) {
    lanes_.clear();
    for (auto& node : nodes_) {
        node.in.clear();
        node.out.clear();
    }
    for (size_t i = 0; i < roads_.size(); ++i) {
        auto& list = cuts[i];
        std::sort(list.begin(), list.end(), [](const Cut& a, const Cut& b) {
            return a.t < b.t || (a.t == b.t && a.node < b.node);
        });
        const RoadPiece& r = roads_[i];
        // A quarter of the width puts the line in the middle of its half of the road, 2.5 m from
        // the centre of a 10 m one.
        const float side = r.width / 4;
        for (size_t k = 0; k + 1 < list.size(); ++k) {
            const int na = list[k].node, nb = list[k + 1].node;
            // Several passes may cut a road at the same place, which leaves neighbours with the
            // same node and no stretch between them.
            if (na == nb) continue;
            const Point pa = nodes_[static_cast<size_t>(na)].at;
            const Point pb = nodes_[static_cast<size_t>(nb)].at;
            const float len = Dist(pa, pb);
            if (len < 1e-3f) continue;
            // One point in the middle can speak for the whole stretch because Close cuts the road
            // at the area's edges. Cuts at 0, 0.4, 0.6 and 1 are tested at 0.2, 0.5 and 0.8, and
            // only the middle one is shut. The margin is 0 since the stored rectangles are already
            // grown.
            const float mid = (list[k].t + list[k + 1].t) / 2;
            bool open = true;
            const Point on = Lerp(r.from, r.to, mid);
            for (const KeepOut& area : shut_[i])
                if (area.Contains(on, 0)) open = false;
            const int first = static_cast<int>(lanes_.size());
            for (int dir = 0; dir < 2; ++dir) {
                Lane lane;
                lane.from = dir == 0 ? na : nb;
                lane.to = dir == 0 ? nb : na;
                const Point a = dir == 0 ? pa : pb, b = dir == 0 ? pb : pa;
                const float hx = (b.x - a.x) / len, hz = (b.z - a.z) / len;
                // Traffic keeps right: the right of heading (hx, hz) is (hz, -hx).
                lane.a = {a.x + hz * side, a.z - hx * side};
                lane.b = {b.x + hz * side, b.z - hx * side};
                lane.length = len;
                lane.speed = std::max(1.0f, r.speedKmh / 3.6f);
                lane.width = r.width;
                lane.road = static_cast<int>(i);
                // The pair is pushed one after the other, so with first = 6 lane 6 names 7 and
                // lane 7 names 6.
                lane.reverse = first + (1 - dir);
                lane.open = open;
                lane.priority = r.priority;
                // The lane is not in lanes_ yet, so the size is the index it is about to get.
                // Pushing it before these two calls would put both lists one off.
                nodes_[static_cast<size_t>(lane.from)].out.push_back(
                    static_cast<int>(lanes_.size()));
                nodes_[static_cast<size_t>(lane.to)].in.push_back(static_cast<int>(lanes_.size()));
                lanes_.push_back(lane);
            }
        }
    }
}

// Closures add up: each call appends to shut_ and cuts_, and nothing here opens a stretch again.
void LaneGraph::Close(const std::vector<KeepOut>& areas, float margin) {
    for (size_t i = 0; i < roads_.size(); ++i) {
        const RoadPiece& r = roads_[i];
        const float len = Dist(r.from, r.to);
        for (const KeepOut& k : areas) {
            float t0, t1;
            // The whole carriageway keeps its distance, not only the centre line.
            const float grow = margin + r.width / 2;
            if (!Clip(k, r.from, r.to, grow, t0, t1)) continue;
            // Stores the same grown rectangle that Clip used, so Rebuild's test agrees with the
            // cuts. The sizes are full ones, hence twice grow: a margin of 2 m on a 10 m road
            // grows each side by 7 m and the width by 14 m.
            KeepOut shut = k;
            shut.width += 2 * grow;
            shut.length += 2 * grow;
            shut_[i].push_back(shut);
            for (float t : {t0, t1}) {
                // An edge this near the road's end makes no cut. That includes t0 = 0 or t1 = 1,
                // where the road starts or ends inside the area.
                if (t * len < kSamePlace || (1 - t) * len < kSamePlace) continue;
                cuts_[i].push_back({t, NodeAt(Lerp(r.from, r.to, t), kSamePlace)});
            }
        }
    }
    Rebuild(cuts_);
}

int LaneGraph::KeepClearOf(const std::vector<KeepOut>& solids, float room, float maxShift) {
    // A vehicle's nose and tail reach past its lane's ends into the turn.
    constexpr float kReach = 4.0f;
    int moved = 0;
    for (size_t i = 0; i < lanes_.size(); ++i) {
        Lane& l = lanes_[i];
        const Point h = Heading(static_cast<int>(i));
        // The lane's own frame: s along it from its start, d across it, positive right.
        auto frame = [&](Point p) {
            const float dx = p.x - l.a.x, dz = p.z - l.a.z;
            // The result carries s in x and d in z, and every point in poly below is read that
            // way.
            return Point{dx * h.x + dz * h.z, dx * h.z - dz * h.x};
        };
        float left = 0, right = 0;  // the moves each side asks for, metres
        struct Reach {
            float s0, s1, edge;
        };
        Reach rightmost[8];  // the solids on the right, for what the move leaves
        int reaches = 0;
        for (const KeepOut& k : solids) {
            const float yaw = k.yaw * kDeg2Rad;
            const Point along{std::sin(yaw) * k.length / 2, std::cos(yaw) * k.length / 2};
            const Point across{std::cos(yaw) * k.width / 2, -std::sin(yaw) * k.width / 2};
            std::vector<Point> poly;
            for (float u : {-1.0f, 1.0f})
                for (float w : {-1.0f, 1.0f}) {
                    // Flipping w on the second pair gives the corners (-1,-1), (-1,1), (1,1),
                    // (1,-1) in order. The clipping walks neighbouring corners as edges and would
                    // cut along the diagonals otherwise.
                    const float sw = u < 0 ? w : -w;  // round the rectangle, not across it
                    poly.push_back(frame(
                        {k.x + along.x * u + across.x * sw, k.z + along.z * u + across.z * sw}));
                }
            // Only the part beside the lane counts: clip the box to the lane's length.
            auto clip = [](const std::vector<Point>& in, float at, float sign) {
                // Keeps the side of the line s = at that sign points to, adding a point where an
                // edge crosses it. The divisor fp - fq cannot be zero there, as just one of the
                // two is negative.
                std::vector<Point> out;
                for (size_t a = 0; a < in.size(); ++a) {
                    const Point p = in[a], q = in[(a + 1) % in.size()];
                    const float fp = (p.x - at) * sign, fq = (q.x - at) * sign;
                    if (fp >= 0) out.push_back(p);
                    if ((fp >= 0) != (fq >= 0)) {
                        const float t = fp / (fp - fq);
                        out.push_back({p.x + (q.x - p.x) * t, p.z + (q.z - p.z) * t});
                    }
                }
                return out;
            };
            poly = clip(clip(poly, -kReach, 1), l.length + kReach, -1);
            if (poly.empty()) continue;
            float dMin = poly[0].z, dMax = poly[0].z, s0 = poly[0].x, s1 = poly[0].x;
            for (const Point& p : poly) {
                dMin = std::min(dMin, p.z);
                dMax = std::max(dMax, p.z);
                s0 = std::min(s0, p.x);
                s1 = std::max(s1, p.x);
            }
            if (dMax <= -room || dMin >= room) continue;
            // Away from the side most of it stands on.
            if (dMin + dMax > 0) {
                // Measured from the near edge to the lane's line: with room 2 and an edge at -0.5
                // the move asked for is 2.5 m. Only the largest demand of each side counts, since
                // it covers the smaller ones.
                right = std::max(right, room - dMin);
                if (reaches < static_cast<int>(std::size(rightmost)))
                    rightmost[reaches++] = {s0, s1, dMin};
            } else {
                left = std::max(left, dMax + room);
            }
        }
        // Positive moves the line to its right, negative to its left. Demands from both sides work
        // against each other, and maxShift caps what remains.
        const float shift = std::clamp(left - right, -maxShift, maxShift);
        if (shift == 0) continue;
        l.a = {l.a.x + h.z * shift, l.a.z - h.x * shift};
        l.b = {l.b.x + h.z * shift, l.b.z - h.x * shift};
        l.moved = shift;
        ++moved;
        for (int r = 0; r < reaches; ++r) {
            const Reach& at = rightmost[r];
            // Moving the line left puts the solid further to the right of it. An edge at -0.5 with
            // a shift of -1.5 ends at 1.0, which is still under a room of 2, so it becomes a
            // narrow place.
            const float edge = at.edge - shift;
            if (edge >= room) continue;
            if (!l.narrow()) {
                l.narrowFrom = at.s0;
                l.narrowTo = at.s1;
                l.narrowEdge = edge;
            } else {
                // A lane holds one narrow place, so further solids stretch it to cover them all,
                // with the edge that reaches in furthest. It may begin up to 4 m before the lane
                // or end as far past it, because of kReach.
                l.narrowFrom = std::min(l.narrowFrom, at.s0);
                l.narrowTo = std::max(l.narrowTo, at.s1);
                l.narrowEdge = std::min(l.narrowEdge, edge);
            }
        }
    }
    return moved;
}

// Searches from node 0 along outgoing lanes. Reaching every node from there is enough, because
// Rebuild gives each stretch a lane both ways and so every path can be driven back.
bool LaneGraph::Connected() const {
    if (nodes_.empty()) return true;
    std::vector<char> seen(nodes_.size(), 0);
    std::vector<int> todo{0};
    seen[0] = 1;
    while (!todo.empty()) {
        const int n = todo.back();
        todo.pop_back();
        for (int l : nodes_[static_cast<size_t>(n)].out) {
            const int m = lanes_[static_cast<size_t>(l)].to;
            if (!seen[static_cast<size_t>(m)]) {
                seen[static_cast<size_t>(m)] = 1;
                todo.push_back(m);
            }
        }
    }
    return std::all_of(seen.begin(), seen.end(), [](char s) { return s != 0; });
}

Point LaneGraph::At(int lane, float s, float side) const {
    const Lane& l = lanes_[static_cast<size_t>(lane)];
    // The share is not clamped, so an s below 0 or beyond the length gives a point on the line
    // carried on past the lane's end.
    const float t = l.length > 0 ? s / l.length : 0;
    const Point h = Heading(lane);
    const Point p = Lerp(l.a, l.b, t);
    return {p.x + h.z * side, p.z - h.x * side};
}

Point LaneGraph::Heading(int lane) const {
    const Lane& l = lanes_[static_cast<size_t>(lane)];
    // The floor keeps the division defined when both ends coincide, and the heading is then zero
    // rather than a unit vector.
    const float len = std::max(1e-6f, Dist(l.a, l.b));
    return {(l.b.x - l.a.x) / len, (l.b.z - l.a.z) / len};
}

std::vector<int> LaneGraph::Entries() const {
    std::vector<int> out;
    for (size_t i = 0; i < lanes_.size(); ++i) {
        const Lane& l = lanes_[i];
        if (!l.open) continue;
        bool fed = false;
        // The lane's own reverse does not count as feeding it, or no dead end would ever be found.
        // Closed lanes do not count either, so a lane leading out of a shut zone is an entry when
        // no other open lane reaches its start.
        for (int in : nodes_[static_cast<size_t>(l.from)].in)
            if (in != l.reverse && lanes_[static_cast<size_t>(in)].open) fed = true;
        if (!fed) out.push_back(static_cast<int>(i));
    }
    return out;
}

float LaneGraph::OpenLength() const {
    float total = 0;
    for (const Lane& l : lanes_)
        if (l.open) total += l.length;
    return total;
}

bool LaneGraph::AddSignal(Point at, float cycle) {
    int best = -1;
    float bestD = 12.0f;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const float d = Dist(nodes_[i].at, at);
        // Each stretch brings one lane in, so three means at least three stretches meet. A bend,
        // or a cut made by Close in the middle of a road, has two and cannot take lights.
        if (nodes_[i].in.size() >= 3 && d <= bestD) {
            best = static_cast<int>(i);
            bestD = d;
        }
    }
    // Written as a negation so that a cycle that is not a number is refused too. Green takes 2 s
    // off each half, so anything above 8 leaves each turn more than 2 s of green.
    if (best < 0 || !(cycle > 8)) return false;
    for (Signal& s : signals_)
        if (s.node == best) {
            s.cycle = cycle;
            return true;
        }
    signals_.push_back({best, cycle});
    return true;
}

bool LaneGraph::HasSignal(int node) const {
    for (const Signal& s : signals_)
        if (s.node == node) return true;
    return false;
}

int LaneGraph::SignalTurn(int lane) const {
    const Lane& l = lanes_[static_cast<size_t>(lane)];
    if (!HasSignal(l.to)) return -1;
    // The first road into the junction and the one facing it go together; the roads across
    // them take the other turn.
    const int first = nodes_[static_cast<size_t>(l.to)].in.front();
    const Point a = Heading(first), b = Heading(lane);
    // The absolute value puts opposite headings in one turn, and 0.7071 is the cosine of 45
    // degrees. If the first lane heads (1,0), one heading (-1,0) gets turn 0 and one heading (0,1)
    // gets turn 1.
    const float along = std::fabs(a.x * b.x + a.z * b.z);
    return along >= 0.7071f ? 0 : 1;
}

bool LaneGraph::Green(int lane, double time) const {
    const int turn = SignalTurn(lane);
    if (turn < 0) return true;
    const int node = lanes_[static_cast<size_t>(lane)].to;
    float cycle = 20;
    for (const Signal& s : signals_)
        if (s.node == node) cycle = s.cycle;
    const double half = cycle / 2.0;
    const double phase = std::fmod(std::max(0.0, time), static_cast<double>(cycle));
    // With a cycle of 20, turn 0 is green from 0 to 8 s and turn 1 from 10 to 18 s. During the
    // first half, into is negative for turn 1, which reads as red.
    const double into = phase - (turn == 0 ? 0.0 : half);
    return into >= 0 && into < half - 2.0;
}

}  // namespace kits::traffic
