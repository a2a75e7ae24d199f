/*
 * Turns the settings asset into one KELDGameplaySettings object and serves its values through
 * static getters. The getters and setters go through CurrentSettings, which loads the asset on
 * first use and keeps the result in ShellState. FromJson starts from a default object and
 * overwrites just the fields that parse, so one bad field never costs the others. Setters change
 * the object in memory and do not write the asset.
 */
#include "game/shell/KELDGameplaySettings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/shell/ShellState.h"

namespace game {

namespace {

using nlohmann::json;

void WrongType(const std::string& field) {
    engine::LogWarning(std::string(KELDGameplaySettings::kResourceName) + ": field " + field +
                       " has the wrong type; keeping its default");
}

// An absent field returns silently, while a present but unusable one is logged; in both cases out
// keeps the value it came in with. A fractional form such as 60.0 is not an integer here and is
// rejected.
void Read(const json& j, const char* field, int& out) {
    auto it = j.find(field);
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        const auto v = it->get<long long>();
        // The range is checked in long long before narrowing: 3000000000 is above the int maximum
        // of 2147483647, so it is logged and the default stays instead of a wrapped number.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return;
        }
    }
    WrongType(field);
}

void Read(const json& j, const char* field, float& out) {
    auto it = j.find(field);
    if (it == j.end()) return;
    // Whole numbers are accepted too, so 24 and 24.0 read the same.
    if (it->is_number()) {
        const double v = it->get<double>();
        // A double such as 1e39 does not fit a float, and converting it would be undefined, so it
        // counts as a wrong type.
        if (v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max()) {
            out = static_cast<float>(v);
            return;
        }
    }
    WrongType(field);
}

void Read(const json& j, const char* field, bool& out) {
    auto it = j.find(field);
    if (it == j.end()) return;
    if (it->is_boolean()) {
        out = it->get<bool>();
        return;
    }
    WrongType(field);
}

void Read(const json& j, const char* field, std::string& out) {
    auto it = j.find(field);
    if (it == j.end()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
        return;
    }
    WrongType(field);
}

// Enums are authored either by value or by name.
template <class E, size_t N>
void ReadEnum(const json& j, const char* field, E& out, const char* const (&names)[N]) {
    auto it = j.find(field);
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        const auto v = it->get<long long>();
        // N is the number of names, so for vSync the values 0 to 2 pass and 3 is rejected. This
        // assumes the enum counts up from 0 without gaps.
        if (v >= 0 && v < static_cast<long long>(N)) {
            out = static_cast<E>(v);
            return;
        }
    } else if (it->is_string()) {
        const auto s = it->get<std::string>();
        // The match is exact and case-sensitive, and the position found becomes the enum's value:
        // "HalfOfRefreshRate" is at index 2 and gives 2.
        for (size_t i = 0; i < N; ++i)
            if (s == names[i]) {
                out = static_cast<E>(i);
                return;
            }
    }
    WrongType(field);
}

// Both name lists must stay in the order of their enum's values, because ReadEnum casts the index;
// a new enumerator needs its name at the matching place.
constexpr const char* kVSyncNames[] = {"DontvSync", "EqualOfRefreshRate", "HalfOfRefreshRate"};
constexpr const char* kButtonsTypeNames[] = {"SimpleButtons", "ScrollableButtons", "ExtraOption1",
                                             "ExtraOption2",  "ExtraOption3",      "CustomIndex"};

ProductInfo ProductFromJson(const json& j, int index) {
    ProductInfo p;
    p.ProductId = index;
    // A broken entry still yields a default product instead of being skipped. If entry 1 of three
    // is bad, the last one keeps id 2 and so its own purchase key.
    if (!j.is_object()) {
        WrongType("Products[" + std::to_string(index) + "]");
        return p;
    }
    // A product's id is its place in the catalogue, whatever the file says: purchases and
    // their "Product" + id keys must never point at another product.
    if (j.contains("ProductId") &&
        !(j["ProductId"].is_number_integer() && j["ProductId"].get<long long>() == index))
        engine::LogWarning("Products[" + std::to_string(index) +
                           "]: ProductId is the product's place in the list, " +
                           std::to_string(index) + "; the file's value is ignored");
    Read(j, "ProductName", p.ProductName);
    Read(j, "Consumeable", p.Consumeable);
    Read(j, "AmmountToAddWhenPurchased", p.AmmountToAddWhenPurchased);
    Read(j, "PurchaseWithCoins", p.PurchaseWithCoins);
    Read(j, "PurchaseWithDiamonds", p.PurchaseWithDiamonds);
    Read(j, "PriceInCoins", p.PriceInCoins);
    Read(j, "PriceInDiamonds", p.PriceInDiamonds);
    return p;
}

// The result is cached even when the asset was missing or malformed, so the warning appears once
// and the load is not retried while that object is held. The reference points into the object
// owned by ShellState.
KELDGameplaySettings& CurrentSettings() {
    auto& state = engine::RT().State<ShellState>();
    if (!state.gameplaySettings) {
        auto loaded = engine::RT().resources().LoadSettings(KELDGameplaySettings::kResourceName);
        if (loaded && loaded->is_object()) {
            state.gameplaySettings =
                std::make_shared<KELDGameplaySettings>(KELDGameplaySettings::FromJson(*loaded));
        } else {
            engine::LogWarning(std::string(KELDGameplaySettings::kResourceName) +
                               (loaded ? " is not a settings object" : " is missing") +
                               "; using a fresh asset with defaults");
            state.gameplaySettings = std::make_shared<KELDGameplaySettings>();
        }
    }
    return *state.gameplaySettings;
}

}  // namespace

KELDGameplaySettings KELDGameplaySettings::FromJson(const json& j) {
    KELDGameplaySettings s;
    // A non-object gives plain defaults without a log entry; CurrentSettings reports that case
    // itself before it gets here.
    if (!j.is_object()) return s;
    if (auto it = j.find("Products"); it != j.end()) {
        if (it->is_array()) {
            int index = 0;
            for (const auto& item : *it) s.Products.push_back(ProductFromJson(item, index++));
        } else {
            WrongType("Products");
        }
    }
    ReadEnum(j, "vSync", s.vSync, kVSyncNames);
    Read(j, "TargetFrameRate", s.TargetFrameRate);
    Read(j, "TotalLevels", s.TotalLevels);
    ReadEnum(j, "ButtonsTypeInLevelSelection", s.ButtonsTypeInLevelSelection, kButtonsTypeNames);
    Read(j, "ButtonsTypeInLevelSelectionIndex", s.ButtonsTypeInLevelSelectionIndex);
    Read(j, "AlwaysShowDailyRewardOnStart", s.AlwaysShowDailyRewardOnStart);
    Read(j, "HoursToCheckBeforeNextReward", s.HoursToCheckBeforeNextReward);
    Read(j, "DailyRewards", s.DailyRewards);
    Read(j, "MAIN_MENU_NAME", s.MAIN_MENU_NAME);
    return s;
}

KELDGameplaySettings& KELDGameplaySettings::Instance() {
    return CurrentSettings();
}

std::string KELDGameplaySettings::getMAIN_MENU_NAME() {
    return CurrentSettings().MAIN_MENU_NAME;
}
int KELDGameplaySettings::getButtonsTypeInLevelSelectionIndex() {
    return CurrentSettings().ButtonsTypeInLevelSelectionIndex;
}
int KELDGameplaySettings::getTargetFrameRate() {
    return CurrentSettings().TargetFrameRate;
}
int KELDGameplaySettings::getTotalNoOfLevels() {
    return CurrentSettings().TotalLevels;
}
int KELDGameplaySettings::getvSyncType() {
    return static_cast<int>(CurrentSettings().vSync);
}
bool KELDGameplaySettings::getAlwaysShowDailyRewardOnStart() {
    return CurrentSettings().AlwaysShowDailyRewardOnStart;
}
float KELDGameplaySettings::getHoursToCheckBeforeNextReward() {
    return CurrentSettings().HoursToCheckBeforeNextReward;
}
bool KELDGameplaySettings::getDailyRewardsAllowed() {
    return CurrentSettings().DailyRewards;
}

// The reload runs on each call, so its cost grows with the catalogue; Instance().Products reaches
// the same list without it.
std::vector<ProductInfo>& KELDGameplaySettings::getProducts() {
    auto& products = CurrentSettings().Products;
    for (auto& p : products) p.RefreshPurchasedCount();
    return products;
}

// Needed after Products is reordered or edited in code: ids 2, 0, 1 become 0, 1, 2. Each product
// then answers to the purchase key of its new position.
void KELDGameplaySettings::RefreshProductIds() {
    auto& products = CurrentSettings().Products;
    for (size_t i = 0; i < products.size(); ++i) products[i].ProductId = static_cast<int>(i);
}

void KELDGameplaySettings::SetSelectionScreenButtonsType(SelectionScreenButtonsType t) {
    CurrentSettings().ButtonsTypeInLevelSelection = t;
}

// Also changes where KELDApplication::SceneToLoad falls back to when the stored name is unusable.
void KELDGameplaySettings::SetMAIN_MENU_NAME(const std::string& id) {
    CurrentSettings().MAIN_MENU_NAME = id;
}

}  // namespace game
