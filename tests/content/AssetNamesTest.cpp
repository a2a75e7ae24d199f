// Every picture, sound and font the shipped scenes refer to is in the assets: each scene is
// built (every level of the gameplay scene too) and nothing it asks for may be missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "game/progress/store/GameIds.h"

namespace {

struct Built {
    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    explicit Built(const engine::RuntimeOptions& o) : rt(o) { rt.log().AddSink(log); }
};

engine::RuntimeOptions Shipped() {
    engine::RuntimeOptions o;
    o.assetsRoot = HAULROAD_ASSETS_DIR;
    return o;
}

// What the front end will ask for when it draws: the fonts texts name. The icon font is the
// system's own (from its Debian package), which the front end opens itself.
void AskForFonts(engine::Runtime& rt) {
    for (const auto& o : rt.objects())
        for (auto* t : o->GetComponents<engine::Text>())
            if (!t->font.empty() && t->font != "FontAwesome") rt.resources().LoadFont(t->font);
}

void ExpectNothingMissing(Built& b, const std::string& what) {
    for (const char* kind : {"Sprite ", "Audio clip ", "Font "}) {
        for (const auto& line : b.log->lines()) {
            const auto& text = line.text;
            if (text.find(kind) != std::string::npos && text.find("not found") != std::string::npos)
                ADD_FAILURE() << what << ": " << text;
        }
    }
}

TEST(AssetNames, EverySceneFindsWhatItRefersTo) {
    engine::Runtime names(Shipped());
    content::RegisterContent(names);
    const auto scenes = names.scenes().SceneNames();
    ASSERT_FALSE(scenes.empty());
    for (const auto& scene : scenes) {
        const int levels = scene == "GamePlay" || scene == "Gameplay" ? game::kLevelCount : 1;
        for (int level = 0; level < levels; ++level) {
            Built b(Shipped());
            content::RegisterContent(b.rt);
            b.rt.prefs().SetInt("SelectedState", level);
            b.rt.prefs().SetInt("lockFrom", level);
            ASSERT_TRUE(b.rt.scenes().LoadNow(scene)) << scene;
            for (int f = 0; f < 3; ++f) b.rt.Step(1.0f / 60);
            AskForFonts(b.rt);
            ExpectNothingMissing(b, scene + " level " + std::to_string(level));
        }
    }
}

}  // namespace
