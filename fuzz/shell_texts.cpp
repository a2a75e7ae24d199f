// The dialogues' texts asset (ShellTexts), read for every text a dialogue asks for, then each
// notice and exit dialogue built from it.
#include "content/scenes/shell/ShellScreens.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "text" / "ShellTexts.json", data, size);
    engine::RuntimeOptions options;
    options.assetsRoot = root.string();
    engine::Runtime rt(options);
    // A key the asset lacks, or holds as something other than text, reads as the fallback.
    fuzz::Require(content::ShellText(rt, "NoSuchKeyInAnyTexts", "fallback") == "fallback");
    for (const auto& dialogue :
         {content::MainMenuExitDialogue(), content::GameplayExitDialogue(),
          content::PrivacyNotice(), content::InformationNotice(), content::UpdateRequest()}) {
        engine::GameObject* built = dialogue(rt);
        fuzz::Require(built != nullptr);
    }
    rt.Step(1.0f / 60);
    return 0;
}
