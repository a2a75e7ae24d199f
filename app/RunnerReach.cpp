// Whether a player could put a pointer on a control: the runner presses controls by path, so
// without this a script would pass through a dialogue that a player has to close first.
#include "app/RunnerCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontend/input/PadFocus.h"
#include "frontend/ui/UiTree.h"

namespace app::commands {

namespace {

std::string ReachPoint(engine::Vec2 p, const engine::Screen& screen) {
    char text[96];
    std::snprintf(text, sizeof text, "a pointer at (%.0f, %.0f) of the %dx%d screen", p.x, p.y,
                  screen.width, screen.height);
    return text;
}

// Buttons, toggles and sliders are what the window's pointer presses; drop-downs and input
// fields are reached when the element on top belongs to them.
bool PointerControl(engine::Selectable& s) {
    return dynamic_cast<engine::Button*>(&s) || dynamic_cast<engine::Toggle*>(&s) ||
           dynamic_cast<engine::Slider*>(&s) || dynamic_cast<engine::Dropdown*>(&s);
}

const engine::Gui::Control* GuiButtonAt(engine::Runtime& rt, engine::Vec2 p) {
    // The immediate-mode pass counts from the top left; it is drawn over every canvas.
    const engine::Vec2 gui{p.x, static_cast<float>(rt.screen().height) - p.y};
    for (const auto& c : rt.gui().lastPass())
        if (c.isButton && c.rect.Contains(gui)) return &c;
    return nullptr;
}

}  // namespace

std::string ObjectPath(engine::GameObject& o) {
    std::string path = o.name();
    for (engine::Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

Outcome Reached(Runner& r, engine::Selectable& control) {
    engine::Runtime& rt = r.rt();
    engine::GameObject& o = control.gameObject();
    const std::string name = ObjectPath(o);
    auto* canvas = o.GetComponentInParent<engine::Canvas>();
    if (!canvas || !o.GetComponent<engine::RectTransform>())
        return Outcome::Failed(name + " is not on a canvas, so no pointer reaches it", "no canvas");
    for (engine::Canvas* c = canvas; c;) {
        if (c->renderMode == engine::RenderMode::WorldSpace)
            return Outcome::Failed(
                name + " is on a world-space canvas, which the pointer does not reach",
                "canvas " + ObjectPath(c->gameObject()));
        engine::Transform* p = c->transform().parent();
        c = p ? p->gameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    }
    // The visible centre: the middle of the part of the control that lies on the screen.
    const engine::Rect rect = frontend::ControlRect(control);
    const engine::Screen& screen = rt.screen();
    const float x0 = std::max(rect.x, 0.0f), y0 = std::max(rect.y, 0.0f);
    const float x1 = std::min(rect.x + rect.width, static_cast<float>(screen.width));
    const float y1 = std::min(rect.y + rect.height, static_cast<float>(screen.height));
    if (!(x1 > x0) || !(y1 > y0)) {
        char at[128];
        std::snprintf(at, sizeof at, "its rectangle at (%.0f, %.0f), %.0fx%.0f, on a %dx%d screen",
                      rect.x, rect.y, rect.width, rect.height, screen.width, screen.height);
        return Outcome::Failed(name + " is off screen", at);
    }
    const engine::Vec2 centre{(x0 + x1) / 2, (y0 + y1) / 2};
    const std::string where = ReachPoint(centre, screen);
    if (const auto* gui = GuiButtonAt(rt, centre))
        return Outcome::Failed(name + " is covered by the GUI button \"" + gui->label + "\"",
                               where);
    engine::Selectable* picked = frontend::PickControl(rt, centre);
    engine::GameObject* top = frontend::PickElement(rt, centre);
    if (PointerControl(control)
            ? picked == &control
            : picked == nullptr && top && top->transform().IsChildOf(&o.transform()))
        return Outcome::Ok();
    if (picked)
        return Outcome::Failed(name + " is covered by " + ObjectPath(picked->gameObject()), where);
    if (top && !top->transform().IsChildOf(&o.transform()))
        return Outcome::Failed(name + " is covered by a panel (" + ObjectPath(*top) + ")", where);
    // Nothing catches the pointer there: most often a panel still fading in.
    if (!(engine::CanvasGroup::EffectiveAlpha(o) > 0))
        return Outcome::Failed(name + " is not visible yet (faded out)", where);
    return Outcome::Failed(name + " does not take the pointer at its centre", where);
}

}  // namespace app::commands
