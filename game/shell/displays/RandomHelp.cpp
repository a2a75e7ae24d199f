/*
 * A repeating timer calls ChangeText, which fades the tip out; ShowNextText follows a second
 * later, fades in and writes a tip drawn by Rotation::NextRandom.
 */
#include "game/shell/displays/RandomHelp.h"

#include "game/shell/displays/Rotation.h"

namespace game {

void RandomHelp::Start() {
    Checked.assign(texts.size(), false);
    // With the default delay the first fade-out starts at 5 s, the second tip comes at 6 s and the
    // third at 11 s.
    if (!(DontAnimateIfSingleObject && texts.size() == 1))
        InvokeRepeating("ChangeText", DelayPerText, DelayPerText);
    Display = gameObject().GetComponent<engine::Text>();
    Fade = gameObject().GetComponent<ZRP_UIFade>();
    HelpIndex = -1;
    // Comes last, as it needs the marks and the text component set above.
    ShowNextText();
}

void RandomHelp::ChangeText() {
    if (auto* f = Fade.get()) f->FadeOut();
    Invoke("ShowNextText", 1.0f);
}

void RandomHelp::ShowNextText() {
    if (HelpIndex >= 0)
        if (auto* f = Fade.get()) f->FadeIn();
    HelpIndex = Rotation::NextRandom(Checked, FreeBit, HelpIndex, runtime().random());
    if (HelpIndex < 0) return;
    if (auto* t = Display.get()) t->text = texts[static_cast<size_t>(HelpIndex)];
}

const engine::OperationTable* RandomHelp::Operations() const {
    static const auto table = engine::OperationTable()
                                  .Add("ChangeText", &RandomHelp::ChangeText)
                                  .Add("ShowNextText", &RandomHelp::ShowNextText);
    return &table;
}

}  // namespace game
