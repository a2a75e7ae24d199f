/*
 * Start sets the timer, finds the components and shows the first text. From then on ChangeText
 * fades out and a delayed ShowNextText picks the next index, in order or at random, and writes
 * that text.
 */
#include "game/shell/displays/TextChangerDisplay.h"

#include "game/shell/displays/Rotation.h"

namespace game {

void TextChangerDisplay::Start() {
    // Only the random order reads these marks, one per text; sequential order needs just the index
    // and the count.
    if (displayType == DisplayType::Random) Checked.assign(texts.size(), false);
    if (!(DontAnimateIfSingle && texts.size() == 1))
        InvokeRepeating("ChangeText", DelayPerText, DelayPerText);
    auto& o = gameObject();
    Display = o.GetComponent<engine::Text>();
    DisplayTMPRO = o.GetComponent<engine::TextMesh>();
    Fade = o.GetComponent<ZRP_UIFade>();
    HelpIndex = -1;
    ShowNextText();
}

void TextChangerDisplay::ChangeText() {
    if (auto* f = Fade.get()) f->FadeOut();
    Invoke("ShowNextText", 1.0f);
}

void TextChangerDisplay::ShowNextText() {
    if (HelpIndex >= 0)
        if (auto* f = Fade.get()) f->FadeIn();
    HelpIndex = displayType == DisplayType::Random
                    ? Rotation::NextRandom(Checked, FreeBit, HelpIndex, runtime().random())
                    : Rotation::NextSequential(HelpIndex, static_cast<int>(texts.size()));
    // An empty list gives -1, which must not be used as an index.
    if (HelpIndex < 0) return;
    const std::string& text = texts[static_cast<size_t>(HelpIndex)];
    // Either kind of text component may be on the object; each one found gets the text.
    if (auto* t = Display.get()) t->text = text;
    if (auto* t = DisplayTMPRO.get()) t->text = text;
}

const engine::OperationTable* TextChangerDisplay::Operations() const {
    using C = TextChangerDisplay;
    static const auto table = engine::OperationTable()
                                  .Add("ChangeText", &C::ChangeText)
                                  .Add("ShowNextText", &C::ShowNextText);
    return &table;
}

}  // namespace game
