/*
 * Turns the "Shop" settings JSON into the menu's catalogue. LoadShopData starts from the built-in
 * one and lets the trucks, the road price and the garage each replace their own part. Each reader
 * returns false on a missing key, a wrong type or a value out of range, and writes its output only
 * on success. One bad section therefore costs that section alone.
 */
#include "content/ShopData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace content {

namespace {

using nlohmann::json;

// What the menu sells when the asset cannot be read: the three trucks at their usual prices
// and one free garage vehicle, so nothing is given away and the menu still works.
ShopData Fallback() {
    ShopData d;
    // ReadTrucks accepts exactly three trucks, so this list must keep three as well.
    d.trucks = {{"Truck 1", "", 0}, {"Truck 2", "", 500}, {"Truck 3", "", 1000}};
    d.roadPrice = 300;
    d.garage = {{"Truck", "4x2", 5, 5, 5, 5, 5, 0, {0.85f, 0.25f, 0.2f, 1}}};
    return d;
}

// A price is a whole number of coins from 0 up; anything else is not a price.
bool ReadPrice(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    // Read wide and checked before narrowing: the cap of 1,000,000,000 fits an int, so the cast
    // below cannot overflow. A price written 500.0 has already been refused, as it is not stored
    // as an integer.
    const auto v = it->get<long long>();
    if (v < 0 || v > 1'000'000'000) return false;
    out = static_cast<int>(v);
    return true;
}

// Takes whole or fractional numbers from 0 to 10, both ends included.
bool ReadRating(const json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    const double v = it->get<double>();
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

// Gathers the trucks in a local list and moves it into d only after the last one passes, so a bad
// third truck cannot leave two new ones mixed with the old.
bool ReadTrucks(const json& j, ShopData& d) {
    auto it = j.find("MissionTrucks");
    if (it == j.end() || !it->is_array() || it->size() != 3) return false;
    std::vector<MissionTruck> trucks;
    for (const auto& e : *it) {
        MissionTruck t;
        if (!e.is_object() || !ReadText(e, "Caption", t.caption) ||
            !ReadText(e, "Blurb", t.blurb) || !ReadPrice(e, "Price", t.price))
            return false;
        trucks.push_back(std::move(t));
    }
    d.trucks = std::move(trucks);
    return true;
}

bool ReadGarage(const json& j, ShopData& d) {
    auto it = j.find("GarageVehicles");
    if (it == j.end() || !it->is_array() || it->empty()) return false;
    std::vector<GarageVehicle> garage;
    for (const auto& e : *it) {
        GarageVehicle v;
        if (!e.is_object() || !ReadText(e, "Name", v.name) || !ReadText(e, "Drive", v.drive) ||
            !ReadRating(e, "Speed", v.speed) || !ReadRating(e, "Brakes", v.brakes) ||
            !ReadRating(e, "Power", v.power) || !ReadRating(e, "Acceleration", v.acceleration) ||
            !ReadRating(e, "Nos", v.nos) || !ReadPrice(e, "Price", v.price))
            return false;
        auto paint = e.find("Paint");
        // The size is checked before indexing, because reading past the end of a const JSON array
        // is undefined.
        if (paint == e.end() || !paint->is_array() || paint->size() != 3) return false;
        float c[3];
        for (int k = 0; k < 3; ++k) {
            const auto& x = (*paint)[static_cast<size_t>(k)];
            if (!x.is_number() || !std::isfinite(x.get<double>())) return false;
            // Unlike a rating, a colour channel out of range is pulled in rather than refused: 1.4
            // becomes 1 and -0.2 becomes 0.
            c[k] = std::clamp(static_cast<float>(x.get<double>()), 0.0f, 1.0f);
        }
        v.paint = {c[0], c[1], c[2], 1};
        garage.push_back(std::move(v));
    }
    d.garage = std::move(garage);
    return true;
}

}  // namespace

// Whatever the asset holds, the result has three trucks and a garage that is not empty, because
// both the built-in lists and the readers keep to that.
ShopData LoadShopData(engine::Runtime& rt) {
    ShopData d = Fallback();
    auto j = rt.resources().LoadSettings("Shop");
    if (!j || !j->is_object()) {
        engine::LogWarning("Shop settings missing or not an object; a fallback catalogue is used");
        return d;
    }
    if (!ReadTrucks(*j, d))
        engine::LogError(
            "Shop settings: \"MissionTrucks\" must list three trucks with a "
            "caption, a blurb and a price; fallback trucks are used");
    int road = 0;
    if (ReadPrice(*j, "RoadPrice", road))
        d.roadPrice = road;
    else
        engine::LogError("Shop settings: \"RoadPrice\" is not a price; 300 is used");
    if (!ReadGarage(*j, d))
        engine::LogError(
            "Shop settings: a garage vehicle is incomplete or out of range; a "
            "fallback garage is used");
    return d;
}

}  // namespace content
