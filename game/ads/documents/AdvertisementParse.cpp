// The two document parses. Elements are found by tag name anywhere in the document, as the
// publisher's tools write them; a rule the document breaks stops the parse with AdConfigError,
// after what came before it has taken effect.
#include <pugixml.hpp>

#include <map>

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/ads/AdDocumentCheck.h"
#include "game/ads/AdLogText.h"
#include "game/ads/AdsState.h"
#include "game/ads/documents/AdvertisementHandler.h"
#include "game/ads/KELDSettings.h"

namespace game {

namespace {

using Elements = std::vector<pugi::xml_node>;

// The node after `n` in document order that still lies below `root`. The walks go this way, not
// by recursion, so no document can make them run out of stack.
pugi::xml_node NextBelow(pugi::xml_node n, pugi::xml_node root) {
    // Children come first; a leaf climbs until it or an ancestor has a next sibling. The test
    // against `root` comes before the sibling step, so the walk never leaves the subtree. If a
    // holds b and d, and b holds c, the walk below a gives b, c, d and then a null node.
    if (pugi::xml_node c = n.first_child()) return c;
    while (n && n != root) {
        if (pugi::xml_node s = n.next_sibling()) return s;
        n = n.parent();
    }
    return {};
}

bool IsElementNamed(pugi::xml_node n, const char* name) {
    // The type test matters because the tree also keeps processing instructions, which have names
    // too and must not pass for elements.
    return n.type() == pugi::node_element && std::string_view(n.name()) == name;
}

// Every element named `name` below `node`, in document order.
Elements ByTag(pugi::xml_node node, const char* name) {
    Elements out;
    // The walk starts below `node`, so `node` itself is not a candidate, while a match nested
    // inside another match is listed as well.
    for (pugi::xml_node n = NextBelow(node, node); n; n = NextBelow(n, node))
        if (IsElementNamed(n, name)) out.push_back(n);
    return out;
}

pugi::xml_node FirstByTag(pugi::xml_node node, const char* name) {
    for (pugi::xml_node n = NextBelow(node, node); n; n = NextBelow(n, node))
        if (IsElementNamed(n, name)) return n;
    return {};
}

[[noreturn]] void Fail(const std::string& what) {
    throw AdConfigError(what);
}

// Looks at direct children only. The parse options keep comments and processing instructions, so
// these are refused here, as is text between the elements. Whitespace used for indentation is
// dropped by pugixml's defaults and does not count.
void RequireElementChildren(pugi::xml_node node) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() != pugi::node_element)
            Fail(std::string("a child of ") + node.name() + " is not an element");
}

std::string Attr(pugi::xml_node node, const char* name) {
    auto a = node.attribute(name);
    if (!a) Fail(std::string(node.name()) + " has no attribute " + name);
    return a.value();
}

void InnerText(pugi::xml_node node, std::string& out) {
    // Appends to `out` without clearing it, and gathers the text of nested elements and CDATA too:
    // text a, an element holding c, then text d gives "acd". Comments add nothing.
    for (pugi::xml_node n = NextBelow(node, node); n; n = NextBelow(n, node))
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
}

std::string ChildText(pugi::xml_node node, const char* name) {
    // Takes the first direct child of that name, unlike FirstByTag, which searches at any depth.
    // The child must exist but may be empty, which gives an empty string.
    auto c = node.child(name);
    if (!c) Fail(std::string(node.name()) + " has no child " + name);
    std::string out;
    InnerText(c, out);
    return out;
}

int ToInt(const std::string& text, const char* what) {
    int v = 0;
    if (!engine::text::TryParseInt(engine::text::Trim(text), v))
        Fail(std::string(what) + " '" + text + "' is not an integer");
    return v;
}

float ToFloat(const std::string& text, const char* what) {
    float v = 0;
    // The isfinite test refuses infinity and NaN even if the parser accepts them, so delays and
    // versions read through here are finite.
    if (!engine::text::TryParseFloat(engine::text::Trim(text), v) || !std::isfinite(v))
        Fail(std::string(what) + " '" + text + "' is not a number");
    return v;
}

// The child text of `Value` of the first AdvertisementIDName named `key`, if any.
bool ValueOfKey(pugi::xml_node id, const std::string& key, std::string& out) {
    for (pugi::xml_node n = id.first_child(); n; n = n.next_sibling()) {
        if (std::string_view(n.name()) != "AdvertisementIDName") continue;
        if (Attr(n, "Name") != key) continue;
        // The first entry with the key decides, even if its value is empty: a later entry with the
        // same key is not looked at.
        out = ChildText(n, "Value");
        return true;
    }
    return false;
}

// Ties a key of a network's AdvertisementID to the setter that stores its value. Both names are
// compared with regard to case. A null `set` marks a key whose value is looked up but not stored.
struct IdKey {
    const char* network;
    const char* key;
    void (*set)(const std::string&);
};

const IdKey kIdKeys[] = {
    {"AppLovin", "AppLovinBannerAdUnitID", &KELDSettings::SetAPPLOVIN_BANNER_ADUNIT_ID_ANDROID},
    {"AppLovin", "AppLovinInterstitialAdUnitID",
     &KELDSettings::SetAPPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID},
    {"AppLovin", "AppLovinRewardedAdUnitID", &KELDSettings::SetAPPLOVIN_REWARDED_ADUNIT_ID_ANDROID},
    {"AppLovin", "AppLovinAppOpenAdUnitID", &KELDSettings::SetAPPLOVIN_APPOPEN_ADUNIT_ID_ANDROID},
    {"FacebookAd", "FacebookBannerPlacementID",
     &KELDSettings::SetFACEBOOK_BANNER_PLACEMENT_ID_ANDROID},
    {"FacebookAd", "FacebookInterPlacementID",
     &KELDSettings::SetFACEBOOK_INTER_PLACEMENT_ID_ANDROID},
    {"FacebookAd", "FacebookRewardedPlacementID",
     &KELDSettings::SetFACEBOOK_REWARDED_PLACEMENT_ID_ANDROID},
    {"UnityAd", "UnityAds", &KELDSettings::SetUNITY_ADS_ANDROID},
    {"Chartboost", "AppID", nullptr},
    {"Chartboost", "AppSignature", nullptr},
    {"Admob", "AdmobAppID", &KELDSettings::SetAD_APP_ID_ANDROID},
    {"Admob", "AdmobAdUnitAppOpen", &KELDSettings::SetAD_UNIT_ID_APP_OPEN_ANDROID},
    {"Admob", "AdmobAdUnitBannerID", &KELDSettings::SetAD_UNIT_ID_BANNER_ANDROID},
    {"Admob", "AdmobAdUnitInterstetialID", &KELDSettings::SetAD_UNIT_ID_INTERSTETIAL_ANDROID},
    {"Admob", "AdmobAdUnitRewardedID", &KELDSettings::SetAD_UNIT_ID_REWARDED_ANDROID},
    {"Admob", "AdmobAdUnitRewardedInterstetialID",
     &KELDSettings::SetAD_UNIT_ID_REWARDED_INTER_ANDROID},
    {"Admob", "AdmobAdUnitNative", &KELDSettings::SetAD_UNIT_ID_NATIVE_ANDROID},
    {"AdColony", "AdColonyAppID", &KELDSettings::SetADCOLONY_APP_ID_ANDROID},
    {"AdColony", "AdColonyAppZoneID", &KELDSettings::SetADCOLONY_APP_ZONE_ID_ANDROID},
    {"Vungle", "VungleAppIDs", &KELDSettings::SetVUNGLE_APP_ID_ANDROID},
    {"Vungle", "VunglePlacementReferenceID",
     &KELDSettings::SetVUNGLE_PLACEMENT_REFERENCE_ID_ANDROID},
    {"Vungle", "VunglePlacementReferenceIDBanner",
     &KELDSettings::SetVUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID},
    {"Vungle", "VunglePlacementReferenceIDRewarded",
     &KELDSettings::SetVUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID},
    {"Flurry", "FlurryAPI", &KELDSettings::SetFLURRY_API_ANDROID},
};

// Writes straight into the shared AdsState in document order, so a rule broken later leaves a
// delay already stored in force. If a child appears twice, the last one wins; elements with other
// names are skipped.
void ReadIcons(pugi::xml_node icons, AdsState& ads) {
    RequireElementChildren(icons);
    engine::LogDebug("Using Ads From XML");
    for (pugi::xml_node c = icons.first_child(); c; c = c.next_sibling()) {
        const std::string_view name = c.name();
        if (name == "DelayPerAd") {
            ads.DelayPerIconAd = ToFloat(Attr(c, "Value"), "DelayPerAd");
            engine::LogDebug("Delay " + engine::text::FormatFloat(ads.DelayPerIconAd));
        } else if (name == "Icons") {
            RequireElementChildren(c);
            std::vector<IconAd> list;
            // Each child is one icon whatever its tag. The searches start below it, so its own
            // name and attributes are not read.
            for (pugi::xml_node icon = c.first_child(); icon; icon = icon.next_sibling()) {
                // An absent element gives an empty value; one without its Value is broken.
                IconAd ad;
                if (auto pic = FirstByTag(icon, "Icon")) ad.IconURL = Attr(pic, "Value");
                if (auto store = FirstByTag(icon, "PlayStoreURL"))
                    ad.PlayStoreURL = Attr(store, "Value");
                engine::LogDebug("Icon " + ad.IconURL);
                engine::LogDebug("URL " + ad.PlayStoreURL);
                list.push_back(std::move(ad));
            }
            // Stored only when the whole list has been read: a broken entry leaves the old icons
            // in place, and an Icons element without children empties the list.
            ads.Icons = std::move(list);
        }
    }
}

// Builds the events in a local list, so a broken one throws before the caller's assignment
// replaces AdEvents.
std::vector<AdvertisementEvent> ReadEvents(pugi::xml_node root) {
    std::vector<AdvertisementEvent> events;
    for (pugi::xml_node el : ByTag(root, "Advertisement")) {
        RequireElementChildren(el);
        AdvertisementEvent e;
        e.RawName = Attr(el, "Name");
        e.DefinedName = AdvertisementEventTypeFromNameIgnoreCase(e.RawName);
        if (auto skip = el.child("SkipCount")) {
            std::string text;
            InnerText(skip, text);
            if (!engine::text::TryParseInt(engine::text::Trim(text), e.SkipCount)) {
                // A bad skip count is only logged, unlike a bad percentage, which stops the parse.
                // Setting 0 makes the result independent of what the failed parse left behind.
                e.SkipCount = 0;
                engine::LogError("SkipCount '" + text + "' of " + e.RawName + " is no integer");
            }
        } else {
            engine::LogError("No SkipCount at " + e.RawName + "; 0 used");
        }
        for (pugi::xml_node t = el.first_child(); t; t = t.next_sibling()) {
            if (std::string_view(t.name()) != "AdvertisementType") continue;
            AdvertisementInfo info;
            info.RawType = Attr(t, "Name");
            // An unknown network name becomes Admob here; RawType keeps what the document said.
            info.Type = AdvertisementTypeFromName(info.RawType);
            info.Percentage = ToInt(ChildText(t, "Percentage"), "Percentage");
            e.Advertisements.push_back(std::move(info));
        }
        if (e.Advertisements.empty()) Fail("Advertisement " + e.RawName + " has no entries");
        engine::LogDebug("I Am Event Of Name " + e.RawName + " Skip Count " +
                         std::to_string(e.SkipCount));
        events.push_back(std::move(e));
    }
    return events;
}

std::vector<AdvertisementType> ReadFailureStack(pugi::xml_node root) {
    std::vector<AdvertisementType> stack;
    for (pugi::xml_node fs : ByTag(root, "FailureStack")) {
        RequireElementChildren(fs);
        // Several FailureStack elements are joined in document order. A child with another name
        // still takes a place, as NONE: Vungle, some other element, Admob gives Vungle, NONE,
        // Admob.
        for (pugi::xml_node c = fs.first_child(); c; c = c.next_sibling())
            stack.push_back(std::string_view(c.name()) == "AdvertisementType"
                                ? AdvertisementTypeFromName(Attr(c, "Name"))
                                : AdvertisementType::NONE);
    }
    // The default applies if no FailureStack was found or all were empty. A stack made up of NONE
    // places is not empty and stands as read.
    if (stack.empty()) return AdvertisementHandler::DefaultFailureStack();
    engine::LogDebug("Reading Failure Stack From Online File");
    return stack;
}

// Works in two passes: the first checks and collects each list, the second calls the setters. A
// broken entry therefore throws before any identifier has changed.
void ReadIdentifiers(pugi::xml_node root) {
    Elements lists = ByTag(root, "AdvertisementIDs");
    if (lists.empty()) {
        engine::LogDebug("Using Hard Coded Ads 0");
        return;
    }
    // The last AdvertisementID naming a network supplies its values.
    std::map<std::string, pugi::xml_node> byNetwork;
    for (pugi::xml_node list : lists) {
        RequireElementChildren(list);
        for (pugi::xml_node id = list.first_child(); id; id = id.next_sibling()) {
            if (std::string_view(id.name()) != "AdvertisementID") continue;
            RequireElementChildren(id);
            for (pugi::xml_node n = id.first_child(); n; n = n.next_sibling()) {
                if (std::string_view(n.name()) != "AdvertisementIDName") continue;
                Attr(n, "Name");
                if (!n.child("Value")) Fail("AdvertisementIDName has no Value");
            }
            // The whole element is replaced, nothing is merged. If a first Admob element holds
            // AdmobAppID and a second only AdmobAdUnitBannerID, only the banner value is set.
            byNetwork[Attr(id, "Name")] = id;
        }
    }
    for (const IdKey& k : kIdKeys) {
        auto it = byNetwork.find(k.network);
        if (it == byNetwork.end()) continue;
        std::string value;
        if (ValueOfKey(it->second, k.key, value) && !value.empty() && k.set) k.set(value);
    }
}

void ReadDialogues(pugi::xml_node root, AdsState& ads) {
    // The update values are gathered over all elements, later ones overwriting earlier ones, and
    // stored only if a LiveVersion was seen. SkipCount and Text are required even when there is
    // none.
    bool haveLive = false;
    float live = 0;
    int skip = 0;
    std::string text;
    Elements updates = ByTag(root, "UpdateVersionDialogue");
    for (pugi::xml_node u : updates) {
        RequireElementChildren(u);
        skip = ToInt(ChildText(u, "SkipCount"), "SkipCount");
        text = ChildText(u, "Text");
        for (pugi::xml_node c = u.first_child(); c; c = c.next_sibling())
            if (std::string_view(c.name()) == "LiveVersion") {
                live = ToFloat(Attr(c, "Value"), "LiveVersion");
                haveLive = true;
            }
    }
    if (haveLive) {
        engine::LogDebug("Using UpdateDialogue From XML");
        ads.ShouldShowUpdateDialogue = true;
        ads.UpdateDialogueSkipCount = skip;
        ads.UpdateDialogueText = text;
        ads.UpdateDialogueVersion = live;
        engine::LogDebug("Setting Ad Initializer ");
    }

    Elements infos = ByTag(root, "InformationDialogue");
    for (pugi::xml_node i : infos) {
        // All three are read before any is stored, so a broken element leaves no mix of old and
        // new values. Earlier elements have taken effect by then; the last one wins.
        std::string t = ChildText(i, "Text");
        std::string h = ChildText(i, "Heading");
        float v = ToFloat(ChildText(i, "InformationVersion"), "InformationVersion");
        ads.InformationDialogueText = std::move(t);
        ads.InformationDialogueHeading = std::move(h);
        ads.InformationDialogueVersion = v;
    }
    if (!infos.empty()) {
        ads.ShouldShowInformationDialogue = true;
        engine::LogDebug("Using Information Dialogue From XML");
    }

    Elements privacy = ByTag(root, "PrivacyDialogue");
    for (pugi::xml_node p : privacy) {
        std::string t = ChildText(p, "Text");
        std::string url = ChildText(p, "PrivacyURL");
        ads.PrivacyDialogueText = std::move(t);
        ads.PrivacyDialogueURL = std::move(url);
    }
    if (!privacy.empty()) {
        ads.ShouldShowPrivacyDialogue = true;
        engine::LogDebug("Using Privacy Dialogue From XML");
    }
}

// As a fragment, so that text beside the root reaches the tree and the check that refuses it.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;

// A document that is not well-formed XML is refused whole: nothing of it takes effect.
void LoadDocument(pugi::xml_document& doc, const std::string& text, const char* what) {
    if (std::string why = CheckAdDocumentText(text); !why.empty())
        Fail(std::string(what) + ": " + why);
    auto result = doc.load_buffer(text.data(), text.size(), kParseOptions);
    if (!result) Fail(std::string(what) + ": " + result.description());
    if (std::string why = CheckAdDocumentTree(doc); !why.empty())
        Fail(std::string(what) + ": " + why);
}

}  // namespace

void AdvertisementHandler::ParseConfigurationText(const std::string& text) {
    pugi::xml_document doc;
    LoadDocument(doc, text, "configuration XML");
    LoadAdsSettingsFromXMLDocument(doc);
}

void AdvertisementHandler::LoadAdsSettingsFromXMLDocument(const pugi::xml_document& document) {
    // The order of the steps decides what a broken document leaves behind: brand name first, then
    // icons, events, failure stack, identifiers, show delay and dialogues. A failure keeps what
    // was stored up to that point and skips the rest.
    auto& ads = AdsState::Get();
    pugi::xml_node root = document;

    if (auto b = FirstByTag(root, "ApplicationBrandName"))
        ApplicationBrandNameSTR = Attr(b, "Value");
    // The value is not used, but an iOSAppID element without a Value still stops the parse.
    if (auto ios = FirstByTag(root, "iOSAppID")) Attr(ios, "Value");
    std::string delay;
    // Read here but applied after the identifiers: a missing Value stops the parse before the
    // icons, while a value that is no number stops it only once the identifiers are set. An absent
    // or blank delay keeps the current one.
    if (auto d = FirstByTag(root, "AdShowDelay")) delay = Attr(d, "Value");

    if (auto icons = FirstByTag(root, "AdvertisementIcons")) ReadIcons(icons, ads);

    AdEvents = ReadEvents(root);
    FailureStack = ReadFailureStack(root);
    engine::LogDebug("Failure Stack Will Be");
    for (AdvertisementType t : FailureStack) engine::LogDebug(std::string(ToString(t)));

    ReadIdentifiers(root);
    if (!engine::text::Trim(delay).empty())
        KELDSettings::SetAD_SHOW_DELAY(ToFloat(delay, "AdShowDelay"));

    ReadDialogues(root, ads);

    for (auto& e : AdEvents) e.ComputeRanges();
}

void AdvertisementHandler::LoadBrandSettingsFromXMLData(const std::string& text,
                                                        const std::string& brandName) {
    pugi::xml_document doc;
    LoadDocument(doc, text, "brand XML");
    pugi::xml_node brands = FirstByTag(doc, "Brands");
    if (!brands) return;
    RequireElementChildren(brands);
    auto& brand = KELDSettings::Instance().Brand;
    for (pugi::xml_node b = brands.first_child(); b; b = b.next_sibling()) {
        if (std::string_view(b.name()) != "Brand") continue;
        // The name must match exactly, case included. Each Brand needs a Name, even one not asked
        // for, and the loop does not stop at a match, so a second match is applied over the first.
        if (Attr(b, "Name") != brandName) continue;
        auto value = [&](const char* name) {
            pugi::xml_node n = FirstByTag(b, name);
            return n ? Attr(n, "Value") : std::string();
        };
        // Starts from a copy of the current brand, so Instagram_URL and Youtube_URL keep their
        // value if the document gives none; the other links and the key are overwritten, with an
        // empty string when absent. An element without its Value throws while only the copy has
        // changed.
        ApplicationBrand found = brand;
        found.BrandName = brandName;
        found.MoreAppURL_Android = value("MoreAppURL_Android");
        found.MoreAppsURL_iOS = value("MoreAppsURL_iOS");
        found.FB_URL = value("FB_URL");
        found.Twitter_URL = value("Twitter_URL");
        found.GPlus_URL = value("GPlus_URL");
        if (auto v = value("Instagram_URL"); !v.empty()) found.Instagram_URL = v;
        if (auto v = value("Youtube_URL"); !v.empty()) found.Youtube_URL = v;
        found.AppLovinAppID = value("AppLovinAppID");
        engine::LogDebug("Found Brand");
        brand.Youtube_URL = found.Youtube_URL;
        engine::LogDebug("Youtube Link is " + found.Youtube_URL);
        KELDSettings::SetApplicationBrand(found);
        engine::LogDebug("Brand Settings From Server | " + found.MoreAppURL_Android + " | " +
                         found.MoreAppsURL_iOS + " | " + found.FB_URL + " | " + found.Twitter_URL +
                         " | " + found.GPlus_URL + " | " + MaskKey(found.AppLovinAppID) + " | ");
    }
}

}  // namespace game
