/*
 * Decides how the gameplay scene is drawn. DressGamePlay walks the built scene once, gives objects
 * a Look by their own and their parent's names, then hangs a LevelLook on each level root it
 * finds. A LevelLook only holds data until its Start, which writes light, weather and route plan
 * into shared runtime state and creates the scenery; OnDestroy takes the plan out again.
 * VehicleLookFeed then copies driving state into the Looks each frame, and gathers trailer Looks
 * only in its Start, so they must be attached by then. The dial and the end screen run on their
 * own updates.
 */
#include "content/scenes/gameplay/world/GamePlayLooks.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string_view>

#include "kits/vehicle/RoutePlanner.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Look;
using engine::LookKind;
using engine::Vec3;

constexpr Color kBayPaint{0.3f, 0.9f, 0.4f, 1};
constexpr Color kCouplePaint{1.0f, 0.6f, 0.15f, 1};
constexpr Color kRigCab{0.93f, 0.93f, 0.95f, 1};

// The paints of the three trucks of the truck panel, in "SelectedBus" order.
const Color kTruckPaints[] = {
    {0.82f, 0.16f, 0.14f, 1}, {0.16f, 0.4f, 0.82f, 1}, {0.95f, 0.72f, 0.1f, 1}};
// The job slots' trailers: container, tanker, flatbed.
const Color kTrailerPaints[] = {
    {0.2f, 0.45f, 0.85f, 1}, {0.8f, 0.82f, 0.86f, 1}, {0.55f, 0.4f, 0.25f, 1}};
}  // namespace

// The angle falls evenly from 135 at rest to -135 at topKmh, and the sign of the speed is dropped,
// so reversing reads like driving forward. With topKmh at 120, 60 gives t = 0.5 and an angle of 0.
void SpeedDial::Update() {
    auto* n = needle.get();
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // the division below depends on it.
    if (!n || !(topKmh > 0)) return;
    float kmh = std::fabs(kits::VehicleDashboard::CurrentSpeed());
    // clamp would pass a NaN on to the needle's rotation, so a speed that is not finite reads as
    // 0.
    if (!std::isfinite(kmh)) kmh = 0;
    const float t = std::clamp(kmh / topKmh, 0.0f, 1.0f);
    n->transform().set_localEulerAngles({0, 0, 135.0f - 270.0f * t});
}

// Restarts the reveal whenever the screen is enabled and reads the stars and the coin label
// afresh, so both must be set before that.
void EndScreenReveal::OnEnable() {
    t_ = 0;
    won_ = starsWon ? std::clamp(starsWon(), 0, static_cast<int>(stars.size())) : 0;
    coinTarget_ = -1;
    if (auto* label = coins.get()) {
        // If the screen closed in mid-count the label still has alpha 0. Keeping the alpha
        // remembered earlier stops it from staying hidden for good.
        if (label->color.a > 0) coinAlpha_ = label->color.a;
        const std::string& text = label->text;
        // strtol reports overflow through errno and does not clear it on success, so an old error
        // has to be wiped first.
        errno = 0;
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        // The whole text must be a non-negative number that fits an int: "250" counts up to 250,
        // while "250 coins", "-5" or an empty label leave the target at -1.
        if (!text.empty() && end && *end == '\0' && errno == 0 && v >= 0 && v <= INT_MAX)
            coinTarget_ = static_cast<int>(v);
    }
    // Sizes are taken once for a given number of stars. Show scales sizeDelta, so reading it again
    // in mid-pop would make the enlarged size the new base.
    if (starSizes_.size() != stars.size()) {
        starSizes_.clear();
        for (auto& s : stars) {
            auto* img = s.get();
            auto* r = img ? img->gameObject().GetComponent<engine::RectTransform>() : nullptr;
            starSizes_.push_back(r ? r->sizeDelta : engine::Vec2{});
        }
    }
    // Drawn at once, so the stars and the label do not keep the state of the last showing until
    // the next Update.
    Show();
}

void EndScreenReveal::Update() {
    const float dt = runtime().time().unscaledDeltaTime;
    // A zero, negative or non-finite step is skipped, so t_ cannot run back or turn into NaN.
    if (std::isfinite(dt) && dt > 0) t_ += dt;
    Show();
}

// Works out the whole picture from t_, won_ and coinTarget_ on every call, so calling it again at
// the same time changes nothing.
void EndScreenReveal::Show() {
    for (size_t i = 0; i < stars.size(); ++i) {
        auto* img = stars[i].get();
        if (!img) continue;
        // Each star pops in: it grows past its size and settles back.
        const float k = std::clamp((t_ - starSeconds * static_cast<float>(i)) / 0.25f, 0.0f, 1.0f);
        // Star i starts at starSeconds * i and takes a quarter of a second: at 0.3 the third star
        // starts at 0.6 and has settled by 0.85.
        const bool on = static_cast<int>(i) < won_ && k > 0;
        img->color = on ? lit : unlit;
        auto* r = img->gameObject().GetComponent<engine::RectTransform>();
        if (r && i < starSizes_.size()) {
            // The sine goes from 0 to 1 and back as k runs from 0 to 1, so the star peaks at 1.35
            // times its size halfway and ends at exactly its own size.
            const float pop = on ? 1.0f + 0.35f * std::sin(k * engine::kPi) : 1.0f;
            r->sizeDelta = starSizes_[i] * pop;
        }
    }
    auto* label = coins.get();
    auto* count = counter.get();
    if (!label || !count) return;
    // A count time of zero or less gives k = 1, which shows the amount at once.
    const float k = countSeconds > 0 ? std::clamp(t_ / countSeconds, 0.0f, 1.0f) : 1.0f;
    const bool counting = coinTarget_ >= 0 && k < 1;
    // The label is hidden by its alpha and its text is left alone, so the amount can be read
    // during the count. With a target of -1 nothing counts and the label stays visible.
    label->color.a = counting ? 0 : coinAlpha_;
    count->gameObject().SetActive(counting);
    if (counting) {
        // Done in double because a float cannot hold every int exactly. A target of 250 at k = 0.5
        // shows 125; the full amount is left to the label.
        const double shown = std::floor(static_cast<double>(coinTarget_) * k);
        count->text = std::to_string(static_cast<int>(shown));
    }
}

// Used by the menu yard too.
Look* AttachLook(GameObject& o, LookKind kind, int model, Color paint) {
    // An existing Look is reused and only kind, model and paint are overwritten; its variant and
    // driving state stay as they were.
    auto* look = o.GetComponent<Look>();
    if (!look) look = o.AddComponent<Look>();
    look->kind = kind;
    look->model = model;
    look->paint = paint;
    return look;
}

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Reads the last character only, and gives 0 when it is no digit: "Rig_Job2" gives 2, and so would
// "Rig_Job12".
int Digit(std::string_view s) {
    return !s.empty() && s.back() >= '0' && s.back() <= '9' ? s.back() - '0' : 0;
}

void DressVehicle(GameObject& o, int model, Color paint) {
    AttachLook(o, LookKind::Truck, model, paint);
    // Unlike the Look, the feed is added without checking for an existing one, so a vehicle should
    // be dressed once.
    o.AddComponent<VehicleLookFeed>();
    for (engine::Transform* ch : o.transform().children()) {
        GameObject& c = ch->gameObject();
        if (c.name() == "Cab") AttachLook(c, LookKind::Hidden);
    }
}

// A stable number per object from its names up to the scene root: what picks a roof colour or a
// crown must not change when other objects come and go.
uint32_t PathVariant(const GameObject& o) {
    uint32_t h = 2166136261u;
    for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
        for (unsigned char ch : t->gameObject().name()) h = (h ^ ch) * 16777619u;
        // The separator keeps the names apart: without it "ab" under "c" and "a" under "bc" would
        // hash the same letters.
        h = (h ^ '/') * 16777619u;
    }
    // The low bit is forced on so the result is never 0, which DressGamePlay takes to mean that no
    // variant is set yet.
    return h | 1u;
}

}  // namespace

void VehicleLookFeed::Start() {
    for (auto* look : gameObject().GetComponentsInChildren<Look>(true))
        if (look->kind == LookKind::Trailer) trailers_.emplace_back(look);
}

void VehicleLookFeed::LateUpdate() {
    auto* v = gameObject().GetComponent<kits::VehicleController>();
    auto* look = gameObject().GetComponent<Look>();
    if (!v || !look) return;
    look->steerDegrees = v->steerAngle();
    look->speed = v->speed();
    look->reversing = v->reverse();
    // The brake pedal, or the truck held back against its gear: both light the brake lamps.
    const bool against = v->throttleInput() > 0.05f && std::fabs(v->speed()) > 0.3f &&
                         (v->speed() < 0) != v->reverse();
    // Example: rolling at -1 in forward gear with the throttle at 0.5 counts as held back. Speeds
    // up to 0.3 are left out, so the lamps do not flicker around a standstill.
    look->braking = v->brakeInput() > 0.05f || against;
    for (auto& ref : trailers_)
        if (auto* t = ref.get()) {
            t->braking = look->braking;
            t->reversing = look->reversing;
            t->headlights = look->headlights;
        }
}

void LevelLook::Start() {
    auto& air = runtime().State<engine::Atmosphere>();
    air.time = time;
    air.weather = weather;
    Dress();
    // The same graph the level's traffic drives, so the way shown is the way the lanes run.
    auto* r = roads.get();
    // Without roads this stores an empty plan, which also replaces whatever plan was there before.
    runtime().State<kits::RoutePlanner>().plan = r ? WayOnLanes(r->Graph()) : nullptr;
    planning_ = true;
}

// A level destroyed before its Start never set the plan, so it must not clear one that the kept
// level may have installed.
void LevelLook::OnDestroy() {
    // The plan knows this level's roads only: no other scene may drive by them.
    if (planning_) runtime().State<kits::RoutePlanner>().plan = nullptr;
}

void LevelLook::Dress() {
    auto& rt = runtime();
    auto* root = rt.CreateObject("Dressing", &transform());
    for (const SceneryItem& item : scenery) {
        auto* o = rt.CreateObject(item.name, &root->transform());
        o->transform().set_position({item.x, 0, item.z});
        o->transform().set_rotation(engine::Quat::Euler(0, item.yaw, 0));
        o->transform().set_localScale(item.size);
        AttachLook(*o, item.kind, item.model, item.paint)->variant = item.variant;
        if (!item.solid) continue;
        const Vec3 share = item.solidShare;
        if (share.x == 1 && share.y == 1 && share.z == 1) {
            o->AddComponent<engine::BoxCollider>();
            continue;
        }
        // A narrower solid part (a trunk under its crown) on a child, so the picture keeps the
        // item's full size.
        auto* core = rt.CreateObject("Trunk", &o->transform());
        // The share is relative to the item's scale: a tree sized 4 by 6 by 4 with a share of 0.3,
        // 1, 0.3 gets a trunk of 1.2 by 6 by 1.2.
        core->transform().set_localScale(share);
        core->AddComponent<engine::BoxCollider>();
        AttachLook(*core, LookKind::Hidden);
    }
}

int LevelTheme(const LevelData& level) {
    // Each region has its look: town blocks (with the depots and timber yards of the city's
    // industrial edge), container stacks in the port, open highway in the country.
    switch (level.region) {
        case Region::Port:
            return 2;
        case Region::Country:
            return 3;
        case Region::City:
            break;
    }
    static const bool kIndustrial[kLevelsPerRegion] = {false, true, false, false, false,
                                                       true,  true, false, true,  false};
    // The table repeats for every region's run of levels. A negative index can leave a negative
    // remainder, which the test below keeps out of the table.
    const int at = level.index % kLevelsPerRegion;
    return at >= 0 && kIndustrial[at] ? 1 : 0;
}

// Works in three passes whose order matters: names give the Looks, then Looks without a variant
// get one, then levels set the theme of the Buildings among them. In the first pass the first
// matching branch wins, so a new rule must stand before any broader one.
void DressGamePlay(engine::Runtime& rt, const std::vector<LevelData>& levels) {
    for (const auto& holder : rt.objects()) {
        GameObject& o = *holder;
        if (o.destroyed()) continue;
        const std::string& name = o.name();
        engine::Transform* parent = o.transform().parent();
        const std::string parentName = parent ? parent->gameObject().name() : std::string();
        // Only root objects named "Truck" plus one character match. The digit wraps over the three
        // paints: "Truck2" gives model 2, "Truck3" gives 0.
        if (!parent && StartsWith(name, "Truck") && name.size() == 6) {
            const int model = Digit(name) % 3;
            DressVehicle(o, model, kTruckPaints[model]);
        } else if (!parent && StartsWith(name, "Rig_Job")) {
            DressVehicle(o, 0, kRigCab);
        } else if (name == "TrailerBody") {
            // The job number in the parent's name picks both shape and paint, so "Rig_Job4" gives
            // kind 1; under any other parent it is kind 0.
            const int kind = StartsWith(parentName, "Rig_Job") ? Digit(parentName) % 3 : 0;
            AttachLook(o, LookKind::Trailer, kind, kTrailerPaints[kind]);
        } else if (name == "Body" && parentName == "Trailer") {
            AttachLook(o, LookKind::Trailer, 0, kTrailerPaints[0]);
        } else if (name == "Hitch" || name == "BayLine" || name == "PumpIsland" ||
                   name == "GatePost") {
            AttachLook(o, LookKind::Hidden);
        } else if (parentName == "Roads" && StartsWith(name, "Road")) {
            AttachLook(o, LookKind::Road);
        } else if (StartsWith(name, "Building") && StartsWith(parentName, "City_")) {
            AttachLook(o, LookKind::Building, 0, Color::White());
        } else if (name == "JobKiosk") {
            AttachLook(o, LookKind::Office);
        } else if (name == "PickupZone") {
            AttachLook(o, LookKind::Depot, 0, {1.0f, 0.82f, 0.2f, 1});
        } else if (name == "CouplingZone") {
            AttachLook(o, LookKind::Bay, 1, kCouplePaint);
        } else if (StartsWith(name, "DeliveryZone_Job") || name == "ParkingBay") {
            AttachLook(o, LookKind::Bay, 0, kBayPaint);
        } else if (name == "FuelPump") {
            AttachLook(o, LookKind::FuelStation, 0, {0.2f, 0.55f, 1.0f, 1});
        } else if (parentName == "Checkpoints" && StartsWith(name, "Checkpoint")) {
            AttachLook(o, LookKind::Checkpoint, 0, {0.2f, 0.9f, 1.0f, 1});
        } else if (name == "Floodlight") {
            AttachLook(o, LookKind::StreetLight, 1);
        }
    }
    for (auto* look : rt.FindObjectsOfType<Look>(true))
        if (look->variant == 0) look->variant = PathVariant(look->gameObject());
    // Buildings take the theme of their level; the level's light, weather and roadsides wait
    // on its root until the controller keeps it.
    for (const LevelData& level : levels) {
        GameObject* root = rt.FindAny("Level" + std::to_string(level.index));
        if (!root) continue;
        const int theme = LevelTheme(level);
        for (auto* look : root->GetComponentsInChildren<Look>(true))
            if (look->kind == LookKind::Building) look->model = theme;
        auto* l = root->AddComponent<LevelLook>();
        l->time = level.timeOfDay;
        l->weather = level.weather;
        l->theme = theme;
        // The list is made here for every level found, but its objects are only created in
        // LevelLook::Dress.
        l->scenery = LevelScenery(level, theme);
        // This only finds or adds the component; the lane graph itself is not built until Graph is
        // called.
        l->roads = &LevelRoads::On(*root, level);
    }
}

// No VehicleLookFeed is added, so nothing here updates steering or lamps. A null parent puts the
// truck at the scene root.
GameObject* ShowTruck(engine::Runtime& rt, GameObject* parent, const char* name, int model,
                      Color paint) {
    auto* o = rt.CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = {2.5f, 3.0f, 7.0f};
    box->center = {0, 1.5f, 0};
    box->set_enabled(false);  // the footprint only: a truck on show is not in anyone's way
    AttachLook(*o, LookKind::Truck, model, paint);
    return o;
}

// The size sits in the object's scale here, whereas ShowTruck leaves the scale alone and puts the
// footprint in a collider.
GameObject* ShowTrailer(engine::Runtime& rt, GameObject* parent, const char* name, int kind,
                        Color paint) {
    auto* o = rt.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->transform().set_localScale({2.6f, 3.2f, 12});
    AttachLook(*o, LookKind::Trailer, kind, paint);
    return o;
}

}  // namespace content
