#pragma once
// The icon browser's model: search text, style filter and paging over the icon metadata. The
// scene's controls set the fields and call RefreshIcons; `Icons` is the page to show.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/tools/FontAwesomeIcon.h"

namespace game {

class FontAwesomePresentation : public engine::Component {
public:
    std::string SearchIcon;
    int totalSearchIconResults = 0;
    std::vector<FontAwesomeIcon> Icons;
    std::vector<std::string> styles{"all styles", "regular", "solid", "brands"};
    std::vector<std::string> perPageValues{"25", "50", "75", "100"};
    int selectedPageNo = 1;  // counted from 1
    int selectedStyleIndex = 0;
    int selectedPerPageIndex = 0;
    bool overrideFontAsset = true;
    // Font resources the glyphs are drawn with, by style; empty for none.
    std::string AllStylesFontAsset = "FontAwesome";
    std::string RegularFontAsset = "FontAwesome";
    std::string SolidFontAsset = "FontAwesome";
    std::string BrandsFontAsset = "FontAwesome";

    // The entry of `styles` at `selectedStyleIndex`; "all styles" when the index is outside.
    std::string GetSelectedStyle() const;
    // The font of the selected style; empty for a style without one.
    std::string GetFontAssetWithSelectedStyle() const;
    // The entry of `perPageValues` at `selectedPerPageIndex` as a number; 25 when the index is
    // outside or the entry is not a number above 0.
    int GetSelectedPerPage() const;
    int GetAllIconsCount() const { return totalSearchIconResults; }
    void ResetIconsPaging() { selectedPageNo = 1; }
    // Searches again and takes the selected page into `Icons`. A page number outside the pages
    // there are moves to the nearest one (the last, or 1), so the browser never shows an empty
    // page while icons match.
    void RefreshIcons();
    // The number of pages at the current page size (1 when nothing matches).
    int PageCount() const;
    void RefreshAll() {}

    const engine::OperationTable* Operations() const override;
};

}  // namespace game
