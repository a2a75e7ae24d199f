/*
 * Dresses UI trees that are already built, by walking each one and adding components to the
 * controls it recognises by component and colour. A tree goes through three passes: theme colours,
 * click sounds, then style records. The order matters, because the theme pass turns button images
 * white and the style pass then reads the button's role from the component the theme pass left.
 * DressScene does this for a scene's canvases and Dressed for a single root. The two animation
 * helpers stand apart and set up show, hide and click motion on the objects they are given.
 */
#include "content/ui/Styling.h"

#include "content/ui/Ui.h"
#include "game/ui/animation/UIButtonAnimationEvents.h"
#include "game/ui/audio/ButtonClickSound.h"
#include "game/ui/audio/KELDUtility.h"
#include "game/ui/settings/ColorPick.h"
#include "game/ui/settings/UI_ColorApply.h"
#include "game/ui/style/KELDUISceneStyle.h"
#include "game/ui/style/KELDUIStyleApply.h"

namespace content::ui {

namespace {

using engine::GameObject;

// Style record indices of the shipped style assets, by role.
enum ButtonRole { kPrimary = 0, kQuiet = 1 };
enum TextRole { kTitle = 0, kBody = 1, kButtonLabel = 2 };
enum ImageRole { kPanel = 0, kBackdrop = 1 };

// Visits the parent before its children, depth first; a null root is simply an empty walk. The
// visitors in use here add components but leave the hierarchy as it is.
void Walk(GameObject* o, const std::function<void(GameObject&)>& visit) {
    if (!o) return;
    visit(*o);
    for (engine::Transform* ch : o->transform().children()) Walk(&ch->gameObject(), visit);
}

// Colour is how a control's role is recognised, so a control built in a colour that is not the
// theme's is not matched.
bool Same(engine::Color a, engine::Color b) {
    return a == b;
}

void Style(GameObject& o, game::UIComponentType type, int index) {
    auto* apply = o.AddComponent<game::KELDUIStyleApply>();
    apply->Type = type;
    apply->selectedStyleIndex = index;
}

}  // namespace

// The button's built colour picks its theme part. The go and stop buttons match neither pair of
// colours, so they keep their own look and get no theme component.
void ThemeButtons(engine::Runtime&, GameObject* root) {
    Walk(root, [](GameObject& o) {
        auto* button = o.GetComponent<engine::Button>();
        auto* image = o.GetComponent<engine::Image>();
        if (!button || !image) return;
        // A colour picker's swatches show their own colours.
        if (engine::Transform* p = o.transform().parent();
            p && p->gameObject().GetComponent<game::ColorPick>())
            return;
        game::ContentType type;
        if (Same(image->color, theme().button) || Same(image->color, theme().driveButton))
            type = game::ContentType::Main;
        else if (Same(image->color, theme().quietButton) || Same(image->color, theme().muted))
            type = game::ContentType::Secondary;
        else
            return;
        // White replaces the colour only after the type has been read from it. It also makes a
        // second pass skip this button, so it does not gain a second UI_ColorApply.
        image->color = engine::Color::White();
        o.AddComponent<game::UI_ColorApply>()->Type = type;
        // The caption is found by name: "NextPageButton" looks for "NextPageButtonLabel". A button
        // without a caption is themed alone.
        if (engine::Transform* label = o.transform().Find(o.name() + "Label"))
            label->gameObject().AddComponent<game::UI_ColorApply>()->Type = type;
    });
}

void AddClickSounds(engine::Runtime&, GameObject* root) {
    // Clip and mixer group are fetched once and shared by every control in the tree.
    auto clip = game::KELDUtility::GetButtonClickDefaultAudioClip();
    auto group = game::KELDUtility::GetDefaultAudioMixerGroupEffects();
    Walk(root, [&](GameObject& o) {
        if (!o.GetComponent<engine::Button>() && !o.GetComponent<engine::Dropdown>()) return;
        // Dressing the same tree again must not add a second click to a control.
        if (o.GetComponent<game::ButtonClickSound>()) return;
        auto* click = o.AddComponent<game::ButtonClickSound>();
        click->Clip = clip;
        click->Mixer = group;
        click->Wire();
    });
}

// The first matching test wins, so the order of the branches is part of the result. Buttons carry
// an image as well, and testing Image first would take them for plain pictures.
void AttachStyles(GameObject* root) {
    using T = game::UIComponentType;
    Walk(root, [](GameObject& o) {
        if (o.GetComponent<game::KELDUIStyleApply>()) return;
        if (o.GetComponent<engine::Button>()) {
            // Themed buttons are white by now; their theme part tells the role.
            auto* themed = o.GetComponent<game::UI_ColorApply>();
            auto* image = o.GetComponent<engine::Image>();
            // A button the theme pass left alone, such as a colour swatch, is judged by its image
            // colour instead; anything not quiet counts as primary.
            const bool quiet = themed ? themed->Type == game::ContentType::Secondary
                                      : image && Same(image->color, theme().quietButton);
            Style(o, T::Button, quiet ? kQuiet : kPrimary);
        } else if (o.GetComponent<engine::Slider>() &&
                   o.GetComponent<engine::Slider>()->interactable) {
            Style(o, T::Slider, 0);
        } else if (o.GetComponent<engine::Dropdown>()) {
            Style(o, T::DropDown, 0);
        } else if (auto* text = o.GetComponent<engine::Text>()) {
            engine::Transform* parent = o.transform().parent();
            // A caption is recognised by its direct parent being a button, and then takes the
            // button label record whatever its colour or size.
            const bool onButton = parent && parent->gameObject().GetComponent<engine::Button>();
            // The text records give the plain text colours; an accent (a gold heading, a star
            // count) has no record of its own and keeps its colour.
            if (!onButton && !Same(text->color, theme().text) &&
                !Same(text->color, theme().darkText))
                return;
            // Off a button, size decides: 36 and above is a title, so a 34 point heading still
            // counts as body text.
            Style(o, T::Text, onButton ? kButtonLabel : text->fontSize >= 36 ? kTitle : kBody);
        } else if (auto* image = o.GetComponent<engine::Image>()) {
            if (Same(image->color, theme().panel)) Style(o, T::Image, kPanel);
        }
    });
}

// Keep this order: AttachStyles relies on the types ThemeButtons stored.
GameObject* Dressed(engine::Runtime& rt, GameObject* root) {
    ThemeButtons(rt, root);
    AddClickSounds(rt, root);
    AttachStyles(root);
    return root;
}

// Collects the canvases first and dresses them afterwards, so components are not added while the
// object list is being walked.
void DressScene(engine::Runtime& rt, const std::string& scene) {
    std::vector<GameObject*> roots;
    for (const auto& o : rt.objects()) {
        auto* canvas = o->GetComponent<engine::Canvas>();
        if (!canvas || canvas->renderMode == engine::RenderMode::WorldSpace || o->destroyed())
            continue;
        engine::Transform* parent = o->transform().parent();
        // A canvas nested in another one is not a root of its own; the walk from the outer canvas
        // reaches it.
        if (parent && parent->gameObject().GetComponentInParent<engine::Canvas>()) continue;
        roots.push_back(o.get());
    }
    for (GameObject* root : roots) Dressed(rt, root);
    // Comes last, when the controls already carry their style components.
    game::KELDUISceneStyle::ApplySaved(rt, scene);
}

game::UIViewAnimationEvents* AnimatePanel(GameObject* panel, float grow) {
    if (!panel->GetComponent<engine::CanvasGroup>()) panel->AddComponent<engine::CanvasGroup>();
    auto* view = panel->AddComponent<game::UIViewAnimationEvents>();
    view->StartBehavior = game::UIViewStartBehavior::ShowOnEnable;
    // The defaults go in first so that the values set below have the last word.
    view->ApplyDefaults();
    auto& show = *view->OnShow;
    show.Time = 0.25f;
    show.easeType = 4;  // cubic out
    show.Scale.enabled = true;
    show.Scale.Method = game::AnimationMethod::From;
    show.Scale.Scale = {grow, grow, 1};
    show.Fade.enabled = true;
    show.Fade.Method = game::AnimationMethod::From;
    show.Fade.Alpha = 0;
    view->Loop->enabled = false;
    auto& hide = *view->OnHide;
    hide.Time = 0.2f;
    hide.easeType = 3;  // cubic in
    hide.Scale.enabled = true;
    hide.Scale.Scale = {grow, grow, 1};
    hide.Fade.enabled = true;
    hide.Fade.Alpha = 0;
    return view;
}

// Each button starts 0.05 s after the one before, in the order of the list: the third waits 0.10 s
// and lands at 0.40 s. The holder and every button must be non-null.
game::UIViewAnimationEventsManager* AnimateButtons(GameObject* holder,
                                                   const std::vector<GameObject*>& buttons) {
    auto* manager = holder->AddComponent<game::UIViewAnimationEventsManager>();
    float delay = 0;
    for (GameObject* b : buttons) {
        auto* view = b->AddComponent<game::UIButtonAnimationEvents>();
        view->ApplyDefaults();
        view->DisableOnHide = false;  // the panel goes away with them
        auto* rect = b->GetComponent<engine::RectTransform>();
        auto& show = *view->OnShow;
        show.Time = 0.3f;
        show.StartDelay = delay;
        show.easeType = 27;  // back out: a little overshoot as it lands
        show.Move.enabled = true;
        show.Move.Method = game::AnimationMethod::From;
        // The slide starts 40 pixels below the position the button has now, so lay the buttons out
        // before calling this.
        if (rect) show.Move.Move = {rect->anchoredPosition.x, rect->anchoredPosition.y - 40, 0};
        view->Loop->enabled = false;
        auto& hide = *view->OnHide;
        hide.Time = 0.15f;
        hide.easeType = 3;
        hide.Scale.enabled = true;
        hide.Scale.Scale = {0.6f, 0.6f, 1};
        auto& click = *view->OnClick;
        click.Time = 0.35f;
        click.Scale.enabled = true;
        click.Scale.ScaleEffect = game::AnimationEffect::Punch;
        click.Scale.Scale = {0.12f, 0.12f, 0};
        manager->Events.emplace_back(view);
        delay += 0.05f;
    }
    return manager;
}

}  // namespace content::ui
