/*
 * Turns input on the icon browser's screen into changes of the model, then redraws from the model.
 * Each handler changes one setting and ends in Show, which refreshes the icon list and rewrites
 * the cells, the page line and the button states. The view keeps no copy of the search, style or
 * page. Handlers do nothing without a model, and controls that no longer exist are skipped.
 */
#include "content/scenes/tools/IconBrowserView.h"

#include "game/tools/FontAwesomeIcon.h"

namespace content {

namespace {

// The same values as the theme's button and quietButton colours.
constexpr engine::Color kChosen{0.93f, 0.62f, 0.12f, 1};
constexpr engine::Color kNotChosen{0.36f, 0.40f, 0.48f, 1};

// A missing image is skipped but still counts as a position, so the others keep their index. If no
// index equals the chosen one, every button gets the unchosen colour.
void Mark(std::vector<engine::Ref<engine::Image>>& buttons, int chosen) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (auto* img = buttons[i].get())
            img->color = static_cast<int>(i) == chosen ? kChosen : kNotChosen;
}

}  // namespace

void IconBrowserView::Start() {
    Show();
}

void IconBrowserView::Update() {
    auto* field = searchField.get();
    if (!field) return;
    auto& in = runtime().input();
    std::string typed;
    // Keys that go down in the same frame are joined in a fixed order: letters, then digits, then
    // space.
    for (char c = 'a'; c <= 'z'; ++c)
        if (in.GetKeyDown(std::string(1, c))) typed += c;
    for (char c = '0'; c <= '9'; ++c)
        if (in.GetKeyDown(std::string(1, c))) typed += c;
    if (in.GetKeyDown("space")) typed += ' ';
    // Type takes the field's whole new text, so the old text is put in front. The search itself
    // runs from the field's change listener.
    if (!typed.empty()) field->Type(field->text() + typed);
}

void IconBrowserView::Search(const std::string& text) {
    auto* p = presentation.get();
    if (!p) return;
    p->SearchIcon = text;
    // The page number goes back before Show, since a narrower result may have fewer pages than the
    // one being viewed.
    p->ResetIconsPaging();
    Show();
}

void IconBrowserView::ClearSearch() {
    // Going through the field empties the visible text too; the direct search is for a view
    // without a field.
    if (auto* field = searchField.get())
        field->Type("");
    else
        Search("");
}

void IconBrowserView::SelectStyle(int index) {
    auto* p = presentation.get();
    if (!p) return;
    p->selectedStyleIndex = index;
    p->ResetIconsPaging();
    Show();
}

void IconBrowserView::SelectPerPage(int index) {
    auto* p = presentation.get();
    if (!p) return;
    p->selectedPerPageIndex = index;
    p->ResetIconsPaging();
    Show();
}

void IconBrowserView::NextPage() {
    auto* p = presentation.get();
    // Pages count from 1, so with 3 pages the step from page 3 is refused. The check holds even if
    // the call does not come from the button.
    if (!p || p->selectedPageNo >= p->PageCount()) return;
    ++p->selectedPageNo;
    Show();
}

void IconBrowserView::PreviousPage() {
    auto* p = presentation.get();
    if (!p || p->selectedPageNo <= 1) return;
    --p->selectedPageNo;
    Show();
}

void IconBrowserView::Show() {
    auto* p = presentation.get();
    if (!p) return;
    // Must come first: the cells and counts below read what this refresh leaves in the model.
    p->RefreshIcons();
    const std::string font = p->overrideFontAsset ? p->GetFontAssetWithSelectedStyle() : "";
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        auto* root = cell.root.get();
        if (!root) continue;
        // With 25 icons on the page, cells 0 to 24 are shown and the rest are hidden, keeping
        // their old text.
        const bool shown = i < p->Icons.size();
        root->SetActive(shown);
        if (!shown) continue;
        const game::FontAwesomeIcon& icon = p->Icons[i];
        if (auto* g = cell.glyph.get()) {
            g->text = game::IconGlyph(icon.unicode);
            g->font = font;
        }
        if (auto* n = cell.name.get()) n->text = icon.name;
    }
    const int pages = p->PageCount();
    if (auto* t = pageText.get()) {
        const int n = p->GetAllIconsCount();
        t->text = "Page " + std::to_string(p->selectedPageNo) + " of " + std::to_string(pages) +
                  ", " + std::to_string(n) + (n == 1 ? " icon" : " icons");
    }
    // The same limits as in PreviousPage and NextPage. With one page or none, both buttons are
    // off.
    if (auto* b = previousButton.get()) b->interactable = p->selectedPageNo > 1;
    if (auto* b = nextButton.get()) b->interactable = p->selectedPageNo < pages;
    Mark(styleButtons, p->selectedStyleIndex);
    Mark(perPageButtons, p->selectedPerPageIndex);
}

// The names must match the strings the scene passes to BindOperation. The table is built once and
// shared by all views.
const engine::OperationTable* IconBrowserView::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("Search", &IconBrowserView::Search)
                                  .Add("ClearSearch", &IconBrowserView::ClearSearch)
                                  .Add("SelectStyle", &IconBrowserView::SelectStyle)
                                  .Add("SelectPerPage", &IconBrowserView::SelectPerPage)
                                  .Add("NextPage", &IconBrowserView::NextPage)
                                  .Add("PreviousPage", &IconBrowserView::PreviousPage)
                                  .Add("Show", &IconBrowserView::Show);
    return &table;
}

}  // namespace content
