#pragma once
// Supplies the ad SDK key of the selected brand. Writing the key into the Android manifest is an
// editor step; at run time it does nothing.
#include <string>

namespace pugi {
class xml_node;
}

namespace game {

class AppLovinManifestEditor {
public:
    static constexpr const char* appLovinMetaTagName = "applovin.sdk.key";
    static constexpr const char* AndroindManifestPath =
        "AppLovinSdk/Plugins/Android/AndroidManifest.xml";

    static std::string GetSelectedBrandAppLovinID();
    static void GenerateManifest() {}
    static bool CheckAndFixManifest() { return true; }

    // The first child of `parent` whose name is `name` exactly; an empty node when none.
    static pugi::xml_node FindChildNode(const pugi::xml_node& parent, const std::string& name);
    // The first child element of `parent` named `name` whose attribute `androidName` in the
    // namespace `ns` (bound to a prefix on the element or an ancestor) equals `value`.
    static pugi::xml_node FindElementWithAndroidName(const std::string& name,
                                                     const std::string& androidName,
                                                     const std::string& ns,
                                                     const std::string& value,
                                                     const pugi::xml_node& parent);
};

}  // namespace game
