/*
 * Runs the style pass over the styled controls outside a real editing session and reports its
 * effect as text. Take turns each control into a map of printed properties, Apply forces the
 * editing state and runs the pass, and Changes compares two such snapshots. The expected order is
 * Take, Apply, Take, Changes, with the scene's set of styled controls unchanged in between,
 * because snapshots are matched by position. Values are compared as strings, so a difference the
 * printed form does not show is not reported.
 */
#include "game/ui/style/database/KELDUIStyleEditorPass.h"

#include <typeinfo>

#include "engine/Text.h"
#include "game/ui/style/KELDUIStyleApply.h"
#include "kits/uieffects/Gradient.h"
#include "kits/uieffects/Outline.h"
#include "kits/uieffects/Shiny.h"
#include "kits/uieffects/SoftShadow.h"

namespace game {

namespace {

using Props = std::map<std::string, std::string>;

std::string F(float v) {
    return engine::text::FormatFloat(v);
}
std::string B(bool v) {
    return v ? "true" : "false";
}
std::string I(int v) {
    return std::to_string(v);
}
// Colours and vectors print as bracketed lists, so opaque white reads (1, 1, 1, 1) if FormatFloat
// writes whole numbers without decimals.
std::string C(engine::Color c) {
    return "(" + F(c.r) + ", " + F(c.g) + ", " + F(c.b) + ", " + F(c.a) + ")";
}
std::string V(engine::Vec2 v) {
    return "(" + F(v.x) + ", " + F(v.y) + ")";
}
std::string V(engine::Vec3 v) {
    return "(" + F(v.x) + ", " + F(v.y) + ", " + F(v.z) + ")";
}
template <class T>
std::string N(const std::shared_ptr<T>& p) {
    return p ? p->name : "none";
}

std::string PathOf(engine::GameObject& o) {
    std::string path = o.name();
    // Climbs to the root and puts each parent's name in front: Button under Panel under Canvas
    // gives Canvas/Panel/Button. Siblings with equal names get equal paths.
    for (auto* p = o.transform().parent(); p; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

// The part shared by the button, toggle, slider, scrollbar, dropdown and input field. The colours
// and sprites sit on the control itself, while the transition, selected colour, timing and
// triggers come from its transitionSettings.
void Selectable(Props& p, const engine::Selectable& s) {
    const auto& t = s.transitionSettings;
    p["transition"] = I(t.transition);
    p["normalColor"] = C(s.normalColor);
    p["highlightedColor"] = C(s.highlightedColor);
    p["pressedColor"] = C(s.pressedColor);
    p["selectedColor"] = C(t.selectedColor);
    p["disabledColor"] = C(s.disabledColor);
    p["colorMultiplier"] = F(t.colorMultiplier);
    p["fadeDuration"] = F(t.fadeDuration);
    p["highlightedSprite"] = N(s.highlightedSprite);
    p["pressedSprite"] = N(s.pressedSprite);
    p["disabledSprite"] = N(s.disabledSprite);
    // The four triggers share one property, so a change to one of them prints the whole group, in
    // the order normal, highlighted, pressed, disabled.
    p["triggers"] = t.normalTrigger + "/" + t.highlightedTrigger + "/" + t.pressedTrigger + "/" +
                    t.disabledTrigger;
}

void Graphic(Props& p, const engine::Graphic& g) {
    p["color"] = C(g.color);
    p["raycastTarget"] = B(g.raycastTarget);
}

// Reports the five effects a graphic can carry. Each key is written even when the effect is
// absent, as "none", so adding an effect between two snapshots reads as a change from "none".
void Effects(Props& p, engine::GameObject& o) {
    if (auto* e = o.GetComponent<uieffects::Outline>())
        p["outline"] = C(e->effectColor) + " " + V(e->effectDistance);
    else
        p["outline"] = "none";
    uieffects::Shadow* shadow = nullptr;
    // A search for Shadow can also return outlines, so the exact type is compared; otherwise an
    // outline would be reported a second time as a shadow. With several shadows the last one is
    // shown.
    for (auto* s : o.GetComponents<uieffects::Shadow>())
        if (typeid(*s) != typeid(uieffects::Outline)) shadow = s;
    p["shadow"] = shadow ? C(shadow->effectColor) + " " + V(shadow->effectDistance) : "none";
    auto softs = o.GetComponents<uieffects::SoftShadow>();
    // As with the plain shadow, the last of several soft shadows is the one described.
    p["softShadow"] = softs.empty() ? "none"
                                    : C(softs.back()->color) + " size " + F(softs.back()->size) +
                                          (softs.back()->inset ? " inset" : "");
    auto* g = o.GetComponent<uieffects::Gradient>();
    p["gradient"] = g ? C(g->color1) + " " + C(g->color2) : "none";
    auto* s = o.GetComponent<uieffects::Shiny>();
    p["shine"] = s ? "width " + F(s->width) + " duration " + F(s->duration) : "none";
}

void Sound(Props& p, const char* name, const engine::Ref<engine::AudioSource>& ref) {
    // A missing source prints "none", while a source without a clip prints "clip none" and its
    // other values, so the two cases stay distinct. Only these four settings are compared; a new
    // pitch, for instance, gives no line.
    const engine::AudioSource* s = ref.get();
    p[name] = s ? "clip " + N(s->clip) + ", group " + N(s->outputAudioMixerGroup) + ", volume " +
                      F(s->volume) + ", playOnAwake " + B(s->playOnAwake)
                : "none";
}

// Builds one control's entry: path, kind and picked style first, then the properties of the engine
// component that matches the kind. When the object lacks that component, only the animator and the
// two sounds are listed.
KELDUIStyleEditorPass::Control Describe(KELDUIStyleApply& apply) {
    engine::GameObject& o = apply.gameObject();
    KELDUIStyleEditorPass::Control c;
    c.path = PathOf(o);
    c.kind = std::string(ToString(apply.Type));
    const auto& names = apply.selectedStyleNames;
    // The names come from the list the apply pass rebuilds, so a snapshot taken before a pass can
    // show an old name or none. An index outside the list leaves the style empty.
    if (apply.selectedStyleIndex >= 0 && apply.selectedStyleIndex < static_cast<int>(names.size()))
        c.style = names[static_cast<size_t>(apply.selectedStyleIndex)];
    Props& p = c.properties;
    switch (apply.Type) {
        case UIComponentType::RectTransform:
            if (auto* r = o.GetComponent<engine::RectTransform>()) {
                p["anchoredPosition"] = V(r->anchoredPosition);
                p["sizeDelta"] = V(r->sizeDelta);
                p["pivot"] = V(r->pivot);
                p["eulerAngles"] = V(o.transform().eulerAngles());
                p["localScale"] = V(o.transform().localScale());
            }
            break;
        case UIComponentType::Text:
            if (auto* t = o.GetComponent<engine::Text>()) {
                p["font"] = t->font.empty() ? "default" : t->font;
                p["fontSize"] = I(t->fontSize);
                p["fontStyle"] = I(t->settings.fontStyle);
                p["lineSpacing"] = F(t->settings.lineSpacing);
                p["richText"] = B(t->settings.supportRichText);
                p["alignment"] = I(static_cast<int>(t->alignment));
                p["alignByGeometry"] = B(t->settings.alignByGeometry);
                p["horizontalOverflow"] = I(t->settings.horizontalOverflow);
                p["verticalOverflow"] = I(t->settings.verticalOverflow);
                p["bestFit"] = B(t->bestFit);
                p["bestFitSizes"] =
                    I(t->settings.resizeTextMinSize) + "-" + I(t->settings.resizeTextMaxSize);
                Graphic(p, *t);
                Effects(p, o);
            }
            break;
        case UIComponentType::Image:
            if (auto* i = o.GetComponent<engine::Image>()) {
                Graphic(p, *i);
                p["sprite"] = N(i->sprite);
                p["type"] = I(static_cast<int>(i->type));
                // Method, origin and amount form one value, such as "4 from 0 at 1", so a change
                // to one prints all three.
                p["fill"] = I(static_cast<int>(i->fillMethod)) + " from " + I(i->fillOrigin) +
                            " at " + F(i->fillAmount());
                p["preserveAspect"] = B(i->preserveAspect);
                p["useSpriteMesh"] = B(i->settings.useSpriteMesh);
                p["fillCenter"] = B(i->settings.fillCenter);
                Effects(p, o);
            }
            break;
        case UIComponentType::Button:
            if (auto* b = o.GetComponent<engine::Button>()) Selectable(p, *b);
            break;
        case UIComponentType::Toggle:
            if (auto* t = o.GetComponent<engine::Toggle>()) {
                Selectable(p, *t);
                p["toggleTransition"] = I(t->toggleTransition);
            }
            break;
        case UIComponentType::Slider:
            if (auto* s = o.GetComponent<engine::Slider>()) {
                Selectable(p, *s);
                p["direction"] = I(s->direction);
                p["value"] = F(s->value());
                p["range"] = F(s->minValue) + " to " + F(s->maxValue);
                p["wholeNumbers"] = B(s->wholeNumbers);
            }
            break;
        case UIComponentType::ScrollBar:
            if (auto* s = o.GetComponent<engine::Scrollbar>()) {
                Selectable(p, *s);
                p["direction"] = I(s->direction);
                p["value"] = F(s->value());
                p["size"] = F(s->size);
                p["numberOfSteps"] = I(s->numberOfSteps);
            }
            break;
        case UIComponentType::DropDown:
            if (auto* d = o.GetComponent<engine::Dropdown>()) {
                Selectable(p, *d);
                p["value"] = I(d->value());
                std::string options;
                // Joins the option texts with commas: A and B give [A, B], and an empty list gives
                // []. Option images are not part of the text.
                for (const auto& text : d->options) options += (options.empty() ? "" : ", ") + text;
                p["options"] = "[" + options + "]";
            }
            break;
        case UIComponentType::InputField:
            if (auto* f = o.GetComponent<engine::InputField>()) {
                const auto& s = f->settings;
                p["text"] = "\"" + f->text() + "\"";
                p["characterLimit"] = I(f->characterLimit);
                p["contentType"] = I(s.contentType);
                p["lineType"] = I(s.lineType);
                p["inputType"] = I(s.inputType);
                p["keyboardType"] = I(s.keyboardType);
                p["characterValidation"] = I(s.characterValidation);
                // Blink rate, width and colour in one value. The caret colour counts only while
                // the custom colour is switched on, so changing it while switched off leaves
                // "default" on both sides.
                p["caret"] = F(s.caretBlinkRate) + " " + I(s.caretWidth) + " " +
                             (s.customCaretColor ? C(s.caretColor) : "default");
                p["selectionColor"] = C(s.selectionColor);
                p["hideMobileInput"] = B(s.shouldHideMobileInput);
                p["readOnly"] = B(s.readOnly);
                Selectable(p, *f);
            }
            break;
        case UIComponentType::ScrollRect:
            if (auto* r = o.GetComponent<engine::ScrollRect>()) {
                const auto& s = r->settings;
                p["horizontal"] = B(r->horizontal);
                p["vertical"] = B(r->vertical);
                p["movement"] = I(s.movementType) + " elasticity " + F(s.elasticity);
                p["inertia"] = B(s.inertia) + " deceleration " + F(s.decelerationRate);
                p["scrollSensitivity"] = F(s.scrollSensitivity);
                // Each bar prints as visibility/spacing, the horizontal one first.
                p["scrollbars"] =
                    I(s.horizontalScrollbarVisibility) + "/" + F(s.horizontalScrollbarSpacing) +
                    " " + I(s.verticalScrollbarVisibility) + "/" + F(s.verticalScrollbarSpacing);
            }
            break;
    }
    // The animator and the two sounds are listed for every kind of control, after the part that
    // depends on the kind.
    if (auto* a = o.GetComponent<engine::Animator>())
        p["animator"] =
            a->runtimeAnimatorController.empty() ? "no controller" : a->runtimeAnimatorController;
    else
        p["animator"] = "none";
    Sound(p, "Source1", apply.Source1);
    Sound(p, "Source2", apply.Source2);
    return c;
}

std::vector<KELDUIStyleApply*> Styled(engine::Runtime& rt) {
    return rt.FindObjectsOfType<KELDUIStyleApply>(true);
}

}  // namespace

KELDUIStyleEditorPass::Snapshot KELDUIStyleEditorPass::Take(engine::Runtime& rt) {
    Snapshot out;
    for (KELDUIStyleApply* a : Styled(rt)) out.push_back(Describe(*a));
    return out;
}

void KELDUIStyleEditorPass::Apply(engine::Runtime& rt, int passes) {
    engine::Application& app = rt.app();
    // ApplyUIStyle works only in the editor while not playing, so both flags are forced for the
    // passes and then put back, leaving a running game in the state it had.
    const bool wasEditor = app.isEditor, wasPlaying = app.isPlaying;
    app.isEditor = true;
    app.isPlaying = false;
    // One pass covers all controls before the next begins, and the controls are looked up afresh
    // each time. With passes at 0 no control is touched.
    for (int i = 0; i < passes; ++i)
        for (KELDUIStyleApply* a : Styled(rt)) a->ApplyUIStyle();
    app.isEditor = wasEditor;
    app.isPlaying = wasPlaying;
}

std::vector<std::string> KELDUIStyleEditorPass::Changes(const Snapshot& before,
                                                        const Snapshot& after) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < after.size(); ++i) {
        const Control& now = after[i];
        // Position and path must both agree. Position alone could pair different controls, and
        // path alone could not separate siblings of the same name. When they disagree, the control
        // is treated as new.
        const Control* was = i < before.size() && before[i].path == now.path ? &before[i] : nullptr;
        const std::string head = now.path + " [" + now.kind +
                                 (now.style.empty() ? "" : " \"" + now.style + "\"") + "]: ";
        // The map is sorted by key, so a control's lines come in the same order on every run. Only
        // what the later snapshot holds is walked: a control or property found in the earlier one
        // alone gives no line.
        for (const auto& [key, value] : now.properties) {
            // A dash means there was no earlier value to compare with, unlike "none", which is a
            // recorded absence. For example, a font size going from 14 to 18 ends its line with
            // "fontSize: 14 -> 18", while on a new control it ends with "fontSize: - -> 18".
            std::string old = "-";
            if (was)
                if (auto it = was->properties.find(key); it != was->properties.end())
                    old = it->second;
            if (old != value) lines.push_back(head + key + ": " + old + " -> " + value);
        }
    }
    return lines;
}

}  // namespace game
