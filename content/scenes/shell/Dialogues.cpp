// The shell's dialogues, built as templates: a copy is made when one opens and destroyed when it
// closes. Each sits on its own canvas above every screen of the scene.
#include <nlohmann/json.hpp>

#include "content/scenes/shell/ShellScreens.h"
#include "content/ui/Styling.h"
#include "content/ui/Ui.h"
#include "game/shell/menus/ExitButtonGameplayHandler.h"
#include "game/shell/menus/ExitButtonMainMenuHandler.h"
#include "game/shell/notices/InformationDialogueHandler.h"
#include "game/shell/notices/PrivacyPolicyHandler.h"
#include "game/shell/notices/UpdateDialogueHandler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace ui;

// Shared by every dialogue built here, except that PrivacyNotice raises its own canvas by one:
// open together with another dialogue, it sorts at 41 over 40.
constexpr int kDialogueOrder = 40;

// Plain pointers to what Frame has just made. The root is the canvas object, which carries the
// handler and is what a template hands on; the box is the parent for body text and buttons; the
// title is kept so that a handler can be given the heading to write.
struct Dialogue {
    GameObject* root;
    GameObject* box;
    engine::Text* title;
};

// A dimmed screen that catches every press behind it, and the dialogue's box.
Dialogue Frame(Runtime& rt, const std::string& name, float w, float h, const std::string& title) {
    auto* root = Canvas(rt, name, kDialogueOrder);
    // Made before the box, because later siblings draw over earlier ones: the other way round, the
    // dimming would lie over the card.
    Panel(rt, root, name + "Dim", Fill(), theme().dim);
    // Opaque: a dialogue over another screen (leaving from the pause screen) must not show the
    // one behind through its card.
    engine::Color card = theme().panel;
    // The card colour is a copy, so the theme's own panel colour keeps its alpha for other
    // screens.
    card.a = 1;
    // The heading is placed from the box's height: in a box 340 high its centre is 340 / 2 - 50 =
    // 120 above the middle. Body and button positions are fixed numbers in each template, so a
    // changed height moves the heading but not them.
    auto* panel = Panel(rt, root, name + "Box", Centered(0, 0, w, h), card);
    auto* heading =
        Label(rt, panel, name + "Title", Centered(0, h / 2 - 50, w - 40, 60), title, 34);
    heading->color = theme().gold;
    return {root, panel, heading};
}

engine::Text* Body(Runtime& rt, const std::string& name, GameObject* box, const Rect& at,
                   const std::string& text) {
    auto* t = Label(rt, box, name, at, text, 22);
    // The text may come from an asset or be filled in later, so its length is not known here; best
    // fit lets the size adapt to the rectangle.
    t->bestFit = true;
    return t;
}

}  // namespace

// Looks up one text by key and gives back the fallback when the asset is absent, does not parse,
// is not an object, lacks the key or holds something other than a string there. Only a malformed
// asset is logged. An empty string in the asset counts as a text and is returned as it is. The
// asset is loaded and parsed on each call, with nothing kept between calls.
std::string ShellText(Runtime& rt, const std::string& key, const std::string& fallback) {
    static const char* kAsset = "ShellTexts";
    auto text = rt.resources().LoadText(kAsset);
    if (!text) return fallback;
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next check
    // catches.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::LogWarning(std::string("Text asset ") + kAsset + " is not a JSON object");
        return fallback;
    }
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

// The lambda captures nothing and looks its texts up when it runs, so each opening of the dialogue
// reads them afresh.
engine::Template MainMenuExitDialogue() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "ExitDialogue", 640, 340, ShellText(rt, "ExitTitle", "Quit the game?"));
        // On the root, so the handler goes when the dialogue is destroyed. The buttons name its
        // operations by string, so a name changed in the handler has to be changed here too.
        auto* handler = d.root->AddComponent<game::ExitButtonMainMenuHandler>();
        Body(rt, "ExitDialogueText", d.box, Centered(0, 20, 580, 80),
             ShellText(rt, "ExitText", "Do you want to quit?"));
        // Two buttons 220 wide at -130 and 130 cover -240 to -20 and 20 to 240, leaving a gap of
        // 40 in the middle.
        ui::OnClick(Button(rt, d.box, "ExitYesButton", Centered(-130, -100, 220, 64), "Yes, quit"),
                    handler, "ExitGameplayYesPressed");
        ui::OnClick(Button(rt, d.box, "ExitNoButton", Centered(130, -100, 220, 64), "Keep driving",
                           theme().quietButton),
                    handler, "ExitGameplayNoPressed");
        // Comes last, when box, text and buttons all hang under the root; a widget added later
        // would not be there for this call.
        return Dressed(rt, d.root);
    };
}

engine::Template GameplayExitDialogue() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "GameplayExitDialogue", 640, 340,
                       ShellText(rt, "GameplayExitTitle", "Leave this mission?"));
        // The operation names match those of the main menu's dialogue, but the handler type
        // differs, so the two templates are not interchangeable.
        auto* handler = d.root->AddComponent<game::ExitButtonGameplayHandler>();
        Body(rt, "GameplayExitDialogueText", d.box, Centered(0, 20, 580, 80),
             ShellText(rt, "GameplayExitText", "Your progress on this mission will be lost."));
        ui::OnClick(
            Button(rt, d.box, "GameplayExitYesButton", Centered(-130, -100, 220, 64), "Main menu"),
            handler, "ExitGameplayYesPressed");
        ui::OnClick(Button(rt, d.box, "GameplayExitNoButton", Centered(130, -100, 220, 64),
                           "Keep driving", theme().quietButton),
                    handler, "ExitGameplayNoPressed");
        return Dressed(rt, d.root);
    };
}

engine::Template PrivacyNotice() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "PrivacyDialogue", 760, 420, ShellText(rt, "PrivacyTitle", "Privacy"));
        // Above the other notices of the same start: the policy is read first.
        d.root->GetComponent<engine::Canvas>()->sortingOrder = kDialogueOrder + 1;
        auto* handler = d.root->AddComponent<game::PrivacyPolicyHandler>();
        // Starts empty: the handler gets the label, and no body text is looked up here.
        handler->Text = Body(rt, "PrivacyDialogueText", d.box, Centered(0, 10, 700, 180), "");
        ui::OnClick(Button(rt, d.box, "PrivacyPolicyButton", Centered(-150, -140, 260, 64),
                           "Read the policy", theme().quietButton),
                    handler, "PrivacyButtonPress");
        ui::OnClick(Button(rt, d.box, "PrivacyDoneButton", Centered(150, -140, 260, 64), "OK"),
                    handler, "Done");
        return Dressed(rt, d.root);
    };
}

engine::Template InformationNotice() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "InformationDialogue", 760, 420, "");
        auto* handler = d.root->AddComponent<game::InformationDialogueHandler>();
        // Heading and body are both created empty and handed over, so one template serves any
        // notice.
        handler->Heading = d.title;
        handler->Text = Body(rt, "InformationDialogueText", d.box, Centered(0, 10, 700, 180), "");
        ui::OnClick(Button(rt, d.box, "InformationDoneButton", Centered(0, -140, 260, 64), "OK"),
                    handler, "DoneInformation");
        return Dressed(rt, d.root);
    };
}

engine::Template UpdateRequest() {
    return [](Runtime& rt) {
        auto d =
            Frame(rt, "UpdateDialogue", 760, 400, ShellText(rt, "UpdateTitle", "Update available"));
        auto* handler = d.root->AddComponent<game::UpdateDialogueHandler>();
        // Only the body is left to the handler; the title was already looked up above.
        handler->UpdateText = Body(rt, "UpdateDialogueText", d.box, Centered(0, 10, 700, 160), "");
        ui::OnClick(Button(rt, d.box, "UpdateButton", Centered(-150, -130, 260, 64), "Update"),
                    handler, "UpdateButtonPress");
        ui::OnClick(Button(rt, d.box, "UpdateNotNowButton", Centered(150, -130, 260, 64), "Not now",
                           theme().quietButton),
                    handler, "NotNowButtonPressed");
        return Dressed(rt, d.root);
    };
}

}  // namespace content
