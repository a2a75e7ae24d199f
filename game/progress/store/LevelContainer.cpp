/*
 * Converts a list of levels to and from XML, as text or as a file. Save writes what ToXml builds;
 * Load reads a file and passes its text to LoadFromText, which does the parsing and checking.
 * Reading is all or nothing: one bad number rejects the whole list, while a missing element keeps
 * its default. Failures are logged here, and the caller sees only false or an empty optional.
 */
#include "game/progress/store/LevelContainer.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/Runtime.h"
#include "game/progress/store/XmlText.h"

namespace game {

namespace {

constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

void AddFloat(pugi::xml_node parent, const char* name, float value) {
    // Formats through xmltext instead of pugixml's own float conversion, so the helpers that write
    // a number and those that read it back stay a pair.
    parent.append_child(name).text().set(xmltext::FormatFloat(value).c_str());
}

// A missing element keeps the field's default, as the serializer does; a present one must
// hold its type.
bool ReadFloat(pugi::xml_node parent, const char* name, float& into, std::string& error) {
    pugi::xml_node n = parent.child(name);
    // This also covers a missing StartPosition: pugixml then passes a null node as the parent,
    // whose children are null too, so all three coordinates keep their defaults.
    if (!n) return true;
    std::string why;
    auto v = xmltext::ParseFiniteFloat(n.child_value(), why);
    if (!v) {
        // An element that is present but empty is not treated as missing; its empty text goes to
        // the parser like any other.
        error = std::string(name) + " \"" + n.child_value() + "\" " + why;
        return false;
    }
    into = *v;
    return true;
}

}  // namespace

std::string LevelContainer::ToXml() const {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto root = doc.append_child("LevelContainer");
    root.append_attribute("xmlns:xsi") = kXsi;
    root.append_attribute("xmlns:xsd") = kXsd;
    auto levels = root.append_child("Levels");
    for (const Level& level : Levels) {
        auto l = levels.append_child("Level");
        auto pos = l.append_child("StartPosition");
        AddFloat(pos, "x", level.StartPosition.x);
        AddFloat(pos, "y", level.StartPosition.y);
        AddFloat(pos, "z", level.StartPosition.z);
        l.append_child("DifficultyFactor").text().set(level.DifficultyFactor);
    }
    std::ostringstream out;
    // The declaration node added above is the one written; pugixml adds its own only when a
    // document has none.
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

bool LevelContainer::Save(const std::string& path) const {
    std::string error;
    if (xmltext::WriteFileReplacing(path, ToXml(), error)) return true;
    engine::LogError("LevelContainer.Save: " + error);
    return false;
}

std::optional<LevelContainer> LevelContainer::Load(const std::string& path) {
    std::string error;
    auto text = xmltext::ReadFile(path, error);
    if (!text) {
        engine::LogError("LevelContainer.Load: " + error);
        return std::nullopt;
    }
    return LoadFromText(*text);
}

std::optional<LevelContainer> LevelContainer::LoadFromText(std::string_view text) {
    // Drops the three bytes of a UTF-8 byte order mark, so the offset in a parse error counts from
    // after the mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    pugi::xml_document doc;
    // Default parsing: no document type, no entities beyond XML's own five.
    auto parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        engine::LogError(std::string("LevelContainer: the level list is not well-formed XML (") +
                         parsed.description() + " at offset " + std::to_string(parsed.offset) +
                         ")");
        return std::nullopt;
    }
    auto root = doc.document_element();
    // Well-formed XML with another root is refused with a debug line only, whereas malformed text
    // is logged as an error.
    if (std::string_view(root.name()) != "LevelContainer") {
        engine::LogDebug(std::string("LevelContainer: the document is a \"") + root.name() +
                         "\", not a level list");
        return std::nullopt;
    }
    LevelContainer out;
    std::string error;
    // Without a Levels element the range is empty, and the result is a valid list of no levels,
    // not a failure.
    for (auto node : root.child("Levels").children("Level")) {
        Level level;
        auto pos = node.child("StartPosition");
        // The checks stop at the first bad coordinate, so `error` names that one.
        if (!ReadFloat(pos, "x", level.StartPosition.x, error) ||
            !ReadFloat(pos, "y", level.StartPosition.y, error) ||
            !ReadFloat(pos, "z", level.StartPosition.z, error)) {
            // The number of levels accepted so far is the zero-based index of the current one: a
            // fault in the third is reported as level 2.
            engine::LogError("LevelContainer: level " + std::to_string(out.Levels.size()) + ": " +
                             error);
            return std::nullopt;
        }
        if (auto df = node.child("DifficultyFactor")) {
            auto v = xmltext::ParseInt(df.child_value());
            if (!v) {
                engine::LogError("LevelContainer: level " + std::to_string(out.Levels.size()) +
                                 ": DifficultyFactor \"" + df.child_value() + "\" is not an int");
                return std::nullopt;
            }
            level.DifficultyFactor = *v;
        }
        out.Levels.push_back(level);
    }
    return out;
}

}  // namespace game
