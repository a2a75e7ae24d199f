#include "content/ui/SaveNotice.h"

#include "content/ui/Ui.h"

namespace content {

void SaveNotice::Awake() {
    listener_ = runtime().prefs().onSaveProblemChanged.AddListener(
        [this](const std::string& reason) { Show(reason); });
    Show(runtime().prefs().saveProblem());
}

void SaveNotice::OnDestroy() {
    runtime().prefs().onSaveProblemChanged.RemoveListener(listener_);
}

void SaveNotice::Show(const std::string& reason) {
    if (label) label->text = reason.empty() ? std::string() : kPrefix + reason;
    if (panel) panel->SetActive(!reason.empty());
}

void SaveNotice::ShowAtQuit(const std::string& reason) {
    if (label) label->text = "Progress could not be saved: " + reason + ". Quitting.";
    if (panel) panel->SetActive(true);
}

SaveNotice* AddSaveNotice(engine::Runtime& rt) {
    engine::Runtime::BuildScope build(rt);
    // Above every screen's canvas, dialogues and ads included; in the bottom-left corner, which
    // no screen puts a control in.
    auto* canvas = ui::Canvas(rt, "SaveNoticeCanvas", 1000);
    auto* panel = ui::Panel(rt, canvas, "SaveNotice", ui::At(0, 0, 8, 6, 300, 54),
                            {0.55f, 0.12f, 0.1f, 0.94f});
    auto* label = ui::Label(rt, panel, "SaveNoticeText", ui::Fill(), "", 18);
    // A notice, not a control: the buttons under it still take the pointer.
    panel->GetComponent<engine::Image>()->raycastTarget = false;
    label->raycastTarget = false;
    auto* notice = canvas->AddComponent<SaveNotice>();
    notice->panel = panel;
    notice->label = label;
    notice->Show(rt.prefs().saveProblem());
    rt.DontDestroyOnLoad(canvas);
    return notice;
}

}  // namespace content
