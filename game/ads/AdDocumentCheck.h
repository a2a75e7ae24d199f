#pragma once
// What the ad documents must be before anything in them takes effect: well-formed XML, of a size
// and depth the game reads without risk. The XML reader is lenient (it takes two roots, a
// repeated attribute, an unknown entity, bytes that are no UTF-8), and a document it takes is
// applied; so the publisher's documents are held to XML's own rules first.
#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// Deeper than any document the publisher's tools write by far; a bound that no walk of the
// documents can be made to go past.
inline constexpr int kAdDocumentMaxDepth = 64;
// The largest document read (the shipped one is a few kilobytes).
inline constexpr size_t kAdDocumentMaxBytes = size_t{1} << 20;

// The text as a whole: UTF-8 throughout, and no entity reference but XML's five and character
// references (outside comments, CDATA sections and processing instructions). Empty when it
// passes, else why not.
std::string CheckAdDocumentText(std::string_view text);

// The parsed tree: one root element and no text beside it, no attribute twice on an element,
// no element nested deeper than kAdDocumentMaxDepth. Empty when it passes, else why not.
std::string CheckAdDocumentTree(const pugi::xml_document& document);

}  // namespace game
