#pragma once
// The style of a text control.
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "game/ui/style/components/KELDUIStyleComponentGraphic.h"
#include "game/ui/style/records/UIStyleValues.h"

namespace game {

class KELDUIStyleComponentText : public KELDUIStyleComponentGraphic {
public:
    // White text; the named style is dark grey, as the authoring tool makes it.
    KELDUIStyleComponentText();
    explicit KELDUIStyleComponentText(std::string name);

    std::shared_ptr<engine::Font> font;
    bool font_sync = true;
    FontStyle fontStyle = FontStyle::Normal;
    bool fontStyle_sync = true;
    int FontSize = 14;
    bool FontSize_sync = true;
    float lineSpacing = 1;
    bool lineSpacing_sync = true;
    bool RichText = true;
    bool RichText_sync = true;
    StyleTextAnchor Alignment = StyleTextAnchor::UpperLeft;
    bool Alignment_sync = true;
    bool alignByGeometry = false;
    bool alignByGeometry_sync = true;
    HorizontalWrapMode HorizontalOverflow = HorizontalWrapMode::Wrap;
    bool HorizontalOverflow_sync = true;
    VerticalWrapMode VerticalOverflow = VerticalWrapMode::Truncate;
    bool VerticalOverflow_sync = true;
    bool BestFit = false;
    bool BestFit_sync = true;  // guards BestFit, MinSize and MaxSize together
    int MinSize = 1;
    int MaxSize = 1;

    // Does nothing (the authoring tool's font lookup).
    void LoadFont() {}
};

}  // namespace game
