/*
 * Binds the JSON keys of screen templates to the members of window behaviours, animations,
 * safe-area helpers and gradients. RegisterWindowComponents passes one registry through four
 * private groups, which register their types and hang field readers on the returned entries. The
 * readers run later, when a template is instantiated. Plain values go through Field, which hands
 * over the JSON, while RefField hands over a pointer to an object or component of the template. A
 * reader refuses a value by returning an error text; an empty FieldError means success.
 */
#include "sdk/ui/templates/window_components.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "sdk/ui/anim/loader_rotation_animation.h"
#include "sdk/ui/anim/popup_show_hide_animation.h"
#include "sdk/ui/anim/quill_popup_animation.h"
#include "sdk/ui/gradients/band_gradient.h"
#include "sdk/ui/gradients/linear_gradient.h"
#include "sdk/ui/layout/percent_of_parent_height.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/transitions/modal_window_behaviour.h"
#include "sdk/ui/transitions/transition_window_behaviour.h"

namespace Quillfern::UI {

namespace {

using Engine::Assets::Field;
using Engine::Assets::FieldError;
using Engine::Assets::ReadBool;
using Engine::Assets::ReadFloat;
using Engine::Assets::RefField;
using Engine::Assets::RegisterType;
using Engine::UI::CanvasGroup;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using nlohmann::json;

// [[position, "#RRGGBBAA"], ...]
FieldError ReadPoints(const json& j, std::vector<Elements::QuillGradientPoint>& out) {
    // Fills a local list first, so a bad entry halfway leaves `out` as it was. The list [[0,
    // "#FF0000FF"], [1, "#0000FFFF"]] gives two points in the order written, while [[0]] fails the
    // size check. An empty list is accepted and clears `out`.
    if (!j.is_array()) return "[[position, colour], ...] is expected";
    std::vector<Elements::QuillGradientPoint> points;
    for (const auto& p : j) {
        if (!p.is_array() || p.size() != 2) return "[[position, colour], ...] is expected";
        Elements::QuillGradientPoint point;
        if (auto err = ReadFloat(p[0], point.Position)) return err;
        if (auto err = Engine::Assets::ReadColor(p[1], point.Color)) return err;
        points.push_back(point);
    }
    out = std::move(points);
    return std::nullopt;
}

// In the template a reference is a path such as Content/Blackout, and the second type argument is
// the component wanted on the object found there. An object that exists but lacks that component
// is refused, just like a missing one.
void Transitions(Engine::Assets::ComponentRegistry& r) {
    auto& t = RegisterType<TransitionWindowBehaviour>(r, "TransitionWindowBehaviour");
    RefField<TransitionWindowBehaviour, RectTransform>(t, "content",
                                                       [](auto& c, RectTransform* v) { c._contentRect = v; });
    RefField<TransitionWindowBehaviour, Image>(t, "contentBlackout", [](auto& c, Image* v) { c._contentBlackout = v; });

    auto& m = RegisterType<ModalWindowBehaviour>(r, "ModalWindowBehaviour");
    RefField<ModalWindowBehaviour, RectTransform>(m, "content", [](auto& c, RectTransform* v) { c._contentRect = v; });
    // The key contentBlackout wants an Image on TransitionWindowBehaviour but a CanvasGroup here,
    // so a template that moves from one behaviour to the other must change the component on that
    // object too.
    RefField<ModalWindowBehaviour, CanvasGroup>(
        m, "contentBlackout", [](auto& c, CanvasGroup* v) { c._modalContentBlackoutCanvasGroup = v; });
    RefField<ModalWindowBehaviour, CanvasGroup>(m, "fullBlackout",
                                                [](auto& c, CanvasGroup* v) { c._modalFullBlackoutCanvasGroup = v; });
    RefField<ModalWindowBehaviour, Image>(m, "background", [](auto& c, Image* v) { c._background = v; });
    RefField<ModalWindowBehaviour, Engine::UI::Mask>(m, "mask", [](auto& c, Engine::UI::Mask* v) { c._mask = v; });
    RefField<ModalWindowBehaviour, Engine::UI::Graphic>(m, "maskGraphic",
                                                        [](auto& c, Engine::UI::Graphic* v) { c._maskGraphic = v; });
}

void Animations(Engine::Assets::ComponentRegistry& r) {
    auto& popup = RegisterType<QuillPopupAnimation>(r, "QuillPopupAnimation");
    RefField<QuillPopupAnimation, Image>(popup, "back", [](auto& c, Image* v) { c._back = v; });
    RefField<QuillPopupAnimation, CanvasGroup>(popup, "content", [](auto& c, CanvasGroup* v) { c._content = v; });

    auto& show = RegisterType<PopupShowAnimation>(r, "PopupShowAnimation");
    // The reference is to the object itself, so the path needs no particular component at its end.
    RefField<PopupShowAnimation, Engine::GameObject>(show, "background",
                                                     [](auto& c, Engine::GameObject* v) { c._background = v; });
    RefField<PopupShowAnimation, Engine::GameObject>(show, "content",
                                                     [](auto& c, Engine::GameObject* v) { c._content = v; });
    auto& hide = RegisterType<PopupHideAnimation>(r, "PopupHideAnimation");
    RefField<PopupHideAnimation, Engine::GameObject>(hide, "background",
                                                     [](auto& c, Engine::GameObject* v) { c._background = v; });
    RefField<PopupHideAnimation, Engine::GameObject>(hide, "content",
                                                     [](auto& c, Engine::GameObject* v) { c._content = v; });
    // Of the two popup animations only the hide one registers a duration. A template that names an
    // unregistered field is refused, so the key cannot be written on PopupShowAnimation.
    Field<PopupHideAnimation>(hide, "duration", [](auto& c, const json& j) { return ReadFloat(j, c._duration); });

    auto& loader = RegisterType<LoaderRotationAnimation>(r, "LoaderRotationAnimation");
    Field<LoaderRotationAnimation>(loader, "cycleTime",
                                   [](auto& c, const json& j) { return ReadFloat(j, c._cycleTime); });
}

void Layout(Engine::Assets::ComponentRegistry& r) {
    auto& borders = RegisterType<SafeAreaBorders>(r, "SafeAreaBorders");
    Field<SafeAreaBorders>(borders, "autoApply", [](auto& c, const json& j) { return ReadBool(j, c.autoApply); });
    RefField<SafeAreaBorders, RectTransform>(borders, "fullScreen",
                                             [](auto& c, RectTransform* v) { c.SetFullScreen(v); });
    RefField<SafeAreaBorders, RectTransform>(borders, "top", [](auto& c, RectTransform* v) { c.top = v; });
    RefField<SafeAreaBorders, RectTransform>(borders, "bottom", [](auto& c, RectTransform* v) { c.bottom = v; });
    RefField<SafeAreaBorders, RectTransform>(borders, "left", [](auto& c, RectTransform* v) { c.left = v; });
    RefField<SafeAreaBorders, RectTransform>(borders, "right", [](auto& c, RectTransform* v) { c.right = v; });

    auto& content = RegisterType<SafeAreaContent>(r, "SafeAreaContent");
    Field<SafeAreaContent>(content, "manualApply", [](auto& c, const json& j) { return ReadBool(j, c.manualApply); });
    Field<SafeAreaContent>(content, "ignoreTop", [](auto& c, const json& j) { return ReadBool(j, c.ignoreTop); });
    Field<SafeAreaContent>(content, "ignoreBottom", [](auto& c, const json& j) { return ReadBool(j, c.ignoreBottom); });

    auto& percent = RegisterType<PercentOfParentHeight>(r, "PercentOfParentHeight");
    // The component takes this value through a setter, so it is read into a local and the setter
    // runs only after a good read. Both returns must have one type for the lambda's return type to
    // be deduced, hence FieldError{} and not std::nullopt.
    Field<PercentOfParentHeight>(percent, "percent", [](auto& c, const json& j) {
        float v = 0;
        if (auto err = ReadFloat(j, v)) return err;
        c.SetPercent(v);
        return FieldError{};
    });
    Field<PercentOfParentHeight>(percent, "percentOnLandscape", [](auto& c, const json& j) {
        float v = 0;
        if (auto err = ReadFloat(j, v)) return err;
        c.SetPercentOnLandscape(v);
        return FieldError{};
    });
    Field<PercentOfParentHeight>(percent, "changeOnLandscape", [](auto& c, const json& j) {
        bool v = false;
        if (auto err = ReadBool(j, v)) return err;
        c.SetChangeOnLandscape(v);
        return FieldError{};
    });
    RefField<PercentOfParentHeight, SafeAreaBorders>(percent, "safeArea",
                                                     [](auto& c, SafeAreaBorders* v) { c._safeArea = v; });

    auto& centre = RegisterType<CenterRectTransform>(r, "CenterRectTransform");
    RefField<CenterRectTransform, RectTransform>(centre, "topBorder",
                                                 [](auto& c, RectTransform* v) { c._topBorder = v; });
    RefField<CenterRectTransform, RectTransform>(centre, "bottomBorder",
                                                 [](auto& c, RectTransform* v) { c._bottomBorder = v; });
}

void Gradients(Engine::Assets::ComponentRegistry& r) {
    using namespace Elements;
    auto& band = RegisterType<QuillGradientMeshEffect>(r, "QuillGradientMeshEffect");
    // Static storage lets the lambda below use the array without capturing it, so the array also
    // outlives this call, as the stored reader needs.
    static const char* const types[] = {"HorizontalLinear", "VerticalLinear"};
    Field<QuillGradientMeshEffect>(band, "type", [](auto& c, const json& j) {
        // The type and points readers write into one shared asset, and whichever runs first
        // creates it. The keys may therefore come in either order, and the second reader must not
        // replace the asset or the first value would be lost. With neither key in the template, no
        // asset is made here.
        if (!c.Asset) c.Asset = std::make_shared<QuillGradientAsset>();
        return Engine::Assets::ReadEnum(j, types, c.Asset->Type);
    });
    Field<QuillGradientMeshEffect>(band, "points", [](auto& c, const json& j) {
        if (!c.Asset) c.Asset = std::make_shared<QuillGradientAsset>();
        return ReadPoints(j, c.Asset->Points);
    });
    auto& radial = RegisterType<QuillRadialGradientMeshEffect>(r, "QuillRadialGradientMeshEffect");
    // The return type is spelled out because the body returns a FieldError, a string literal and
    // std::nullopt, which cannot be deduced to one type.
    Field<QuillRadialGradientMeshEffect>(radial, "pointsCount", [](auto& c, const json& j) -> FieldError {
        if (!c.Asset) c.Asset = std::make_shared<QuillRadialGradientAsset>();
        int n = 0;
        if (auto err = Engine::Assets::ReadInt(j, n)) return err;
        // Checked before the cast to unsigned: -1 would otherwise turn into 4294967295 points.
        // Zero passes.
        if (n < 0) return "a count of 0 or more is expected";
        c.Asset->PointsCount = static_cast<std::uint32_t>(n);
        return std::nullopt;
    });
    Field<QuillRadialGradientMeshEffect>(radial, "points", [](auto& c, const json& j) {
        if (!c.Asset) c.Asset = std::make_shared<QuillRadialGradientAsset>();
        return ReadPoints(j, c.Asset->Points);
    });
    // The gradient data is a member held by value here, so there is no asset to create before
    // writing to it.
    auto& linear = RegisterType<QuillLinearGradient>(r, "QuillLinearGradient");
    Field<QuillLinearGradient>(linear, "angle", [](auto& c, const json& j) { return ReadFloat(j, c.Data._angle); });
    Field<QuillLinearGradient>(linear, "points", [](auto& c, const json& j) { return ReadPoints(j, c.Data._points); });
}

}  // namespace

// The groups register different types and do not use each other's entries, so their order is free.
void RegisterWindowComponents(Engine::Assets::ComponentRegistry& registry) {
    Transitions(registry);
    Animations(registry);
    Layout(registry);
    Gradients(registry);
}

}  // namespace Quillfern::UI
