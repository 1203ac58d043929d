// The engine's UI components as templates name them.

#include <string>

#include "engine/anim/particle_system_template.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace Engine::Assets {
namespace {

using nlohmann::json;
using Error = FieldError;

// Thin front for Field() with this file's short names. T has to be written out at each call: it
// cannot be deduced from a lambda, which converts to the std::function only once T is known.
template <typename T>
void Add(ComponentRegistry::Entry& e, const std::string& field, std::function<Error(T&, const json&)> set) {
    Field<T>(e, field, std::move(set));
}

// Registers the component under its template name and answers the entry, which Add then fills with
// fields.
template <typename T>
ComponentRegistry::Entry& Type(ComponentRegistry& r, const std::string& name) {
    return RegisterType<T>(r, name);
}

// A text's size bound: a number above 0.
Error ReadFontSize(const json& j, float& out) {
    float v = 0;
    if (auto err = ReadFloat(j, v)) return err;
    // Written as a negation so that a NaN, which compares false with every number, would be
    // refused along with 0 and -4.
    if (!(v > 0)) return "a size above 0 is expected";
    out = v;
    return std::nullopt;
}

// The two fields that Image, EmptyGraphic and Text have in common. T must offer SetColor and a
// public raycastTarget.
template <typename T>
void GraphicFields(ComponentRegistry::Entry& e) {
    Add<T>(e, "color", [](T& g, const json& j) {
        UI::Color c;
        if (auto err = ReadColor(j, c)) return err;
        g.SetColor(c);
        // The lambda's return type is deduced, so this must be an Error like `err` above; a bare
        // std::nullopt would be a second type and not compile. Lambdas that return nullopt or a
        // plain text spell out `-> Error` for that reason.
        return Error{};
    });
    Add<T>(e, "raycastTarget", [](T& g, const json& j) { return ReadBool(j, g.raycastTarget); });
}

// Fields shared by the horizontal and vertical layout groups, which take the same settings under
// the same names.
template <typename T>
void HvFields(ComponentRegistry::Entry& e) {
    Add<T>(e, "spacing", [](T& g, const json& j) { return ReadFloat(j, g.spacing); });
    Add<T>(e, "padding", [](T& g, const json& j) -> Error {
        if (!j.is_array() || j.size() != 4) return "[left, right, top, bottom] is expected";
        // All four are checked before the first is converted, since get<float> throws on a text.
        // [16, 16, 24, 8] means 16 left and right, 24 on top and 8 below.
        for (const auto& v : j) {
            if (!v.is_number()) return "[left, right, top, bottom] is expected";
        }
        g.padding = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
        return std::nullopt;
    });
    Add<T>(e, "childControlWidth", [](T& g, const json& j) { return ReadBool(j, g.childControlWidth); });
    Add<T>(e, "childControlHeight", [](T& g, const json& j) { return ReadBool(j, g.childControlHeight); });
    Add<T>(e, "childForceExpandWidth", [](T& g, const json& j) { return ReadBool(j, g.childForceExpandWidth); });
    Add<T>(e, "childForceExpandHeight", [](T& g, const json& j) { return ReadBool(j, g.childForceExpandHeight); });
    // ReadEnum stores a name's position, so the order here must be that of the childAlignment
    // enum: "MiddleCenter" becomes 4. Being static, the array needs no capture and still exists
    // when the setter runs, after this function has returned.
    static const char* const anchors[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    Add<T>(e, "childAlignment", [](T& g, const json& j) { return ReadEnum(j, anchors, g.childAlignment); });
}

}  // namespace

// Fills the registry with component names and the fields a template may set on them. Each block
// registers one type and then its setters, which run later, when a template is built. A field that
// is not registered is refused as unknown, so a new one needs an Add in its block, or, if it is a
// path to another object, an entry in both `fields` and `referenceFields`.
void RegisterUiComponents(ComponentRegistry& r) {
    {
        auto& e = Type<UI::Canvas>(r, "Canvas");
        Add<UI::Canvas>(e, "sortingOrder", [](UI::Canvas& c, const json& j) { return ReadInt(j, c.sortingOrder); });
        Add<UI::Canvas>(e, "overrideSorting",
                        [](UI::Canvas& c, const json& j) { return ReadBool(j, c.overrideSorting); });
        Add<UI::Canvas>(e, "sortingLayerName", [](UI::Canvas& c, const json& j) -> Error {
            if (!j.is_string()) return "a layer name is expected";
            c.sortingLayerName = j.get<std::string>();
            return std::nullopt;
        });
    }
    {
        auto& e = Type<UI::CanvasScaler>(r, "CanvasScaler");
        // As with the other name tables, position is value: "Expand" in `matches` is stored as 1,
        // so a new name must go where its enum value stands.
        static const char* const modes[] = {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"};
        static const char* const matches[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
        Add<UI::CanvasScaler>(e, "uiScaleMode", [](UI::CanvasScaler& s, const json& j) {
            return ReadEnum(j, modes, s.settings.uiScaleMode);
        });
        Add<UI::CanvasScaler>(e, "screenMatchMode", [](UI::CanvasScaler& s, const json& j) {
            return ReadEnum(j, matches, s.settings.screenMatchMode);
        });
        Add<UI::CanvasScaler>(e, "referenceResolution", [](UI::CanvasScaler& s, const json& j) {
            return ReadVector2(j, s.settings.referenceResolution);
        });
        Add<UI::CanvasScaler>(e, "matchWidthOrHeight", [](UI::CanvasScaler& s, const json& j) {
            return ReadFloat(j, s.settings.matchWidthOrHeight);
        });
    }
    // No fields are added: naming it in a template is enough to get the component. RectMask2D
    // below is the same.
    Type<UI::GraphicRaycaster>(r, "GraphicRaycaster");
    {
        auto& e = Type<UI::CanvasGroup>(r, "CanvasGroup");
        Add<UI::CanvasGroup>(e, "alpha", [](UI::CanvasGroup& g, const json& j) { return ReadFloat(j, g.alpha); });
        Add<UI::CanvasGroup>(e, "interactable",
                             [](UI::CanvasGroup& g, const json& j) { return ReadBool(j, g.interactable); });
        Add<UI::CanvasGroup>(e, "blocksRaycasts",
                             [](UI::CanvasGroup& g, const json& j) { return ReadBool(j, g.blocksRaycasts); });
    }
    {
        auto& e = Type<UI::Image>(r, "Image");
        GraphicFields<UI::Image>(e);
        static const char* const types[] = {"Simple", "Sliced", "Tiled", "Filled"};
        // Read into a local first, so SetType is called only for a known name and a refused one
        // leaves the image as it was. fillAmount works the same way.
        Add<UI::Image>(e, "type", [](UI::Image& g, const json& j) {
            UI::Image::Type t{};
            if (auto err = ReadEnum(j, types, t)) return err;
            g.SetType(t);
            return Error{};
        });
        Add<UI::Image>(e, "fillAmount", [](UI::Image& g, const json& j) {
            float f = 1;
            if (auto err = ReadFloat(j, f)) return err;
            g.SetFillAmount(f);
            return Error{};
        });
    }
    GraphicFields<UI::EmptyGraphic>(Type<UI::EmptyGraphic>(r, "EmptyGraphic"));
    {
        auto& e = Type<UI::Text>(r, "Text");
        GraphicFields<UI::Text>(e);
        Add<UI::Text>(e, "text", [](UI::Text& t, const json& j) -> Error {
            if (!j.is_string()) return "a text is expected";
            t.SetText(j.get<std::string>());
            return std::nullopt;
        });
        // Makes a setter for one member of the text's settings: it copies the current settings,
        // changes that member and hands the whole back through SetSettings. Earlier fields
        // survive, so fontSize 22 followed by wrap false ends with both. When the value is refused
        // the copy is dropped and the text keeps what it had.
        auto setting = [&e](const char* name, std::function<Error(TextSettings&, const json&)> set) {
            // `set` is captured by value because the stored setter outlives this call; `e` is used
            // only while registering.
            Add<UI::Text>(e, name, [set](UI::Text& t, const json& j) {
                TextSettings s = t.Settings();
                if (auto err = set(s, j)) return err;
                t.SetSettings(s);
                return Error{};
            });
        };
        setting("fontSize", [](TextSettings& s, const json& j) { return ReadFloat(j, s.fontSize); });
        // Auto-size: the text takes the largest whole size from minFontSize to maxFontSize that fits its box.
        setting("autoSize", [](TextSettings& s, const json& j) { return ReadBool(j, s.autoSize); });
        // Both bounds go through ReadFontSize, so 0 or a negative number is refused whether or not
        // autoSize is on.
        setting("minFontSize", [](TextSettings& s, const json& j) { return ReadFontSize(j, s.minSize); });
        setting("maxFontSize", [](TextSettings& s, const json& j) { return ReadFontSize(j, s.maxSize); });
        setting("bold", [](TextSettings& s, const json& j) { return ReadBool(j, s.bold); });
        setting("wrap", [](TextSettings& s, const json& j) { return ReadBool(j, s.wrap); });
        static const char* const horizontal[] = {"Left", "Center", "Right", "Justified"};
        static const char* const vertical[] = {"Top", "Middle", "Bottom"};
        setting("horizontalAlignment",
                [](TextSettings& s, const json& j) { return ReadEnum(j, horizontal, s.horizontal); });
        setting("verticalAlignment", [](TextSettings& s, const json& j) { return ReadEnum(j, vertical, s.vertical); });
    }
    Type<UI::RectMask2D>(r, "RectMask2D");
    {
        auto& e = Type<UI::Mask>(r, "Mask");
        Add<UI::Mask>(e, "showMaskGraphic", [](UI::Mask& m, const json& j) { return ReadBool(j, m.showMaskGraphic); });
    }
    {
        auto& e = Type<UI::LayoutElement>(r, "LayoutElement");
        // The size fields differ only in the method they call, so it is passed as a pointer to
        // member function and applied to the element being filled. The -1 is not passed on by
        // itself: ReadFloat either overwrites it or the setter returns first.
        auto f = [&e](const char* name, void (UI::LayoutElement::*set)(float)) {
            Add<UI::LayoutElement>(e, name, [set](UI::LayoutElement& l, const json& j) {
                float v = -1;
                if (auto err = ReadFloat(j, v)) return err;
                (l.*set)(v);
                return Error{};
            });
        };
        f("minWidth", &UI::LayoutElement::SetMinWidth);
        f("minHeight", &UI::LayoutElement::SetMinHeight);
        f("preferredWidth", &UI::LayoutElement::SetPreferredWidth);
        f("preferredHeight", &UI::LayoutElement::SetPreferredHeight);
        f("flexibleWidth", &UI::LayoutElement::SetFlexibleWidth);
        f("flexibleHeight", &UI::LayoutElement::SetFlexibleHeight);
    }
    HvFields<UI::HorizontalLayoutGroup>(Type<UI::HorizontalLayoutGroup>(r, "HorizontalLayoutGroup"));
    HvFields<UI::VerticalLayoutGroup>(Type<UI::VerticalLayoutGroup>(r, "VerticalLayoutGroup"));
    {
        auto& e = Type<UI::ContentSizeFitter>(r, "ContentSizeFitter");
        // One table serves both axes; "PreferredSize" is stored as 2.
        static const char* const fits[] = {"Unconstrained", "MinSize", "PreferredSize"};
        Add<UI::ContentSizeFitter>(e, "horizontalFit", [](UI::ContentSizeFitter& f, const json& j) {
            return ReadEnum(j, fits, f.horizontalFit);
        });
        Add<UI::ContentSizeFitter>(
            e, "verticalFit", [](UI::ContentSizeFitter& f, const json& j) { return ReadEnum(j, fits, f.verticalFit); });
    }
    {
        auto& e = Type<UI::Button>(r, "Button");
        // Listing the name marks the field as a path, to be resolved once the whole tree exists,
        // so a button may point at an object that comes later in the template.
        e.referenceFields.push_back("targetGraphic");
        // Written out instead of using RefField, which hands its setter a raw pointer;
        // targetGraphic is assigned the shared pointer that GetComponent returns.
        e.fields["targetGraphic"] = [](Component& c, const json& j, const ObjectLookup& find) -> Error {
            if (!j.is_string()) return "a path is expected";
            GameObject* o = find(j.get<std::string>());
            // Asks for the base Graphic, so an Image will do. `g` is null both when the path leads
            // nowhere and when the object there has no graphic, and both give the same message.
            auto g = o ? o->GetComponent<UI::Graphic>() : nullptr;
            if (!g) return "no graphic at \"" + j.get<std::string>() + "\"";
            static_cast<UI::Button&>(c).targetGraphic = g;
            return std::nullopt;
        };
    }
    {
        auto& e = Type<Anim::ParticleSystem>(r, Anim::ParticleSystemTypeName);
        // The particle fields come as a list of names and readers, so a field added to that list
        // reaches templates without a change here.
        for (const auto& field : Anim::ParticleSystemFields()) Add<Anim::ParticleSystem>(e, field.name, field.read);
    }
    {
        auto& e = Type<UI::ScrollRect>(r, "ScrollRect");
        Add<UI::ScrollRect>(e, "horizontal",
                            [](UI::ScrollRect& s, const json& j) { return ReadBool(j, s.horizontal); });
        Add<UI::ScrollRect>(e, "vertical", [](UI::ScrollRect& s, const json& j) { return ReadBool(j, s.vertical); });
        e.referenceFields.push_back("content");
        e.fields["content"] = [](Component& c, const json& j, const ObjectLookup& find) -> Error {
            if (!j.is_string()) return "a path is expected";
            GameObject* o = find(j.get<std::string>());
            if (!o) return "no object at \"" + j.get<std::string>() + "\"";
            // shared_from_this joins the ownership that already exists for the transform; a new
            // shared_ptr made from the raw pointer would free it a second time. The cast is
            // unchecked and relies on the object having a RectTransform.
            static_cast<UI::ScrollRect&>(c).content =
                std::static_pointer_cast<UI::RectTransform>(o->GetTransform().shared_from_this());
            return std::nullopt;
        };
    }
}

}  // namespace Engine::Assets
