/*
 * Mirrors marked rectangles and fills in keyed texts below a window's root. An RtlMirror works
 * from the values it captured on its first Apply, not from the present ones, so changing the
 * language back and forth never adds one flip to another. The mirrors run first and also without a
 * controller, when they put the authored layout back.
 */
#include "game/menus/main/localized_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus {

namespace {
Engine::HorizontalAlignment Mirrored(Engine::HorizontalAlignment alignment) {
    switch (alignment) {
        case Engine::HorizontalAlignment::Left:
            return Engine::HorizontalAlignment::Right;
        case Engine::HorizontalAlignment::Right:
            return Engine::HorizontalAlignment::Left;
        default:
            return alignment;
    }
}
}  // namespace

void RtlMirror::Capture() {
    // Only the first call reads the rectangle; a later read could take a mirrored layout for the
    // authored one.
    if (_captured) return;
    _captured = true;
    auto& rect = static_cast<Engine::UI::RectTransform&>(GetTransform());
    _anchorMin = rect.AnchorMin();
    _anchorMax = rect.AnchorMax();
    _pivot = rect.Pivot();
    _position = rect.AnchoredPosition();
    if (auto text = GetComponent<Engine::UI::Text>()) _alignment = text->Settings().horizontal;
}

void RtlMirror::Apply(bool rtl) {
    Capture();
    auto& rect = static_cast<Engine::UI::RectTransform&>(GetTransform());
    if (auto text = GetComponent<Engine::UI::Text>()) {
        auto settings = text->Settings();
        settings.horizontal = rtl ? Mirrored(_alignment) : _alignment;
        text->SetSettings(settings);
    }
    if (!rtl) {
        rect.SetAnchors(_anchorMin, _anchorMax);
        rect.SetPivot(_pivot);
        rect.SetAnchoredPosition(_position);
        return;
    }
    // Min and max trade places so that min stays the smaller: anchors from 0 to 0.25 become 0.75
    // to 1. A pivot x of 0 becomes 1 and a position x of 16 becomes -16.
    rect.SetAnchors({1 - _anchorMax.x, _anchorMin.y}, {1 - _anchorMin.x, _anchorMax.y});
    rect.SetPivot({1 - _pivot.x, _pivot.y});
    rect.SetAnchoredPosition({-_position.x, _position.y});
}

void ApplyLocalizedParts(Engine::GameObject& root, const Quillfern::Localization::ILocalizationController* texts) {
    const bool rtl = texts && texts->IsArabic();
    for (const auto& mirror : root.GetComponentsInChildren<RtlMirror>(Engine::IncludeInactive::Yes)) mirror->Apply(rtl);
    if (!texts) return;
    for (const auto& keyed : root.GetComponentsInChildren<KeyedText>(Engine::IncludeInactive::Yes)) {
        if (auto text = keyed->GetComponent<Engine::UI::Text>()) text->SetText(texts->GetValueByKey(keyed->Key));
    }
}

}  // namespace Harrowdeck::Menus
