// The shell's dialogues, built as templates: a copy is made when one opens and destroyed when it
// closes. Each sits on its own canvas above every screen of the scene.
#include <nlohmann/json.hpp>

#include "content/scenes/shell/ShellScreens.h"
#include "content/scenes/shell/ShellUi.h"
#include "game/shell/menus/ExitButtonGameplayHandler.h"
#include "game/shell/menus/ExitButtonMainMenuHandler.h"
#include "game/shell/notices/InformationDialogueHandler.h"
#include "game/shell/notices/PrivacyPolicyHandler.h"
#include "game/shell/notices/UpdateDialogueHandler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace shellui;

constexpr int kDialogueOrder = 40;
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kDialogue{0.12f, 0.14f, 0.19f, 0.99f};
constexpr engine::Color kTitle{1.0f, 0.82f, 0.25f, 1};

struct Dialogue {
    GameObject* root;
    GameObject* box;
    engine::Text* title;
};

// A dimmed screen that catches every press behind it, and the dialogue's box.
Dialogue Frame(Runtime& rt, const std::string& name, Box box, const std::string& title) {
    auto* root = MakeCanvas(rt, name, kDialogueOrder);
    FullPanel(rt, name + "Dim", root, kDim);
    auto* panel = Panel(rt, name + "Box", root, box, kDialogue);
    auto* heading =
        Label(rt, name + "Title", panel, {0, box.h / 2 - 50, box.w - 40, 60}, title, 34);
    heading->color = kTitle;
    return {root, panel, heading};
}

engine::Text* Body(Runtime& rt, const std::string& name, GameObject* box, Box at,
                   const std::string& text) {
    auto* t = Label(rt, name, box, at, text, 22);
    t->bestFit = true;
    return t;
}

void Bind(engine::Button* b, engine::Component* target, const char* operation) {
    b->onClick.AddListener(engine::BindOperation(target, operation));
}

}  // namespace

std::string ShellText(Runtime& rt, const std::string& key, const std::string& fallback) {
    static const char* kAsset = "ShellTexts";
    auto text = rt.resources().LoadText(kAsset);
    if (!text) return fallback;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::LogWarning(std::string("Text asset ") + kAsset + " is not a JSON object");
        return fallback;
    }
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

engine::Template MainMenuExitDialogue() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "ExitDialogue", {0, 0, 640, 340},
                       ShellText(rt, "ExitTitle", "Quit the game?"));
        auto* handler = d.root->AddComponent<game::ExitButtonMainMenuHandler>();
        Body(rt, "ExitDialogueText", d.box, {0, 20, 580, 80},
             ShellText(rt, "ExitText", "Do you want to quit?"));
        Bind(MakeButton(rt, "ExitYesButton", d.box, {-130, -100, 220, 64}, "Yes, quit"), handler,
             "ExitGameplayYesPressed");
        Bind(MakeButton(rt, "ExitNoButton", d.box, {130, -100, 220, 64}, "Keep driving",
                        kQuietButton),
             handler, "ExitGameplayNoPressed");
        return d.root;
    };
}

engine::Template GameplayExitDialogue() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "GameplayExitDialogue", {0, 0, 640, 340},
                       ShellText(rt, "GameplayExitTitle", "Leave this mission?"));
        auto* handler = d.root->AddComponent<game::ExitButtonGameplayHandler>();
        Body(rt, "GameplayExitDialogueText", d.box, {0, 20, 580, 80},
             ShellText(rt, "GameplayExitText", "Your progress on this mission will be lost."));
        Bind(MakeButton(rt, "GameplayExitYesButton", d.box, {-130, -100, 220, 64}, "Main menu"),
             handler, "ExitGameplayYesPressed");
        Bind(MakeButton(rt, "GameplayExitNoButton", d.box, {130, -100, 220, 64}, "Keep driving",
                        kQuietButton),
             handler, "ExitGameplayNoPressed");
        return d.root;
    };
}

engine::Template PrivacyNotice() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "PrivacyDialogue", {0, 0, 760, 420},
                       ShellText(rt, "PrivacyTitle", "Privacy"));
        // Above the other notices of the same start: the policy is read first.
        d.root->GetComponent<engine::Canvas>()->sortingOrder = kDialogueOrder + 1;
        auto* handler = d.root->AddComponent<game::PrivacyPolicyHandler>();
        handler->Text = Body(rt, "PrivacyDialogueText", d.box, {0, 10, 700, 180}, "");
        Bind(MakeButton(rt, "PrivacyPolicyButton", d.box, {-150, -140, 260, 64}, "Read the policy",
                        kQuietButton),
             handler, "PrivacyButtonPress");
        Bind(MakeButton(rt, "PrivacyDoneButton", d.box, {150, -140, 260, 64}, "OK"), handler,
             "Done");
        return d.root;
    };
}

engine::Template InformationNotice() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "InformationDialogue", {0, 0, 760, 420}, "");
        auto* handler = d.root->AddComponent<game::InformationDialogueHandler>();
        handler->Heading = d.title;
        handler->Text = Body(rt, "InformationDialogueText", d.box, {0, 10, 700, 180}, "");
        Bind(MakeButton(rt, "InformationDoneButton", d.box, {0, -140, 260, 64}, "OK"), handler,
             "DoneInformation");
        return d.root;
    };
}

engine::Template UpdateRequest() {
    return [](Runtime& rt) {
        auto d = Frame(rt, "UpdateDialogue", {0, 0, 760, 400},
                       ShellText(rt, "UpdateTitle", "Update available"));
        auto* handler = d.root->AddComponent<game::UpdateDialogueHandler>();
        handler->UpdateText = Body(rt, "UpdateDialogueText", d.box, {0, 10, 700, 160}, "");
        Bind(MakeButton(rt, "UpdateButton", d.box, {-150, -130, 260, 64}, "Update"), handler,
             "UpdateButtonPress");
        Bind(MakeButton(rt, "UpdateNotNowButton", d.box, {150, -130, 260, 64}, "Not now",
                        kQuietButton),
             handler, "NotNowButtonPressed");
        return d.root;
    };
}

}  // namespace content
