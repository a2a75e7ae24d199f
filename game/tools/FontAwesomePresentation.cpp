/*
 * Holds the icon browser's choices and turns them into one page of icons. RefreshIcons resolves
 * the style, queries FontAwesomeDAL, stores the total, corrects the page number and copies the
 * page into Icons. The style and page size getters fall back with a log line when an index is out
 * of range, so a bad selection still yields a list.
 */
#include "game/tools/FontAwesomePresentation.h"

#include <algorithm>
#include <cstdint>

#include "engine/Text.h"
#include "game/tools/FontAwesomeDAL.h"

namespace game {

namespace {

constexpr int kFallbackPerPage = 25;

template <class T>
bool Inside(const std::vector<T>& v, int i) {
    // The sign is tested before the cast, since a negative index would become a huge unsigned
    // value.
    return i >= 0 && static_cast<size_t>(i) < v.size();
}

}  // namespace

std::string FontAwesomePresentation::GetSelectedStyle() const {
    if (!Inside(styles, selectedStyleIndex)) {
        engine::LogWarning("Icon style " + std::to_string(selectedStyleIndex) +
                           " is not in the list; showing all styles");
        return "all styles";
    }
    return styles[static_cast<size_t>(selectedStyleIndex)];
}

std::string FontAwesomePresentation::GetFontAssetWithSelectedStyle() const {
    // An index outside the list comes back as "all styles" and so gets that font; a style name
    // added to the list but not handled here gets an empty string.
    const std::string style = GetSelectedStyle();
    if (style == "all styles") return AllStylesFontAsset;
    if (style == "regular") return RegularFontAsset;
    if (style == "brands") return BrandsFontAsset;
    if (style == "solid") return SolidFontAsset;
    return {};
}

int FontAwesomePresentation::GetSelectedPerPage() const {
    int perPage = 0;
    // The checks run in order: the index before the element is read, then the parse, then the
    // sign. A page size of zero must not get through, because PageCount divides by it.
    if (Inside(perPageValues, selectedPerPageIndex) &&
        engine::text::TryParseInt(perPageValues[static_cast<size_t>(selectedPerPageIndex)],
                                  perPage) &&
        perPage > 0)
        return perPage;
    engine::LogWarning("Icons per page " + std::to_string(selectedPerPageIndex) +
                       " is not a page size; showing " + std::to_string(kFallbackPerPage));
    return kFallbackPerPage;
}

int FontAwesomePresentation::PageCount() const {
    const long long perPage = GetSelectedPerPage();
    const long long n = totalSearchIconResults > 0 ? totalSearchIconResults : 0;
    // Rounds up: 50 icons at 25 per page give (50 + 24) / 25 = 2 pages, and 51 give 3. The sum is
    // done in long long so that a total near the int maximum can't overflow.
    return n == 0 ? 1 : static_cast<int>((n + perPage - 1) / perPage);
}

void FontAwesomePresentation::RefreshIcons() {
    const std::string style = GetSelectedStyle();
    // The DAL takes an empty style to mean no filter; the label "all styles" would be compared
    // literally and match nothing unless the metadata had such a style.
    const std::string filter = style == "all styles" ? std::string() : style;
    std::vector<FontAwesomeIcon> found = FontAwesomeDAL::GetInstance().GetIcons(filter, SearchIcon);
    const size_t n = found.size();
    // Must be stored before PageCount is called, which works from this field. The cap keeps the
    // conversion to int in range.
    totalSearchIconResults = static_cast<int>(std::min<size_t>(n, INT32_MAX));
    const int pages = PageCount();
    if (selectedPageNo < 1 || selectedPageNo > pages) {
        const int moved = selectedPageNo < 1 ? 1 : pages;
        engine::LogDebug("Icon page " + std::to_string(selectedPageNo) + " of " +
                         std::to_string(pages) + " does not exist; showing page " +
                         std::to_string(moved));
        selectedPageNo = moved;
    }
    const size_t perPage = static_cast<size_t>(GetSelectedPerPage());
    // With 51 results at 25 per page, a request for page 5 has been moved to page 3, so start is
    // 50, end is 51 and one icon is shown. With no results the page is 1 and both ends are 0,
    // which empties Icons.
    const size_t start = perPage * static_cast<size_t>(selectedPageNo - 1);
    const size_t end = std::min(n, start + perPage);
    Icons.assign(found.begin() + static_cast<std::ptrdiff_t>(std::min(start, n)),
                 found.begin() + static_cast<std::ptrdiff_t>(end));
}

const engine::OperationTable* FontAwesomePresentation::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("RefreshIcons", &FontAwesomePresentation::RefreshIcons)
            .Add("ResetIconsPaging", &FontAwesomePresentation::ResetIconsPaging)
            .Add("RefreshAll", &FontAwesomePresentation::RefreshAll);
    return &table;
}

}  // namespace game
