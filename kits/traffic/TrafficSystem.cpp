#include "kits/traffic/TrafficSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "kits/traffic/TrafficDriver.h"
#include "kits/vehicle/RoadSense.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace kits::traffic {

namespace {

constexpr float kSpacing = 16.0f;        // m between vehicles placed on the roads
constexpr float kEntryClear = 14.0f;     // m an entry must be free before a vehicle starts there
constexpr float kRigClear = 40.0f;       // m from the rig: nobody appears or vanishes nearer
constexpr float kTruckInside = 1.0f;     // m from the lane's line towards the road's middle
constexpr float kJunctionReach = 14.0f;  // m before a junction where a vehicle asks its turn
constexpr float kNarrowAhead = 14.0f;    // m before a lane's narrow place the rig moves over
constexpr float kTruckHalfWidth = 1.3f;  // m: the widest rig's
constexpr float kTruckTail = 12.0f;      // m of a rig behind its cab: all of it passes
constexpr float kRigNarrowRoom = 0.6f;   // m kept from what reaches into the lane
// Where traffic drives in full: in the camera's picture and beyond its edge by half the longest
// vehicle (a truck's 4 m) and what it covers in a step, so nobody sees one leave or join the
// rails; and round the rig, so that whatever could touch it has its body in the step even where
// the picture does not follow the rig. (On rails a driver still stops for the rig in its lane.)
constexpr float kRigReach = 30.0f;
constexpr float kViewMargin = 6.0f;
constexpr float kNarrowPlaceClear = 16.0f;   // m before a narrow place nothing is set down
constexpr float kPassWaitingReach = 10.0f;   // m ahead a vehicle standing aside still counts
constexpr float kRailsHysteresis = 10.0f;    // m further out before a vehicle goes on rails
constexpr float kDefaultViewMetres = 60.0f;  // ground seen top to bottom through a default lens
constexpr int kCameraSearchEvery = 60;       // steps

engine::Vec3 FlatDir(engine::Vec3 v) {
    v.y = 0;
    return v.Normalized();
}

engine::Vec3 ToWorld(Point p) {
    return {p.x, 0, p.z};
}

bool IsJunction(const LaneNode& n) {
    return n.out.size() > 2;
}

// The gap along `heading` from `front` to box `o`, if `o` lies in the corridor.
float GapTo(const Obstacle& o, engine::Vec3 front, engine::Vec3 heading, float halfWidth,
            float range) {
    const engine::Vec3 right{heading.z, 0, -heading.x};
    const engine::Vec3 oRight{o.forward.z, 0, -o.forward.x};
    const engine::Vec3 d = o.centre - front;
    const float along = engine::Vec3::Dot(d, heading);
    const float lateral = engine::Vec3::Dot(d, right);
    const float extLat = o.halfWidth * std::fabs(engine::Vec3::Dot(oRight, right)) +
                         o.halfLength * std::fabs(engine::Vec3::Dot(o.forward, right));
    const float extAlong = o.halfWidth * std::fabs(engine::Vec3::Dot(oRight, heading)) +
                           o.halfLength * std::fabs(engine::Vec3::Dot(o.forward, heading));
    if (std::fabs(lateral) >= extLat + halfWidth) return range;
    if (along + extAlong <= 0 || along - extAlong >= range) return range;
    return std::max(0.0f, along - extAlong);
}

// The footprint of a body's first solid box, in its own frame: found when the rig changes, so a
// step only moves it.
Obstacle FootprintOf(engine::GameObject& o) {
    Obstacle b;
    b.halfWidth = 1.25f;
    b.halfLength = 3.5f;
    for (auto* box : o.GetComponents<engine::BoxCollider>()) {
        if (box->isTrigger) continue;
        const engine::Vec3 s = o.transform().lossyScale();
        b.halfWidth = std::fabs(box->size.x * s.x) / 2;
        b.halfLength = std::fabs(box->size.z * s.z) / 2;
        b.centre = {0, 0, box->center.z * s.z};
        break;
    }
    return b;
}

Obstacle Moved(const Obstacle& footprint, engine::GameObject& o, float speed) {
    Obstacle b = footprint;
    const auto& t = o.transform();
    b.forward = FlatDir(t.forward());
    b.centre = t.position() + b.forward * footprint.centre.z;
    b.centre.y = 0;
    b.speed = speed;
    return b;
}

}  // namespace

void TrafficSystem::Start() {
    auto& rt = runtime();
    if (!graph || !makeVehicle || graph->empty()) return;
    entries_ = graph->Entries();
    // One draw from the run's source seeds the traffic's own: whatever else draws during the
    // mission (and how often) does not change where the traffic goes.
    random_.Seed(static_cast<uint32_t>(rt.random().Range(0, INT_MAX)));
    const int most =
        std::min(maxVehicles, static_cast<int>(graph->OpenLength() / metresPerVehicle));
    drivers_.reserve(static_cast<size_t>(std::max(0, most)));
    for (int i = 0; i < most; ++i) {
        engine::GameObject* o = makeVehicle(rt, &transform(), i);
        auto* d = o ? o->GetComponent<TrafficDriver>() : nullptr;
        if (!d) continue;
        d->system_ = this;
        d->index_ = static_cast<int>(drivers_.size());
        drivers_.emplace_back(d);
        o->SetActive(false);
    }
    poses_.assign(drivers_.size(), {});
    live_.assign(drivers_.size(), nullptr);
    claimed_.clear();
    claimed_.reserve(graph->nodes().size());
    occupied_.clear();
    occupied_.reserve(drivers_.size());
    byLane_.assign(graph->lanes().size(), {});
    for (auto& list : byLane_) list.reserve(drivers_.size());
    claim_.assign(graph->nodes().size(), -1);
    rigBodies_.reserve(4);
    for (auto& ref : drivers_)
        if (auto* d = ref.get()) d->lane_ = -1;
    Apply();
    auto& sense = rt.State<RoadSense>();
    sense.owner = this;
    sense.clearAhead = [this](engine::Vec3 front, engine::Vec3 heading, float halfWidth,
                              float range) { return ClearAhead(front, heading, halfWidth, range); };
    sense.laneAhead = [this](engine::Vec3 at, engine::Vec3 heading, float ahead, engine::Vec3& aim,
                             engine::Vec3& laneHeading) {
        return LaneAhead(at, heading, ahead, aim, laneHeading);
    };
    if (followSetting) {
        densityListener_ = TrafficDensity::OnChanged(rt).AddListener([this] { Apply(); });
        listening_ = true;
    }
}

void TrafficSystem::OnDestroy() {
    auto& rt = runtime();
    auto& sense = rt.State<RoadSense>();
    if (sense.owner == this) {
        sense.clearAhead = nullptr;
        sense.laneAhead = nullptr;
        sense.owner = nullptr;
    }
    if (listening_) TrafficDensity::OnChanged(rt).RemoveListener(densityListener_);
    listening_ = false;
}

int TrafficSystem::wanted() {
    const Density d = followSetting ? TrafficDensity::Effective(runtime()) : density;
    const int all = static_cast<int>(drivers_.size());
    if (d == Density::Off) return 0;
    if (d == Density::Light) return (all + 2) / 3;
    return all;
}

int TrafficSystem::activeCount() const {
    int n = 0;
    for (const auto& ref : drivers_)
        if (auto* d = ref.get(); d && d->gameObject().activeSelf()) ++n;
    return n;
}

void TrafficSystem::SetDensity(Density d) {
    followSetting = false;
    density = d;
    Apply();
}

void TrafficSystem::Apply() {
    const int want = wanted();
    // The first placement may use any open lane; later ones start at the entries, out of sight.
    const bool first = activeCount() == 0;
    for (int i = 0; i < static_cast<int>(drivers_.size()); ++i) {
        auto* d = drivers_[static_cast<size_t>(i)].get();
        if (!d) continue;
        auto& o = d->gameObject();
        if (i < want && !o.activeSelf()) {
            o.SetActive(true);
            d->lane_ = -1;
            if (!Place(*d, first)) Recycle(*d);
        } else if (i >= want && o.activeSelf()) {
            o.SetActive(false);
            d->lane_ = -1;
        }
    }
}

bool TrafficSystem::SpotClear(engine::Vec3 p, float metres, const TrafficDriver* self) const {
    for (const auto& ref : drivers_) {
        const auto* d = ref.get();
        if (!d || d == self || d->lane_ < 0 || !d->gameObject().activeSelf()) continue;
        const engine::Vec3 q = poses_[static_cast<size_t>(d->index_)].at;
        const float dx = q.x - p.x, dz = q.z - p.z;
        if (dx * dx + dz * dz < metres * metres) return false;
    }
    return true;
}

bool TrafficSystem::PlayerNear(engine::Vec3 p, float metres) const {
    for (int i = 0; i < rigParts_; ++i)
        if (std::hypot(rig_[i].centre.x - p.x, rig_[i].centre.z - p.z) < metres) return true;
    return false;
}

bool TrafficSystem::IsRig(const engine::Rigidbody* body) const {
    if (!body) return false;
    for (const auto& ref : rigBodies_)
        if (ref.get() == body) return true;
    return false;
}

bool TrafficSystem::Place(TrafficDriver& d, bool anywhere) {
    const LaneGraph& g = *graph;
    auto& random = random_;
    const float total = g.OpenLength();
    for (int attempt = 0; attempt < 24; ++attempt) {
        int lane = -1;
        float s = 0;
        if (anywhere && total > 0) {
            float at = random.Range(0.0f, total);
            for (size_t i = 0; i < g.lanes().size(); ++i) {
                const Lane& l = g.lanes()[i];
                if (!l.open) continue;
                if (at <= l.length) {
                    lane = static_cast<int>(i);
                    s = std::min(at, l.length - 1.0f);
                    break;
                }
                at -= l.length;
            }
        } else if (!entries_.empty()) {
            lane =
                entries_[static_cast<size_t>(random.Range(0, static_cast<int>(entries_.size())))];
            s = 0;
        }
        if (lane < 0) return false;
        // Not in a narrow place or where it would have to move over for one: set down there
        // rolling, a vehicle meets the solid before it can move over.
        if (const Lane& l = g.lanes()[static_cast<size_t>(lane)];
            l.narrow() && s + d.halfLength > l.narrowFrom - kNarrowPlaceClear &&
            s - d.halfLength < l.narrowTo + 2)
            continue;
        const Point p = g.At(lane, s);
        const engine::Vec3 at = ToWorld(p);
        const float fromStart = std::hypot(at.x - playerStart.x, at.z - playerStart.z);
        if (!SpotClear(at, anywhere ? kSpacing : kEntryClear, &d)) continue;
        if (anywhere ? fromStart < startClearance : PlayerNear(at, kRigClear)) continue;
        const Point h = g.Heading(lane);
        auto& t = d.transform();
        t.set_position({at.x, t.position().y, at.z});
        t.set_rotation(engine::Quat::Euler(0, std::atan2(h.x, h.z) * engine::kRad2Deg, 0));
        SetPose(d, {at.x, 0, at.z}, {h.x, 0, h.z});
        d.PlaceOn(lane, s, ChooseNext(lane));
        if (auto* v = d.gameObject().GetComponent<VehicleController>()) {
            v->StopAtOnce();
            v->SetSpeed(g.lanes()[static_cast<size_t>(lane)].speed * 0.6f);
            d.railSpeed_ = v->speed();
        }
        return true;
    }
    return false;
}

void TrafficSystem::Recycle(TrafficDriver& d) {
    if (Place(d, false)) return;
    // No entry is free: the vehicle waits off the roads and tries again before long.
    d.lane_ = -1;
    auto& t = d.transform();
    const engine::Vec3 away{-10000.0f - 20.0f * static_cast<float>(d.index_), 0, -10000.0f};
    t.set_position({away.x, t.position().y, away.z});
    SetPose(d, away, FlatDir(t.forward()));
    if (auto* v = d.gameObject().GetComponent<VehicleController>()) v->StopAtOnce();
    d.railSpeed_ = 0;
}

int TrafficSystem::ChooseNext(int lane) {
    const LaneGraph& g = *graph;
    const Lane& l = g.lanes()[static_cast<size_t>(lane)];
    const LaneNode& n = g.nodes()[static_cast<size_t>(l.to)];
    int count = 0;
    for (int o : n.out)
        if (o != l.reverse && g.lanes()[static_cast<size_t>(o)].open) ++count;
    if (count == 0) return -1;
    int pick = random_.Range(0, count);
    for (int o : n.out)
        if (o != l.reverse && g.lanes()[static_cast<size_t>(o)].open && pick-- == 0) return o;
    return -1;
}

void TrafficSystem::FixedUpdate() {
    Refresh();
}

void TrafficSystem::UpdateSight() {
    auto& rt = runtime();
    if (!camera_ && --cameraSearchIn_ <= 0) {
        // A search makes a list: done when the scene gets a camera, not every step.
        cameraSearchIn_ = kCameraSearchEvery;
        if (engine::Camera* cam = engine::Camera::main()) {
            camera_ = cam;
            viewFocus_ = cam->gameObject().GetComponent<engine::ViewFocus>();
        }
    }
    auto* cam = camera_.get();
    if (!cam || !cam->isActiveAndEnabled()) {
        viewRadius_ = -1;
        return;
    }
    const auto* focus = viewFocus_.get();
    // As the picture is drawn: on the camera's aim where it leads, else on the rig.
    if (focus && focus->set)
        viewCentre_ = focus->point;
    else
        viewCentre_ = rigParts_ > 0 ? rig_[0].centre : cam->transform().position();
    viewCentre_.y = 0;
    float half = cam->orthographic ? cam->orthographicSize
                                   : kDefaultViewMetres / 2 * cam->fieldOfView / 60.0f;
    if (!std::isfinite(half) || half <= 0) half = kDefaultViewMetres / 2;
    const auto& screen = rt.screen();
    const float aspect = screen.width > 0 && screen.height > 0
                             ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 16.0f / 9.0f;
    // The picture looks straight down, north up: a rectangle on the ground.
    viewHalf_ = {half * aspect, 0, half};
    viewRadius_ = std::hypot(half, half * aspect);
}

bool TrafficSystem::RailTurn(const TrafficDriver& d) const {
    return (step_ + static_cast<uint32_t>(d.index_)) % kRailEvery == 0;
}

void TrafficSystem::SetPose(const TrafficDriver& d, engine::Vec3 at, engine::Vec3 forward) {
    if (d.index_ < 0 || static_cast<size_t>(d.index_) >= poses_.size()) return;
    poses_[static_cast<size_t>(d.index_)] = {{at.x, 0, at.z}, forward};
}

bool TrafficSystem::InSight(engine::Vec3 p, float margin) const {
    for (int i = 0; i < rigParts_; ++i) {
        const float dx = rig_[i].centre.x - p.x, dz = rig_[i].centre.z - p.z;
        const float r = kRigReach + margin;
        if (dx * dx + dz * dz < r * r) return true;
    }
    if (viewRadius_ < 0) return false;
    const float reach = kViewMargin + margin;
    return std::fabs(viewCentre_.x - p.x) < viewHalf_.x + reach &&
           std::fabs(viewCentre_.z - p.z) < viewHalf_.z + reach;
}

void TrafficSystem::Refresh() {
    if (!graph) return;
    const LaneGraph& g = *graph;
    // The player's rig: the driven truck and what is hitched to it, found again only when the
    // driven vehicle changes.
    VehicleController* driven = VehicleDashboard::DrivenVehicle();
    engine::GameObject* owner = driven ? &driven->gameObject() : nullptr;
    if (owner != rigOwner_.get()) {
        rigOwner_ = owner;
        rigBodies_.clear();
        if (owner) {
            if (auto* rb = owner->GetComponent<engine::Rigidbody>()) rigBodies_.emplace_back(rb);
            for (auto* joint : owner->GetComponentsInChildren<engine::HingeJoint>())
                if (auto* body = joint->gameObject().GetComponent<engine::Rigidbody>())
                    if (rigBodies_.size() < 2) rigBodies_.emplace_back(body);
        }
        for (size_t i = 0; i < rigBodies_.size(); ++i)
            if (auto* rb = rigBodies_[i].get()) rigFootprint_[i] = FootprintOf(rb->gameObject());
    }
    rigParts_ = 0;
    for (size_t i = 0; i < rigBodies_.size() && rigParts_ < 2; ++i)
        if (auto* rb = rigBodies_[i].get(); rb && rb->isActiveAndEnabled())
            rig_[rigParts_++] =
                Moved(rigFootprint_[i], rb->gameObject(), driven ? std::fabs(driven->speed()) : 0);

    // Full driving where it can be seen or met, rails everywhere else.
    UpdateSight();
    ++step_;
    // Only the lanes that hold vehicles are walked: a level has hundreds, traffic a few dozen.
    for (int lane : occupied_) byLane_[static_cast<size_t>(lane)].clear();
    occupied_.clear();
    for (size_t i = 0; i < drivers_.size(); ++i) {
        auto* d = drivers_[i].get();
        live_[i] = nullptr;
        if (!d || d->lane_ < 0 || !d->gameObject().activeInHierarchy()) continue;
        live_[i] = d;
        Pose& pose = poses_[i];
        if (!d->onRails_) {
            const auto& t = d->transform();
            pose.at = t.position();
            pose.at.y = 0;
            pose.forward = FlatDir(t.forward());
        }
        if (d->onRails_) {
            if (InSight(pose.at, 0)) d->LeaveRails();
        } else if (!InSight(pose.at, kRailsHysteresis) && d->MayGoOnRails()) {
            d->GoOnRails();
        }
        auto& list = byLane_[static_cast<size_t>(d->lane_)];
        if (list.empty()) occupied_.push_back(d->lane_);
        list.push_back(static_cast<int>(i));
    }
    for (int lane : occupied_) {
        auto& list = byLane_[static_cast<size_t>(lane)];
        std::sort(list.begin(), list.end(), [this](int a, int b) {
            const float sa = live_[static_cast<size_t>(a)]->s_;
            const float sb = live_[static_cast<size_t>(b)]->s_;
            return sa < sb || (sa == sb && a < b);
        });
    }

    // Junctions: one vehicle crosses at a time. The one crossing keeps its turn until it is
    // through; the next turn goes to a priority road first, then to whoever is nearest.
    size_t kept = 0;
    for (int node : claimed_) {
        const auto n = static_cast<size_t>(node);
        const auto* d = live_[static_cast<size_t>(claim_[n])];
        bool keep = false;
        if (d) {
            const Lane& l = g.lanes()[static_cast<size_t>(d->lane_)];
            keep = (l.to == node && l.length - d->s_ < kJunctionReach) ||
                   (l.from == node && d->s_ < l.width * 0.5f + d->halfLength + 2);
        }
        if (keep)
            claimed_[kept++] = node;
        else
            claim_[n] = -1;
    }
    claimed_.resize(kept);
    // A free junction is given to someone only where a vehicle comes to it.
    for (int lane : occupied_) {
        const auto n = static_cast<size_t>(g.lanes()[static_cast<size_t>(lane)].to);
        if (claim_[n] >= 0 || !IsJunction(g.nodes()[n])) continue;
        int best = -1;
        float bestScore = 0;
        for (int in : g.nodes()[n].in) {
            const auto& list = byLane_[static_cast<size_t>(in)];
            if (list.empty()) continue;
            const int head = list.back();
            const auto* d = live_[static_cast<size_t>(head)];
            const Lane& l = g.lanes()[static_cast<size_t>(in)];
            const float left = l.length - d->s_;
            if (left > kJunctionReach) continue;
            const float score = (l.priority ? 1000.0f : 0.0f) - left;
            if (best < 0 || score > bestScore) {
                best = head;
                bestScore = score;
            }
        }
        claim_[n] = best;
        if (best >= 0) claimed_.push_back(static_cast<int>(n));
    }
}

float TrafficSystem::GapAhead(const TrafficDriver& d, float range, float& leaderSpeed) const {
    leaderSpeed = 0;
    if (d.lane_ < 0) return range;
    const auto& list = byLane_[static_cast<size_t>(d.lane_)];
    for (size_t k = 0; k < list.size(); ++k) {
        if (list[k] != d.index_) continue;
        if (k + 1 < list.size()) {
            const auto* o = live_[static_cast<size_t>(list[k + 1])];
            leaderSpeed = o->speed();
            return std::min(range, o->s_ - d.s_ - o->halfLength - d.halfLength);
        }
        break;
    }
    if (d.next_ < 0) return range;
    const auto& next = byLane_[static_cast<size_t>(d.next_)];
    if (next.empty()) return range;
    const auto* o = live_[static_cast<size_t>(next.front())];
    const float len = graph->lanes()[static_cast<size_t>(d.lane_)].length;
    leaderSpeed = o->speed();
    return std::min(range, len - d.s_ + o->s_ - o->halfLength - d.halfLength);
}

float TrafficSystem::PlayerAhead(engine::Vec3 front, engine::Vec3 heading, float halfWidth,
                                 float range, float& rigSpeed, float& facing) const {
    float gap = range;
    rigSpeed = 0;
    facing = 1;
    for (int i = 0; i < rigParts_; ++i) {
        const float g = GapTo(rig_[i], front, heading, halfWidth, range);
        if (g < gap) {
            gap = g;
            rigSpeed = rig_[i].speed;
            facing = engine::Vec3::Dot(rig_[i].forward, heading);
        }
    }
    return gap;
}

float TrafficSystem::TrafficAhead(const TrafficDriver& d, engine::Vec3 front, engine::Vec3 heading,
                                  float halfWidth, float range) const {
    if (d.lane_ < 0) return range;
    const LaneGraph& g = *graph;
    float gap = range;
    auto scan = [&](int lane) {
        if (lane < 0) return;
        for (int k : byLane_[static_cast<size_t>(lane)]) {
            const auto* o = live_[static_cast<size_t>(k)];
            if (o == &d) continue;
            Obstacle box;
            const Pose& pose = poses_[static_cast<size_t>(k)];
            box.centre = pose.at;
            box.forward = pose.forward;
            box.halfWidth = o->halfWidth;
            box.halfLength = o->halfLength;
            const bool sameWay = engine::Vec3::Dot(box.forward, heading) > 0.5f;
            if (!sameWay && std::fabs(o->speed()) < 0.5f && d.index_ < o->index_) continue;
            gap = std::min(gap, GapTo(box, front, heading, halfWidth, range));
        }
    };
    const Lane& l = g.lanes()[static_cast<size_t>(d.lane_)];
    scan(d.lane_);
    scan(l.reverse);
    if (d.next_ >= 0) {
        scan(d.next_);
        scan(g.lanes()[static_cast<size_t>(d.next_)].reverse);
    }
    for (int in : g.nodes()[static_cast<size_t>(l.to)].in)
        if (in != d.lane_) scan(in);
    return gap;
}

bool TrafficSystem::MayEnter(const TrafficDriver& d) const {
    if (d.lane_ < 0) return true;
    const Lane& l = graph->lanes()[static_cast<size_t>(d.lane_)];
    const LaneNode& n = graph->nodes()[static_cast<size_t>(l.to)];
    if (!IsJunction(n)) return true;
    // Lights, where the junction has them, first.
    if (!graph->Green(d.lane_, runtime().time().time)) return false;
    // The player's rig at the junction has it to itself.
    if (PlayerNear(ToWorld(n.at), l.width + 6)) return false;
    const int c = claim_[static_cast<size_t>(l.to)];
    return c < 0 || c == d.index_;
}

bool TrafficSystem::OncomingClear(const TrafficDriver& d, float range) const {
    const engine::Vec3 p = d.transform().position();
    const engine::Vec3 h = FlatDir(d.transform().forward());
    const engine::Vec3 right{h.z, 0, -h.x};
    for (const auto& ref : drivers_) {
        const auto* o = ref.get();
        if (!o || o == &d || o->lane_ < 0 || !o->gameObject().activeInHierarchy()) continue;
        const Pose& pose = poses_[static_cast<size_t>(o->index_)];
        engine::Vec3 q = pose.at - p;
        q.y = 0;
        const float along = engine::Vec3::Dot(q, h);
        if (along < -10 || along > range || std::fabs(engine::Vec3::Dot(q, right)) > 9) continue;
        if (engine::Vec3::Dot(pose.forward, h) < 0.5f) return false;
    }
    return true;
}

bool TrafficSystem::LaneAhead(engine::Vec3 at, engine::Vec3 heading, float ahead, engine::Vec3& aim,
                              engine::Vec3& laneHeading) const {
    if (activeCount() == 0) return false;
    const LaneGraph& g = *graph;
    int best = -1;
    float bestOff = 0, bestS = 0;
    for (size_t i = 0; i < g.lanes().size(); ++i) {
        const Lane& l = g.lanes()[i];
        const Point h = g.Heading(static_cast<int>(i));
        if (h.x * heading.x + h.z * heading.z < 0.8f) continue;
        const float s = (at.x - l.a.x) * h.x + (at.z - l.a.z) * h.z;
        if (s < 0 || s > l.length) continue;
        const float off = std::fabs((at.x - l.a.x) * h.z - (at.z - l.a.z) * h.x);
        if (off > l.width * 0.75f) continue;
        if (best < 0 || off < bestOff) {
            best = static_cast<int>(i);
            bestOff = off;
            bestS = s;
        }
    }
    if (best < 0) return false;
    const Lane& l = g.lanes()[static_cast<size_t>(best)];
    const Point h = g.Heading(best);
    // A truck keeps a metre inside its lane's line: it is wider than a car, and the roadside
    // comes close in places. Past a narrow place it moves over as far as it must.
    float side = -kTruckInside;
    const float along = std::min(l.length, bestS + ahead);
    if (l.narrow() && along + kNarrowAhead > l.narrowFrom && bestS < l.narrowTo + kTruckTail)
        side = std::min(side, l.narrowEdge - kTruckHalfWidth - kRigNarrowRoom);
    const Point p = g.At(best, along, side);
    aim = {p.x, 0, p.z};
    laneHeading = {h.x, 0, h.z};
    return true;
}

float TrafficSystem::ClearAhead(engine::Vec3 front, engine::Vec3 heading, float halfWidth,
                                float range) const {
    float gap = range;
    for (const auto& ref : drivers_) {
        const auto* d = ref.get();
        if (!d || d->lane_ < 0 || !d->gameObject().activeInHierarchy()) continue;
        // Standing at the edge of the road for the rig to come by: passed, unless the rig's
        // nose is about to meet it all the same (a bend the rig cuts, a narrow road).
        const float reach = d->waitingForPlayer_ ? std::min(range, kPassWaitingReach) : range;
        Obstacle o;
        const auto& t = d->transform();
        o.centre = t.position();
        o.centre.y = 0;
        o.forward = FlatDir(t.forward());
        o.halfWidth = d->halfWidth;
        o.halfLength = d->halfLength;
        const float g = GapTo(o, front, heading, halfWidth, reach);
        if (g < reach) gap = std::min(gap, g);
    }
    return gap;
}

}  // namespace kits::traffic
