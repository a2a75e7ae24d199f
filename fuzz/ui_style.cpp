// A UI style asset as the style database reads it from the settings, then applied, as the
// editor's pass applies it, to one styled control of each kind.
#include "fuzz/FuzzSupport.h"
#include "game/ui/style/KELDUIStyleApply.h"
#include "game/ui/style/database/KELDUIStyleDatabase.h"

// Stores the input as a settings file, points a runtime at that folder and refreshes the style
// database from it. Each style found is made the current one and applied to a new object of every
// kind, then one frame is stepped. No property is checked, so only a crash or a sanitizer report
// marks an input as bad.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const auto& root = fuzz::FreshScratch();
    fuzz::Put(root / "settings" / "Fuzz Style.json", data, size);
    engine::RuntimeOptions options;
    options.assetsRoot = root.string();
    engine::Runtime rt(options);
    auto& db = game::KELDUIStyleDatabase::Instance();
    db.RefreshDatabase();
    rt.app().isEditor = true;
    rt.app().isPlaying = false;
    struct Kind {
        game::UIComponentType type;
        void (*add)(engine::GameObject*);
    };
    // The RectTransform entry adds nothing because the loop below gives that component to each
    // object first.
    const Kind kinds[] = {
        {game::UIComponentType::RectTransform, [](engine::GameObject*) {}},
        {game::UIComponentType::Text,
         [](engine::GameObject* o) { o->AddComponent<engine::Text>(); }},
        {game::UIComponentType::Image,
         [](engine::GameObject* o) { o->AddComponent<engine::Image>(); }},
        {game::UIComponentType::Button,
         [](engine::GameObject* o) {
             o->AddComponent<engine::Image>();
             o->AddComponent<engine::Button>();
         }},
        {game::UIComponentType::Toggle,
         [](engine::GameObject* o) { o->AddComponent<engine::Toggle>(); }},
        {game::UIComponentType::Slider,
         [](engine::GameObject* o) { o->AddComponent<engine::Slider>(); }},
    };
    for (const auto& style : db.GetAllStyles()) {
        game::KELDUIStyle::SetInstance(style);
        for (const auto& kind : kinds) {
            auto* o = rt.CreateObject("Styled");
            o->AddComponent<engine::RectTransform>();
            kind.add(o);
            auto* apply = o->AddComponent<game::KELDUIStyleApply>();
            // The type is set before the style is applied, and matches the component just added.
            apply->Type = kind.type;
            apply->ApplyUIStyle();
        }
        // Objects of earlier styles are not destroyed here, so each step runs with those too.
        rt.Step(1.0f / 60);
    }
    return 0;
}
