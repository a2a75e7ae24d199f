/*
 * Turns the position record into XML text and back with pugixml. Both directions use the number
 * forms of xmltext, so a finite coordinate reads back as the same float. Deserialize fills a fresh
 * record and returns it only when each coordinate it found has parsed, so a failure never yields a
 * half-filled one.
 */
#include "game/progress/store/UserData.h"

#include <sstream>

#include <pugixml.hpp>

#include "game/progress/store/XmlText.h"

namespace game {

std::string UserData::Serialize() const {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto root = doc.append_child("UserData");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    auto user = root.append_child("_iUser");
    user.append_child("x").text().set(xmltext::FormatFloat(_iUser.x).c_str());
    user.append_child("y").text().set(xmltext::FormatFloat(_iUser.y).c_str());
    user.append_child("z").text().set(xmltext::FormatFloat(_iUser.z).c_str());
    user.append_child("name").text().set(_iUser.name.c_str());
    std::ostringstream out;
    // format_raw leaves out indentation and line breaks, and format_write_bom puts the byte-order
    // mark in front.
    doc.save(out, "", pugi::format_raw | pugi::format_write_bom, pugi::encoding_utf8);
    return out.str();
}

std::optional<UserData> UserData::Deserialize(std::string_view text, std::string& error) {
    // The offset in a parse error therefore counts from the byte after the mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    pugi::xml_document doc;
    auto parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("not well-formed XML (") + parsed.description() + " at offset " +
                std::to_string(parsed.offset) + ")";
        return std::nullopt;
    }
    auto root = doc.document_element();
    if (std::string_view(root.name()) != "UserData") {
        error = std::string("the document is a \"") + root.name() + "\", not UserData";
        return std::nullopt;
    }
    UserData out;
    auto user = root.child("_iUser");
    for (auto [name, field] : {std::pair{"x", &out._iUser.x}, std::pair{"y", &out._iUser.y},
                               std::pair{"z", &out._iUser.z}}) {
        auto n = user.child(name);
        // A missing coordinate keeps its default of 0, but an element that is present and empty is
        // an error, since "" is not a float.
        if (!n) continue;
        std::string why;
        auto v = xmltext::ParseFiniteFloat(n.child_value(), why);
        if (!v) {
            error = std::string(name) + " \"" + n.child_value() + "\" " + why;
            return std::nullopt;
        }
        *field = *v;
    }
    // pugixml answers lookups on a missing node with empty results, so no name element gives an
    // empty name. A document with just the root loads as 0, 0, 0 and no name.
    out._iUser.name = user.child("name").child_value();
    return out;
}

}  // namespace game
