#include "content/scenes/gameplay/world/RoadRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

namespace {

using engine::Vec3;

struct Segment {
    Vec3 a, b;
    float width = 10;
    float Length() const { return (b - a).Length(); }
    // Where along the centre line (0 at a, 1 at b) a point is nearest.
    float T(Vec3 p) const {
        const Vec3 d = b - a;
        const float len2 = d.SqrLength();
        return len2 > 0 ? std::clamp(Vec3::Dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    }
    Vec3 At(float t) const { return a + (b - a) * t; }
};

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

Segment SegmentOf(const Area& r) {
    const float yaw = r.yaw * engine::kDeg2Rad;
    const Vec3 along{std::sin(yaw), 0, std::cos(yaw)};
    const Vec3 c{r.x, 0, r.z};
    return {c - along * (r.length / 2), c + along * (r.length / 2), r.width};
}

struct Graph {
    std::vector<Vec3> nodes;
    std::vector<std::vector<std::pair<float, int>>> onSegment;  // (t, node) per segment
    std::vector<std::vector<std::pair<int, float>>> edges;      // (node, cost) per node

    int Add(Vec3 p) {
        nodes.push_back(p);
        edges.emplace_back();
        return static_cast<int>(nodes.size()) - 1;
    }
    void Link(int i, int j) {
        const float cost = (nodes[static_cast<size_t>(i)] - nodes[static_cast<size_t>(j)]).Length();
        edges[static_cast<size_t>(i)].push_back({j, cost});
        edges[static_cast<size_t>(j)].push_back({i, cost});
    }
};

// Where two centre lines cross, as t along each; false when they do not.
bool Cross(const Segment& s, const Segment& o, float& ts, float& to) {
    const Vec3 r = s.b - s.a, q = o.b - o.a;
    const float den = r.x * q.z - r.z * q.x;
    if (std::fabs(den) < 1e-6f) return false;
    const Vec3 w = o.a - s.a;
    ts = (w.x * q.z - w.z * q.x) / den;
    to = (w.x * r.z - w.z * r.x) / den;
    return ts >= 0 && ts <= 1 && to >= 0 && to <= 1;
}

Graph Build(const std::vector<Segment>& segs) {
    Graph g;
    g.onSegment.resize(segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
        g.onSegment[i].push_back({0.0f, g.Add(segs[i].a)});
        g.onSegment[i].push_back({1.0f, g.Add(segs[i].b)});
    }
    for (size_t i = 0; i < segs.size(); ++i)
        for (size_t j = i + 1; j < segs.size(); ++j) {
            float ti = 0, tj = 0;
            if (Cross(segs[i], segs[j], ti, tj)) {
                const int n = g.Add(segs[i].At(ti));
                g.onSegment[i].push_back({ti, n});
                g.onSegment[j].push_back({tj, n});
            }
        }
    // An end of one road that stands on another joins it there (a road starting at the side or
    // the end of another).
    for (size_t i = 0; i < segs.size(); ++i)
        for (int end = 0; end < 2; ++end) {
            const int from = g.onSegment[i][static_cast<size_t>(end)].second;
            const Vec3 p = g.nodes[static_cast<size_t>(from)];
            for (size_t j = 0; j < segs.size(); ++j) {
                if (j == i) continue;
                const float t = segs[j].T(p);
                const Vec3 q = segs[j].At(t);
                if ((q - p).Length() > (segs[i].width + segs[j].width) / 2) continue;
                const int n = g.Add(q);
                g.onSegment[j].push_back({t, n});
                g.Link(from, n);
            }
        }
    for (auto& list : g.onSegment) {
        std::sort(list.begin(), list.end());
        for (size_t k = 1; k < list.size(); ++k) g.Link(list[k - 1].second, list[k].second);
    }
    return g;
}

// A point joined to the nearest road: a node at its foot, linked to that road's nodes.
int Attach(Graph& g, const std::vector<Segment>& segs, Vec3 p) {
    size_t best = 0;
    float bestD = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < segs.size(); ++i) {
        const float d = (segs[i].At(segs[i].T(p)) - p).Length();
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    const float t = segs[best].T(p);
    const int n = g.Add(segs[best].At(t));
    // Linking to the nearest node each way along the road is enough: the others follow on.
    int below = -1, above = -1;
    for (const auto& [nt, id] : g.onSegment[best]) {
        if (nt <= t) below = id;
        if (nt >= t && above < 0) above = id;
    }
    if (below >= 0) g.Link(n, below);
    if (above >= 0 && above != below) g.Link(n, above);
    g.onSegment[best].push_back({t, n});
    std::sort(g.onSegment[best].begin(), g.onSegment[best].end());
    return n;
}

}  // namespace

std::vector<Vec3> RouteAlongRoads(const std::vector<Area>& roads, Vec3 from, Vec3 to) {
    if (roads.empty()) return {};
    from = Flat(from);
    to = Flat(to);
    std::vector<Segment> segs;
    for (const Area& r : roads) segs.push_back(SegmentOf(r));
    Graph g = Build(segs);
    const int start = Attach(g, segs, from);
    const int goal = Attach(g, segs, to);
    // A direct link between the two feet when they share a road is found by the search too.
    const size_t n = g.nodes.size();
    std::vector<float> dist(n, std::numeric_limits<float>::infinity());
    std::vector<int> prev(n, -1);
    std::vector<bool> done(n, false);
    dist[static_cast<size_t>(start)] = 0;
    for (size_t round = 0; round < n; ++round) {
        int u = -1;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && (u < 0 || dist[i] < dist[static_cast<size_t>(u)]))
                u = static_cast<int>(i);
        if (u < 0 || !std::isfinite(dist[static_cast<size_t>(u)])) break;
        done[static_cast<size_t>(u)] = true;
        if (u == goal) break;
        for (const auto& [v, cost] : g.edges[static_cast<size_t>(u)]) {
            const float d = dist[static_cast<size_t>(u)] + cost;
            if (d < dist[static_cast<size_t>(v)]) {
                dist[static_cast<size_t>(v)] = d;
                prev[static_cast<size_t>(v)] = u;
            }
        }
    }
    if (!std::isfinite(dist[static_cast<size_t>(goal)])) return {};
    std::vector<Vec3> path;
    for (int at = goal; at >= 0; at = prev[static_cast<size_t>(at)])
        path.push_back(g.nodes[static_cast<size_t>(at)]);
    std::reverse(path.begin(), path.end());
    // Straight runs need no corner between them, and points at either end are where one
    // already is.
    constexpr float kNear = 4.0f;
    std::vector<Vec3> out;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 p = path[i];
        if ((p - from).Length() < kNear || (p - to).Length() < kNear) continue;
        if (!out.empty() && (p - out.back()).Length() < 1.0f) continue;
        if (i > 0 && i + 1 < path.size()) {
            const Vec3 a = (p - path[i - 1]).Normalized(), b = (path[i + 1] - p).Normalized();
            if (Vec3::Dot(a, b) > 0.999f) continue;
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace content
