/*
 * Builds the truck catalogue by starting from a complete built-in one and replacing parts of it
 * with what the settings asset supplies. The small readers check one value each and report failure
 * by returning false; ReadTruck and ReadTrucks pass a failure up, so one bad field rejects the
 * whole list. The road price is read separately, so either part can fall back without the other.
 */
#include "content/ShopData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace content {

namespace {

using nlohmann::json;

// What the menu sells when the asset cannot be read: three trucks at their usual prices, so
// nothing is given away and the menu still works.
ShopData Fallback() {
    ShopData d;
    d.trucks = {{"Truck 1", "", 0, "4x2", 5, 5, 5, 5, 5, 0, {0.92f, 0.92f, 0.94f, 1}},
                {"Truck 2", "", 1, "6x4", 5, 5, 5, 5, 5, 500, {0.2f, 0.45f, 0.85f, 1}},
                {"Truck 3", "", 2, "6x6", 5, 5, 5, 5, 5, 1000, {0.95f, 0.75f, 0.15f, 1}}};
    d.roadPrice = 300;
    return d;
}

// A price is a whole number of coins from 0 up; anything else is not a price.
bool ReadPrice(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    // Read wide and range-checked before narrowing, so a huge number is refused instead of
    // wrapping in the int. A price written as 300.0 is refused too, because the JSON library types
    // it as a float.
    const auto v = it->get<long long>();
    if (v < 0 || v > 1'000'000'000) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadRating(const json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    const double v = it->get<double>();
    // Out-of-range ratings are refused, not clamped: 10.5 fails the truck.
    if (!std::isfinite(v) || v < 0 || v > 10) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadText(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool ReadTruck(const json& e, Truck& t) {
    if (!e.is_object() || !ReadText(e, "Name", t.name) || !ReadText(e, "Blurb", t.blurb) ||
        !ReadText(e, "Drive", t.drive) || !ReadRating(e, "Speed", t.speed) ||
        !ReadRating(e, "Brakes", t.brakes) || !ReadRating(e, "Power", t.power) ||
        !ReadRating(e, "Acceleration", t.acceleration) || !ReadRating(e, "Nos", t.nos) ||
        !ReadPrice(e, "Price", t.price))
        return false;
    auto model = e.find("Model");
    if (model == e.end() || !model->is_number_integer()) return false;
    // Unlike a rating, an integer outside the range is pulled in: 7 becomes drawing 2 and -1
    // becomes 0.
    t.model = static_cast<int>(std::clamp<long long>(model->get<long long>(), 0, 2));
    auto paint = e.find("Paint");
    if (paint == e.end() || !paint->is_array() || paint->size() != 3) return false;
    float c[3];
    for (int k = 0; k < 3; ++k) {
        const auto& x = (*paint)[static_cast<size_t>(k)];
        // Finiteness is tested before clamping because a NaN would pass through std::clamp
        // unchanged.
        if (!x.is_number() || !std::isfinite(x.get<double>())) return false;
        c[k] = std::clamp(static_cast<float>(x.get<double>()), 0.0f, 1.0f);
    }
    t.paint = {c[0], c[1], c[2], 1};
    return true;
}

bool ReadTrucks(const json& j, ShopData& d) {
    auto it = j.find("Trucks");
    if (it == j.end() || !it->is_array() || it->size() < kMinTrucks || it->size() > kMaxTrucks)
        return false;
    // Trucks collect in a local list and move into `d` only once all of them pass, so a failure
    // halfway leaves the fallback roster whole.
    std::vector<Truck> trucks;
    for (const auto& e : *it) {
        Truck t;
        if (!ReadTruck(e, t)) return false;
        trucks.push_back(std::move(t));
    }
    // The first truck is every player's from the start; the others are bought.
    if (trucks[0].price != 0) return false;
    // Negative prices were already refused by ReadPrice, so zero is the only unpriced value left
    // to catch. The size check above guarantees that trucks[0] exists.
    for (size_t i = 1; i < trucks.size(); ++i)
        if (trucks[i].price == 0) return false;
    d.trucks = std::move(trucks);
    return true;
}

}  // namespace

ShopData LoadShopData(engine::Runtime& rt) {
    // Filled first so that every early return and failed read below still leaves something to
    // sell.
    ShopData d = Fallback();
    auto j = rt.resources().LoadSettings("Shop");
    if (!j || !j->is_object()) {
        engine::LogWarning("Shop settings missing or not an object; a fallback catalogue is used");
        return d;
    }
    if (!ReadTrucks(*j, d))
        engine::LogError(
            "Shop settings: \"Trucks\" must list 3 to 5 complete trucks, the first free and the "
            "others priced; fallback trucks are used");
    int road = 0;
    if (ReadPrice(*j, "RoadPrice", road))
        d.roadPrice = road;
    else
        engine::LogError("Shop settings: \"RoadPrice\" is not a price; 300 is used");
    return d;
}

}  // namespace content
