#pragma once
// The icon browser's screen: binds the search field, the style and page-size buttons and the
// page buttons to the browser's model, and shows its current page in a grid of cells.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/tools/FontAwesomePresentation.h"

namespace content {

class IconBrowserView : public engine::Component {
public:
    struct Cell {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> glyph;
        engine::Ref<engine::Text> name;
    };
    engine::Ref<game::FontAwesomePresentation> presentation;
    engine::Ref<engine::InputField> searchField;
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    std::vector<engine::Ref<engine::Image>> styleButtons;
    std::vector<engine::Ref<engine::Image>> perPageButtons;
    std::vector<Cell> cells;

    void Start() override;
    // With a window, letters and digits typed while the browser is open go to the search.
    void Update() override;

    void Search(const std::string& text);
    void ClearSearch();
    void SelectStyle(int index);
    void SelectPerPage(int index);
    void NextPage();
    void PreviousPage();
    // Refreshes the model and shows its page.
    void Show();

    const engine::OperationTable* Operations() const override;
};

}  // namespace content
