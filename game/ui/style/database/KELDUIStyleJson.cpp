/*
 * Turns the JSON of one style asset into a KELDUIStyle with its ten lists of records.
 * KELDUIStyleFromJson walks the lists through ReadList, which constructs each record with its
 * defaults and hands it to the Read overload for its type. Those overloads share helpers for the
 * common bases and pull single values through Fields, which picks the conversion by the type of
 * the target. A field that is absent leaves the default in place silently; one of the wrong type
 * does so with a warning. Sprites, fonts, clips and mixer groups are looked up by name while
 * reading.
 */
#include "game/ui/style/database/KELDUIStyleJson.h"

#include <limits>
#include <optional>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/ui/audio/KELDUtility.h"

namespace game {

namespace {

using nlohmann::json;

// Reads the fields of one JSON object into a record, logging fields of the wrong type.
class Fields {
public:
    // Only a reference to the JSON is kept, so the document must outlive this object. The second
    // argument is the dotted place used in warnings, such as Blue.ButtonStyles.Main.
    Fields(const json& j, std::string where) : j_(j), where_(std::move(where)) {}

    const json* Find(const char* key) const {
        // On something other than an object every field counts as absent, so the whole record
        // keeps its defaults without a warning.
        if (!j_.is_object()) return nullptr;
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // Opens a nested section. A section that is absent or not an object gives a reader that finds
    // nothing, so calls can be chained and the nested record keeps its defaults.
    Fields Sub(const char* key) const {
        // Static because the returned reader holds a reference to it; a local value would be gone
        // by the time its fields are read.
        static const json kNone;
        const json* v = Find(key);
        return Fields(v && v->is_object() ? *v : kNone, where_ + "." + key);
    }

    void operator()(const char* key, bool& out) const {
        // The cast to void gives both branches the same type, as Wrong returns nothing.
        if (const json* v = Find(key)) v->is_boolean() ? void(out = v->get<bool>()) : Wrong(key);
    }
    void operator()(const char* key, int& out) const {
        const json* v = Find(key);
        if (!v) return;
        // Checked at long long width before narrowing: 2147483648 is a whole number but does not
        // fit an int, so it is logged and the default stays. A number written as 3.0 is a float
        // and is refused as well.
        if (v->is_number_integer()) {
            const auto n = v->get<long long>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(n);
                return;
            }
        }
        Wrong(key);
    }
    void operator()(const char* key, float& out) const {
        const json* v = Find(key);
        if (!v) return;
        float f = 0;
        // Whole numbers are accepted here, so 1 and 1.0 both fill a float field.
        if (Number(*v, f)) {
            out = f;
            return;
        }
        Wrong(key);
    }
    void operator()(const char* key, std::string& out) const {
        if (const json* v = Find(key))
            v->is_string() ? void(out = v->get<std::string>()) : Wrong(key);
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* key, E& out) const {
        // Enums are stored as their numbers and go through the int overload. Starting from the
        // current value means a missing or mistyped field casts back to the same enum, so the
        // default survives.
        int n = static_cast<int>(out);
        (*this)(key, n);
        out = static_cast<E>(n);
    }
    void operator()(const char* key, engine::Color& out) const {
        // The numbers land in a local array first, so a list with one bad entry changes nothing in
        // the record. A colour needs all four parts: [1, 1, 1] without alpha is refused.
        float c[4];
        if (Floats(key, c, 4, 4)) out = {c[0], c[1], c[2], c[3]};
    }
    void operator()(const char* key, engine::Vec2& out) const {
        float c[2];
        if (Floats(key, c, 2, 2)) out = {c[0], c[1]};
    }
    void operator()(const char* key, engine::Vec3& out) const {
        float c[3];
        if (Floats(key, c, 3, 3)) out = {c[0], c[1], c[2]};
    }
    void operator()(const char* key, std::shared_ptr<engine::Sprite>& out) const {
        // An empty name or a JSON null clears the sprite, while an absent field leaves it alone.
        // The overloads for fonts, clips, mixer groups and materials keep the same rule.
        if (auto n = Name(key))
            out = n->empty() ? nullptr : engine::RT().resources().LoadSprite(*n);
    }
    void operator()(const char* key, std::shared_ptr<engine::Font>& out) const {
        if (auto n = Name(key)) out = n->empty() ? nullptr : engine::RT().resources().LoadFont(*n);
    }
    void operator()(const char* key, std::shared_ptr<engine::AudioClip>& out) const {
        if (auto n = Name(key))
            out = n->empty() ? nullptr : engine::RT().resources().LoadAudioClip(*n);
    }
    void operator()(const char* key, std::shared_ptr<engine::AudioMixerGroup>& out) const {
        // Mixer groups come from the audio utility's lookup by group name, not from the resource
        // loader as clips do.
        if (auto n = Name(key))
            out = n->empty() ? nullptr : KELDUtility::GetDefaultAudioMixerGroupWithGroupName(*n);
    }
    void operator()(const char* key, std::shared_ptr<engine::Material>& out) const {
        if (auto n = Name(key)) {
            if (n->empty()) {
                out = nullptr;
            } else {
                // No material is loaded: a new one is made that carries just the name from the
                // asset.
                out = std::make_shared<engine::Material>();
                out->name = *n;
            }
        }
    }

private:
    static bool Number(const json& v, float& out) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        // The test is written as a negated range so that a NaN, which fails every comparison, is
        // refused too. A value such as 1e39 is beyond a float's range and is treated as the wrong
        // type.
        if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
            return false;
        out = static_cast<float>(d);
        return true;
    }
    // Reads a list of numbers whose length lies between min and max; out must have room for max
    // values. On false, out may be partly filled, so callers use it only on true.
    bool Floats(const char* key, float* out, size_t min, size_t max) const {
        const json* v = Find(key);
        if (!v) return false;
        if (v->is_array() && v->size() >= min && v->size() <= max) {
            for (size_t i = 0; i < v->size(); ++i)
                if (!Number((*v)[i], out[i])) {
                    Wrong(key);
                    return false;
                }
            return true;
        }
        Wrong(key);
        return false;
    }
    // Separates three cases: no value for an absent or mistyped field, an empty string for null,
    // and otherwise the text itself. Callers treat the first as "keep" and the second as "clear".
    std::optional<std::string> Name(const char* key) const {
        const json* v = Find(key);
        if (!v) return std::nullopt;
        if (v->is_null()) return std::string();
        if (v->is_string()) return v->get<std::string>();
        Wrong(key);
        return std::nullopt;
    }
    // Reports and carries on, so one bad field costs only itself and the rest of the asset still
    // loads.
    void Wrong(const char* key) const {
        engine::LogWarning("Style asset " + where_ + ": field " + key +
                           " has the wrong type; keeping its default");
    }

    const json& j_;
    std::string where_;
};

// The fields every effect shares. The readers of the single effects call this first, then add
// their own.
void Read(const Fields& f, KELDUIStyleEffect& e) {
    f("enabled", e.enabled);
    f("foldOut", e.foldOut);
}

// Outline and shadow records have the same field names, so one template fills both.
template <class ShadowLike>
void ReadShadowLike(const Fields& f, ShadowLike& e) {
    Read(f, static_cast<KELDUIStyleEffect&>(e));
    f("EffectColor", e.EffectColor);
    f("EffectDistance", e.EffectDistance);
    f("UseGraphicAlpha", e.UseGraphicAlpha);
}

void Read(const Fields& f, KELDUIStyleEffectGradient& e) {
    // The cast selects the overload for the shared effect fields; without it the call would
    // resolve to this same function and never end. The other effect readers cast for the same
    // reason.
    Read(f, static_cast<KELDUIStyleEffect&>(e));
    f("m_Direction", e.m_Direction);
    f("m_Color1", e.m_Color1);
    f("m_Color2", e.m_Color2);
    f("m_Color3", e.m_Color3);
    f("m_Color4", e.m_Color4);
    f("m_Rotation", e.m_Rotation);
    f("m_Offset", e.m_Offset);
    f("m_Offset2", e.m_Offset2);
    f("m_GradientStyle", e.m_GradientStyle);
    f("m_ColorSpace", e.m_ColorSpace);
    f("m_IgnoreAspectRatio", e.m_IgnoreAspectRatio);
}

void Read(const Fields& f, KELDUIStyleEffectShiny& e) {
    Read(f, static_cast<KELDUIStyleEffect&>(e));
    f("m_EffectFactor", e.m_EffectFactor);
    f("m_Width", e.m_Width);
    f("m_Rotation", e.m_Rotation);
    f("m_Softness", e.m_Softness);
    f("m_Brightness", e.m_Brightness);
    f("m_Gloss", e.m_Gloss);
    f("m_EffectArea", e.m_EffectArea);
    f("m_Play", e.m_Play);
    f("m_Loop", e.m_Loop);
    f("m_Duration", e.m_Duration);
    f("m_LoopDelay", e.m_LoopDelay);
    f("m_UpdateMode", e.m_UpdateMode);
}

void Read(const Fields& f, KELDUIStyleEffectSoftShadow& e) {
    Read(f, static_cast<KELDUIStyleEffect&>(e));
    f("ShadowType", e.ShadowType);
    f("Size", e.Size);
    f("spread", e.spread);
    f("offsetAngle", e.offsetAngle);
    f("offsetDistance", e.offsetDistance);
    f("color", e.color);
    f("blendMode", e.blendMode);
    f("AdvancedFoldOut", e.AdvancedFoldOut);
    f("useCasterAlpha", e.useCasterAlpha);
    f("ignoreCasterColor", e.ignoreCasterColor);
    f("bleedMode", e.bleedMode);
}

void Read(const Fields& f, KELDUIStyleEffectAnimator& e) {
    Read(f, static_cast<KELDUIStyleEffect&>(e));
    f("controller", e.controller);
    f("avatar", e.avatar);
    f("ApplyRootMotion", e.ApplyRootMotion);
    f("UpdateMode", e.UpdateMode);
    f("CullingMode", e.CullingMode);
}

// One audio source's settings. The keys must match the asset's spelling letter by letter, odd ones
// like BypassLinstenerEffects included: a key that differs reads as absent, and its setting falls
// back to the default with no warning.
void Read(const Fields& f, KELDUISoundEffectAudioSource& e) {
    Read(f, static_cast<KELDUIStyleEffect&>(e));
    f("Clip", e.Clip);
    f("Mixer", e.Mixer);
    f("Mute", e.Mute);
    f("BypassEffects", e.BypassEffects);
    f("BypassLinstenerEffects", e.BypassLinstenerEffects);
    f("BypassReverbZones", e.BypassReverbZones);
    f("PlayOnAwake", e.PlayOnAwake);
    f("Loop", e.Loop);
    f("Priority", e.Priority);
    f("Volume", e.Volume);
    f("Pitch", e.Pitch);
    f("StereoPan", e.StereoPan);
    f("SpatialBlend", e.SpatialBlend);
    f("ReverbZoneMix", e.ReverbZoneMix);
}

// Only the editor display state is read here. The kind is set by the record's constructor, and the
// style name is taken earlier by ReadList.
void ReadBase(const Fields& f, KELDUIStyleComponent& r) {
    f("foldout", r.foldout);
}

// Shared by text and image records. Each effect sits in its own section, so an asset without, say,
// ShinyEffect leaves that effect exactly as the record's constructor made it.
void ReadGraphic(const Fields& f, KELDUIStyleComponentGraphic& r) {
    ReadBase(f, r);
    f("color_sync", r.color_sync);
    f("color", r.color);
    f("RayCastTarget_sync", r.RayCastTarget_sync);
    f("RayCastTarget", r.RayCastTarget);
    f("material", r.material);
    f("material_sync", r.material_sync);
    ReadShadowLike(f.Sub("OutlineEffect"), r.OutlineEffect);
    ReadShadowLike(f.Sub("ShadowEffect"), r.ShadowEffect);
    Read(f.Sub("GradientEffect"), r.GradientEffect);
    Read(f.Sub("ShinyEffect"), r.ShinyEffect);
    Read(f.Sub("SoftShadow"), r.SoftShadow);
}

// Shared by the six kinds of control that react to the pointer; each of their readers calls this
// before its own fields.
void ReadSelectable(const Fields& f, KELDUIStyleComponentSelectable& r) {
    ReadBase(f, r);
    f("transition", r.transition);
    f("transition_sync", r.transition_sync);
    // The colours and their timing are one nested section, so a warning about them names
    // colorBlock in its path.
    Fields cb = f.Sub("colorBlock");
    cb("normalColor", r.colorBlock.normalColor);
    cb("highlightedColor", r.colorBlock.highlightedColor);
    cb("pressedColor", r.colorBlock.pressedColor);
    cb("selectedColor", r.colorBlock.selectedColor);
    cb("disabledColor", r.colorBlock.disabledColor);
    cb("colorMultiplier", r.colorBlock.colorMultiplier);
    cb("fadeDuration", r.colorBlock.fadeDuration);
    f("HighlitedSprite", r.HighlitedSprite);
    f("PressedSprite", r.PressedSprite);
    f("DisabledSprite", r.DisabledSprite);
    f("NormalTrigger", r.NormalTrigger);
    f("HighlitedTrigger", r.HighlitedTrigger);
    f("PressedTrigger", r.PressedTrigger);
    f("DisabledTrigger", r.DisabledTrigger);
    Read(f.Sub("Animtor"), r.Animtor);
    // Two levels down: if Sound is missing, the inner section is opened on an empty reader and the
    // source keeps its defaults.
    Read(f.Sub("Sound").Sub("eventSoundSource"), r.Sound.eventSoundSource);
}

// Each placement value is read whether or not its sync flag is set; the flags are data here and do
// not affect reading.
void Read(const Fields& f, KELDUIStyleComponentRectTransform& r) {
    ReadBase(f, r);
    f("localPosition", r.localPosition);
    f("localPosition_sync", r.localPosition_sync);
    f("size", r.size);
    f("size_sync", r.size_sync);
    f("pivot", r.pivot);
    f("pivot_sync", r.pivot_sync);
    f("localRotation", r.localRotation);
    f("localRotation_sync", r.localRotation_sync);
    f("localScale", r.localScale);
    f("localScale_sync", r.localScale_sync);
}

void Read(const Fields& f, KELDUIStyleComponentText& r) {
    ReadGraphic(f, r);
    f("font", r.font);
    f("font_sync", r.font_sync);
    f("fontStyle", r.fontStyle);
    f("fontStyle_sync", r.fontStyle_sync);
    f("FontSize", r.FontSize);
    f("FontSize_sync", r.FontSize_sync);
    f("lineSpacing", r.lineSpacing);
    f("lineSpacing_sync", r.lineSpacing_sync);
    f("RichText", r.RichText);
    f("RichText_sync", r.RichText_sync);
    f("Alignment", r.Alignment);
    f("Alignment_sync", r.Alignment_sync);
    f("alignByGeometry", r.alignByGeometry);
    f("alignByGeometry_sync", r.alignByGeometry_sync);
    f("HorizontalOverflow", r.HorizontalOverflow);
    f("HorizontalOverflow_sync", r.HorizontalOverflow_sync);
    f("VerticalOverflow", r.VerticalOverflow);
    f("VerticalOverflow_sync", r.VerticalOverflow_sync);
    // BestFit_sync covers MinSize and MaxSize too, which is why those two have no flag of their
    // own.
    f("BestFit", r.BestFit);
    f("BestFit_sync", r.BestFit_sync);
    f("MinSize", r.MinSize);
    f("MaxSize", r.MaxSize);
}

void Read(const Fields& f, KELDUIStyleComponentImage& r) {
    ReadGraphic(f, r);
    f("sourceImage", r.sourceImage);
    f("sourceImage_sync", r.sourceImage_sync);
    // This one flag stands for the seven fill and type fields, so they are read without flags of
    // their own.
    f("type_sync", r.type_sync);
    f("type", r.type);
    f("UseSpriteMesh", r.UseSpriteMesh);
    f("PreserveAspect", r.PreserveAspect);
    f("FillCenter", r.FillCenter);
    f("fillMethod", r.fillMethod);
    f("fillOrigin", r.fillOrigin);
    f("fillAmount", r.fillAmount);
    f("clockWise", r.clockWise);
}

void Read(const Fields& f, KELDUIStyleComponentButton& r) {
    ReadSelectable(f, r);
}

void Read(const Fields& f, KELDUIStyleComponentToggle& r) {
    ReadSelectable(f, r);
    f("toggleTransition", r.toggleTransition);
    f("toggleTransition_sync", r.toggleTransition_sync);
}

// Values are copied as written and the order of the lines does not matter: value is not compared
// with MinValue and MaxValue at this point.
void Read(const Fields& f, KELDUIStyleComponentSlider& r) {
    ReadSelectable(f, r);
    f("direction_sync", r.direction_sync);
    f("MinValue_sync", r.MinValue_sync);
    f("MinValue", r.MinValue);
    f("MaxValue_sync", r.MaxValue_sync);
    f("MaxValue", r.MaxValue);
    f("WholeNumbers_sync", r.WholeNumbers_sync);
    f("WholeNumbers", r.WholeNumbers);
    f("value_sync", r.value_sync);
    f("value", r.value);
    f("direction", r.direction);
}

void Read(const Fields& f, KELDUIStyleComponentScrollBar& r) {
    ReadSelectable(f, r);
    f("direction_sync", r.direction_sync);
    f("direction", r.direction);
    f("value_sync", r.value_sync);
    f("value", r.value);
    f("Size_sync", r.Size_sync);
    f("Size", r.Size);
    f("NoofSteps_sync", r.NoofSteps_sync);
    f("NoofSteps", r.NoofSteps);
}

void Read(const Fields& f, KELDUIStyleComponentDropDown& r) {
    ReadSelectable(f, r);
    f("Value_sync", r.Value_sync);
    f("optionsList_sync", r.optionsList_sync);
    f("optionsList_Foldout", r.optionsList_Foldout);
    // Absent options keep those the record's constructor made, while an empty list removes them
    // all.
    if (const json* options = f.Find("optionsList")) {
        if (options->is_array()) {
            // Cleared first so that the asset's options replace the default ones instead of
            // following them.
            r.optionsList.clear();
            for (const json& o : *options) {
                KELDUIDropDownOption option;
                // An entry that is not an object still adds an option with default text and image,
                // so later options keep their positions.
                Fields of(o, "optionsList");
                of("text", option.text);
                of("image", option.image);
                r.optionsList.push_back(std::move(option));
            }
        } else {
            engine::LogWarning("Style asset: optionsList is not a list; keeping the default");
        }
    }
    f("value", r.value);
}

void Read(const Fields& f, KELDUIStyleComponentInputField& r) {
    ReadSelectable(f, r);
    f("Text_sync", r.Text_sync);
    f("Text", r.Text);
    f("characterLimit_sync", r.characterLimit_sync);
    f("characterLimit", r.characterLimit);
    f("contentType_sync", r.contentType_sync);
    f("contentType", r.contentType);
    f("lineType_sync", r.lineType_sync);
    f("lineType", r.lineType);
    f("inputType_sync", r.inputType_sync);
    f("inputType", r.inputType);
    f("keyBoardType_sync", r.keyBoardType_sync);
    f("keyBoardType", r.keyBoardType);
    f("CharacterValidation_sync", r.CharacterValidation_sync);
    f("CharacterValidation", r.CharacterValidation);
    f("CaretBlinkRate_sync", r.CaretBlinkRate_sync);
    f("CaretBlinkRate", r.CaretBlinkRate);
    f("CaretWidth_sync", r.CaretWidth_sync);
    f("CaretWidth", r.CaretWidth);
    f("CustomCaretColor_sync", r.CustomCaretColor_sync);
    f("CustomCaretColor", r.CustomCaretColor);
    f("CaretColor_sync", r.CaretColor_sync);
    f("CaretColor", r.CaretColor);
    f("SelectionColor_sync", r.SelectionColor_sync);
    f("SelectionColor", r.SelectionColor);
    f("HideMobileInput_sync", r.HideMobileInput_sync);
    f("HideMobileInput", r.HideMobileInput);
    f("Readonly_sync", r.Readonly_sync);
    f("Readonly", r.Readonly);
    // The end-of-edit sound is separate from the main event sound that ReadSelectable has already
    // filled.
    Read(f.Sub("onEndEdit"), r.onEndEdit);
}

void Read(const Fields& f, KELDUIStyleComponentScrollRect& r) {
    // A scroll rect has no transition, colours or triggers, so this starts from the plain base and
    // reads its sound from onValueChange itself.
    ReadBase(f, r);
    f("Horizontal", r.Horizontal);
    f("Horizontal_sync", r.Horizontal_sync);
    f("Vertical", r.Vertical);
    f("Vertical_sync", r.Vertical_sync);
    f("movementType", r.movementType);
    f("movementType_sync", r.movementType_sync);
    // Elasticity has no flag of its own, nor do DecelerationRate and the two scrollbar spacings;
    // they are plain values beside the flagged fields.
    f("elasticity", r.elasticity);
    f("Inertia", r.Inertia);
    f("Inertia_sync", r.Inertia_sync);
    f("DecelerationRate", r.DecelerationRate);
    f("ScrollSensativity", r.ScrollSensativity);
    f("ScrollSensativity_sync", r.ScrollSensativity_sync);
    f("HorizontalScrollbarVisibility", r.HorizontalScrollbarVisibility);
    f("HorizontalScrollbarVisibility_sync", r.HorizontalScrollbarVisibility_sync);
    f("HorizontalScrollbarSpacing", r.HorizontalScrollbarSpacing);
    f("VerticalScrollbarVisibility", r.VerticalScrollbarVisibility);
    f("VerticalScrollbarVisibility_sync", r.VerticalScrollbarVisibility_sync);
    f("VerticalScrollbarSpacing", r.VerticalScrollbarSpacing);
    Read(f.Sub("onValueChange"), r.onValueChange);
}

// Each entry is made by the record's named constructor, so absent fields take its defaults.
template <class Record>
void ReadList(const json& j, const char* key, const std::string& asset, std::vector<Record>& out) {
    // A missing list leaves out as it is; a value that is not a list does the same with a warning.
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) {
        engine::LogWarning("Style asset " + asset + ": " + key + " is not a list");
        return;
    }
    for (const json& entry : *it) {
        std::string name = "New Style";
        // The name is needed before the record exists, because the constructor takes it and
        // chooses defaults by it: a named text style starts dark grey, an unnamed one white.
        // Without a usable stylename the entry is called New Style and still goes through the
        // named constructor.
        if (entry.is_object())
            if (auto n = entry.find("stylename"); n != entry.end() && n->is_string())
                name = n->get<std::string>();
        Record r(name);
        // The place grows with each level: entry Main in ButtonStyles of asset Blue is reported as
        // Blue.ButtonStyles.Main, and its sound section as Blue.ButtonStyles.Main.Sound.
        Read(Fields(entry, asset + "." + key + "." + name), r);
        // Every entry adds a record, even one that is not an object, so a record's index equals
        // its position in the asset. Controls pick styles by index, and skipping an entry would
        // shift the later ones.
        out.push_back(std::move(r));
    }
}

}  // namespace

// The result is never null: JSON that is not an object gives a style with just its name set. The
// database relies on this when it reads each style's name after a scan.
std::shared_ptr<KELDUIStyle> KELDUIStyleFromJson(const std::string& name, const json& j) {
    auto style = std::make_shared<KELDUIStyle>();
    style->name = name;
    if (!j.is_object()) return style;
    // A reader for the top level only; the lists below build their own reader for each entry.
    Fields(j, name)("selectedUIControls", style->selectedUIControls);
    ReadList(j, "RectTransformStyles", name, style->RectTransformStyles);
    ReadList(j, "ImageStyles", name, style->ImageStyles);
    ReadList(j, "TextStyles", name, style->TextStyles);
    ReadList(j, "ButtonStyles", name, style->ButtonStyles);
    ReadList(j, "ToggleStyles", name, style->ToggleStyles);
    ReadList(j, "SliderStyles", name, style->SliderStyles);
    ReadList(j, "ScrollBarStyles", name, style->ScrollBarStyles);
    ReadList(j, "DropDownStyles", name, style->DropDownStyles);
    ReadList(j, "InputFieldStyles", name, style->InputFieldStyles);
    // The keys repeat the member names, including the longer ScrollRectFieldStyles, which does not
    // follow the pattern of the other lists.
    ReadList(j, "ScrollRectFieldStyles", name, style->ScrollRectFieldStyles);
    return style;
}

}  // namespace game
