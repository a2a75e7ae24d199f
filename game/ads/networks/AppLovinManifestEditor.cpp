/*
 * Reads the selected brand's SDK key from the settings and offers two searches over the direct
 * children of an XML node. The attribute search resolves the namespace to whatever prefix the
 * document binds, so it does not depend on a fixed prefix.
 */
#include "game/ads/networks/AppLovinManifestEditor.h"

#include <pugixml.hpp>

#include "game/ads/KELDSettings.h"

namespace game {

namespace {

// The prefix bound to namespace `ns` at `node`, searching outward; empty when unbound.
std::string PrefixOf(pugi::xml_node node, const std::string& ns) {
    // Starts at the node itself, so the nearest matching declaration wins over one on an ancestor.
    for (; node; node = node.parent())
        for (pugi::xml_attribute a : node.attributes()) {
            const std::string n = a.name();
            // The six characters of "xmlns:" are cut off: "xmlns:android" gives "android". A
            // default namespace, declared as plain "xmlns", is not considered.
            if (n.rfind("xmlns:", 0) == 0 && ns == a.value()) return n.substr(6);
        }
    return {};
}

}  // namespace

std::string AppLovinManifestEditor::GetSelectedBrandAppLovinID() {
    return KELDSettings::Instance().Brand.AppLovinAppID;
}

pugi::xml_node AppLovinManifestEditor::FindChildNode(const pugi::xml_node& parent,
                                                     const std::string& name) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (name == c.name()) return c;
    return {};
}

pugi::xml_node AppLovinManifestEditor::FindElementWithAndroidName(const std::string& name,
                                                                  const std::string& androidName,
                                                                  const std::string& ns,
                                                                  const std::string& value,
                                                                  const pugi::xml_node& parent) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element || name != c.name()) continue;
        const std::string prefix = PrefixOf(c, ns);
        // With no prefix bound, the qualified attribute name cannot be formed, so the element is
        // passed over.
        if (prefix.empty()) continue;
        if (value == c.attribute((prefix + ":" + androidName).c_str()).value()) return c;
    }
    return {};
}

}  // namespace game
