// Road traffic's cost, frame by frame, on a generated town of crossing streets with the player's
// truck standing in it:
// - the frame with 50 AI vehicles against the same frame with none (with no camera, those more
//   than 30 m from the truck drive on rails, out of the physics step, so this is mostly the few
//   round the truck and the drivers' questions);
// - 500 vehicles on a larger town: the frame against the 16.7 ms budget, and how the cost grows
//   from 125 to 500 vehicles (the exponent of a power law; 1 is linear);
// - allocations in a steady frame with traffic: none is the target.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/CountingNew.h"
#include "engine/Runtime.h"
#include "kits/traffic/TrafficDriver.h"
#include "kits/traffic/TrafficSystem.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleDashboard.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kFrameBudgetNs = 16.7e6;

engine::GameObject* MakeCar(engine::Runtime& rt, engine::Transform* parent, int index) {
    auto* o = rt.CreateObject("Car" + std::to_string(index), parent);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = {1.8f, 1.8f, 4.4f};
    box->center = {0, 0.9f, 0};
    o->AddComponent<kits::traffic::TrafficDriver>();
    auto* v = o->AddComponent<kits::VehicleController>();
    v->keyboardInput = false;
    v->mass = 1300;
    v->wheelBase = 2.7f;
    return o;
}

// A square town of `streets` by `streets` crossing streets, 120 m apart.
std::vector<kits::traffic::RoadPiece> Town(int streets) {
    std::vector<kits::traffic::RoadPiece> roads;
    const float span = 120.0f * static_cast<float>(streets - 1);
    for (int i = 0; i < streets; ++i) {
        const float at = 120.0f * static_cast<float>(i);
        roads.push_back({{at, 0}, {at, span}, 10, 50});
        roads.push_back({{0, at}, {span, at}, 10, 50});
    }
    return roads;
}

struct Figures {
    double medianNs = 0;
    double allocationsPerFrame = 0;
    int vehicles = 0;
};

Figures Measure(int vehicles, int streets) {
    engine::Runtime rt(engine::RuntimeOptions{.seed = 3});
    kits::traffic::TrafficSystem* traffic = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        auto* truck = rt.CreateObject("Truck");
        truck->set_tag("Player");
        truck->transform().set_position({60, 0, 60});
        kits::VehicleDashboard::Show(truck->AddComponent<kits::VehicleController>());
        auto* o = rt.CreateObject("Traffic");
        traffic = o->AddComponent<kits::traffic::TrafficSystem>();
        auto graph = std::make_shared<kits::traffic::LaneGraph>(
            kits::traffic::LaneGraph::FromRoads(Town(streets)));
        const float open = graph->OpenLength();
        traffic->graph = std::move(graph);
        traffic->makeVehicle = MakeCar;
        traffic->followSetting = false;
        traffic->maxVehicles = vehicles;
        traffic->metresPerVehicle = vehicles > 0 ? open / static_cast<float>(vehicles) : 1e9f;
        traffic->startClearance = 10;
    }
    // Two seconds to pull away and for every list to reach its size.
    for (int i = 0; i < 120; ++i) rt.Step(kFrame);
    std::vector<double> ns;
    const auto before = bench::allocs::count;
    for (int i = 0; i < 300; ++i) {
        std::chrono::steady_clock::time_point t0, t1;
        {
            bench::allocs::Counting counting;
            t0 = std::chrono::steady_clock::now();
            rt.Step(kFrame);
            t1 = std::chrono::steady_clock::now();
        }
        ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    std::sort(ns.begin(), ns.end());
    Figures f;
    f.medianNs = ns[ns.size() / 2];
    f.allocationsPerFrame = static_cast<double>(bench::allocs::count - before) / 300.0;
    f.vehicles = traffic->activeCount();
    return f;
}

bool Target(const char* name, double ratio, double limit) {
    const bool ok = ratio >= 0 && ratio <= limit;
    std::printf("%s ratio=%.4g target=%g %s\n", name, ratio, limit, ok ? "ok" : "FAIL");
    return ok;
}

}  // namespace

int main() {
    const Figures none = Measure(0, 4);
    const Figures fifty = Measure(50, 4);
    const Figures q = Measure(125, 12);
    const Figures full = Measure(500, 12);
    std::printf("traffic: frame with %d vehicles %.0f ns, with none %.0f ns\n", fifty.vehicles,
                fifty.medianNs, none.medianNs);
    const double exponent = std::log(full.medianNs / q.medianNs) / std::log(4.0);
    std::printf("traffic: %d vehicles %.0f ns, %d vehicles %.0f ns, growth exponent %.2f\n",
                q.vehicles, q.medianNs, full.vehicles, full.medianNs, exponent);
    bool ok = true;
    // Fifty vehicles against an empty town, about 3.5 times: a ceiling that vehicles kept in
    // the physics step out of sight, or a quadratic driver, would break.
    ok = Target("traffic_50_frame_vs_none", fifty.medianNs / none.medianNs, 8) && ok;
    ok = Target("traffic_500_frame", full.medianNs / kFrameBudgetNs, 0.1) && ok;
    ok = Target("traffic_growth_exponent", exponent, 1.3) && ok;
    ok = Target("traffic_steady_allocations", full.allocationsPerFrame, 0) && ok;
    return ok ? 0 : 1;
}
