// "IconBrowser": a makers' screen over the icon font. A search field and style buttons narrow
// the list, page-size and page buttons walk it, and each cell shows a glyph in the icon font
// with the icon's name under it.
#include "content/ui/Ui.h"
#include "content/scenes/tools/IconBrowserView.h"
#include "content/scenes/tools/Tools.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace ui;

constexpr int kColumns = 10;
constexpr int kRows = 10;  // room for the largest page, 100 icons

// The input field sits on the panel that draws its box, and what is typed shows in a child label.
// The label is 20 pixels narrower than the box, so a 420 pixel field leaves 10 pixels free at each
// end.
engine::InputField* SearchField(Runtime& rt, GameObject* parent, const Rect& box) {
    auto* field = Panel(rt, parent, "SearchField", box, {0.95f, 0.95f, 0.93f, 1});
    auto* input = field->AddComponent<engine::InputField>();
    input->characterLimit = 40;
    auto* text = Label(rt, field, "SearchFieldText", Centered(0, 0, box.w() - 20, box.h()), "", 22);
    text->color = {0.08f, 0.08f, 0.1f, 1};
    text->alignment = engine::TextAnchor::MiddleLeft;
    input->textComponent = text;
    return input;
}

}  // namespace

// The presentation and the view are made before the controls, because each control binds to the
// view as it is built. The style and page-size loops read the presentation's lists right here, so
// those must be filled by the time AddComponent returns; an empty list gives no buttons.
void BuildIconBrowserScene(Runtime& rt) {
    Camera(rt);
    auto* canvas = Canvas(rt, "IconBrowserCanvas");
    Panel(rt, canvas, "IconBrowserBackground", Fill(), {0.12f, 0.15f, 0.2f, 1});
    Label(rt, canvas, "IconBrowserTitle", Centered(-520, 320, 200, 50), "Icons", 34);

    auto* browser = rt.CreateObject("IconBrowser");
    auto* presentation = browser->AddComponent<game::FontAwesomePresentation>();
    auto* view = browser->AddComponent<IconBrowserView>();
    view->presentation = presentation;

    auto* search = SearchField(rt, canvas, Centered(-190, 320, 420, 44));
    view->searchField = search;
    engine::Ref<IconBrowserView> viewRef(view);
    // The listener holds a reference it checks on each change, not the bare pointer, so text that
    // changes after the view is gone does nothing.
    search->onValueChanged.AddListener([viewRef](const std::string& text) {
        if (auto* v = viewRef.get()) v->Search(text);
    });
    ui::OnClick(Button(rt, canvas, "ClearSearchButton", Centered(90, 320, 110, 44), "Clear",
                       theme().quietButton),
                engine::BindOperation(view, "ClearSearch"));

    // A button's place in styleButtons, the index passed to SelectStyle and the index in styles
    // are one number; keep them in step. At 150 pixels a step, the fourth button ends at x = 60,
    // while a fifth would reach 210 and overlap the "Per page" label, which starts at 190.
    for (size_t i = 0; i < presentation->styles.size(); ++i) {
        const std::string& style = presentation->styles[i];
        auto* b = Button(rt, canvas, "Style" + std::to_string(i) + "Button",
                         Centered(-460.0f + 150.0f * static_cast<float>(i), 262, 140, 40), style,
                         theme().quietButton);
        ui::OnClick(b, engine::BindOperation(view, "SelectStyle", static_cast<int>(i)));
        view->styleButtons.emplace_back(b->gameObject().GetComponent<engine::Image>());
    }
    Label(rt, canvas, "PerPageLabel", Centered(250, 262, 120, 40), "Per page", 20);
    // The same index rule holds here for perPageValues. Four buttons fit: the fourth is centred at
    // 578 and ends at 612, inside the 640 pixel half-width of the screen.
    for (size_t i = 0; i < presentation->perPageValues.size(); ++i) {
        auto* b = Button(rt, canvas, "PerPage" + std::to_string(i) + "Button",
                         Centered(350.0f + 76.0f * static_cast<float>(i), 262, 68, 40),
                         presentation->perPageValues[i], theme().quietButton);
        ui::OnClick(b, engine::BindOperation(view, "SelectPerPage", static_cast<int>(i)));
        view->perPageButtons.emplace_back(b->gameObject().GetComponent<engine::Image>());
    }

    auto* grid = Panel(rt, canvas, "IconGrid", Centered(0, -10, 1240, 480));
    const float cellW = 1240.0f / kColumns, cellH = 480.0f / kRows;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const std::string n = std::to_string(i);
        // Positions are cell centres measured from the grid's centre, hence the half cell. With
        // cells of 124 by 48, icon 23 is column 3, row 2, at x = -620 + 124 * 3.5 = -186 and y =
        // 240 - 48 * 2.5 = 120.
        const float x = -620.0f + cellW * (static_cast<float>(i % kColumns) + 0.5f);
        const int row = i / kColumns;
        const float y = 240.0f - cellH * (static_cast<float>(row) + 0.5f);
        auto* cell = Panel(rt, grid, "Icon" + n, Centered(x, y, cellW - 6, cellH - 4),
                           {0.18f, 0.21f, 0.27f, 1});
        auto* glyph = Label(rt, cell, "IconGlyph" + n, Centered(-44, 0, 36, cellH - 4), "", 26);
        auto* name =
            Label(rt, cell, "IconName" + n, Centered(18, 0, cellW - 44, cellH - 4), "", 12);
        name->alignment = engine::TextAnchor::MiddleLeft;
        // Cells are stored row by row from the top left, so cells[n] is the panel "Icon" + n.
        view->cells.push_back({cell, glyph, name});
    }

    auto* previous =
        Button(rt, canvas, "PreviousPageButton", Centered(-260, -300, 180, 52), "Previous");
    ui::OnClick(previous, engine::BindOperation(view, "PreviousPage"));
    auto* next = Button(rt, canvas, "NextPageButton", Centered(260, -300, 180, 52), "Next");
    ui::OnClick(next, engine::BindOperation(view, "NextPage"));
    view->previousButton = previous;
    view->nextButton = next;
    view->pageText = Label(rt, canvas, "PageText", Centered(0, -300, 320, 52), "", 22);
}

}  // namespace content
