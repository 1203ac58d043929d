/*
 * Lays out a background made of a centre picture and two optional side pictures, and gives them a
 * common material. Init stores the sprites, the landscape size and the canvas scaler, then runs
 * the layout, which can be run again later from the stored values. One scale factor is derived
 * from the centre picture or its landscape part and applied to all three images, so they stay in
 * proportion.
 */
#include "sdk/events/types/preparation/ui/field/event_preparation_field.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Event::Preparation {

namespace {

// Zero for a missing image or sprite, which makes the layout stop early when it is the centre's.
Engine::Vector2 PixelSize(const Engine::UI::Image* image) {
    if (!image || !image->Sprite()) return {};
    const auto& r = image->Sprite()->GetRect();
    return {r.width, r.height};
}

}  // namespace

// Fills only fields that are still null, so parts set beforehand are kept and repeated calls are
// harmless to them.
void EventPreparationField::FindParts() {
    if (!_centerImage) _centerImage = Engine::FindPart<Engine::UI::Image>(*this, "Center");
    if (!_leftSideImage) _leftSideImage = Engine::FindPart<Engine::UI::Image>(*this, "LeftSide");
    if (!_rightSideImage) _rightSideImage = Engine::FindPart<Engine::UI::Image>(*this, "RightSide");
}

Engine::UI::RectTransform& EventPreparationField::RectTransform() const {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}

Engine::UI::RectTransform& EventPreparationField::CenterRectTransform() const {
    return _centerImage ? _centerImage->Rect() : RectTransform();
}

void EventPreparationField::Init(EventPreparationPicture centerSprite, EventPreparationPicture leftSideSprite,
                                 EventPreparationPicture rightSideSprite, Engine::Vector2 landscapeSize) {
    FindParts();
    if (_centerImage) _centerImage->SetSprite(std::move(centerSprite));
    // The side sprites are copied, not moved, because they are tested for null below.
    if (_leftSideImage) _leftSideImage->SetSprite(leftSideSprite);
    if (_rightSideImage) _rightSideImage->SetSprite(rightSideSprite);
    _landscapeSize = landscapeSize;
    _canvasScaler = GetGameObject().GetComponentInParent<Engine::UI::CanvasScaler>().get();
    // A side without a sprite is switched off, and the layout then leaves both sides where they
    // are, as it needs the pair.
    if (_leftSideImage) _leftSideImage->GetGameObject().SetActive(leftSideSprite != nullptr);
    if (_rightSideImage) _rightSideImage->GetGameObject().SetActive(rightSideSprite != nullptr);
    ConfigureFieldLayout();
}

void EventPreparationField::ConfigureFieldLayout() {
    FindParts();
    if (!_centerImage) return;
    const auto r = RectTransform().GetRect();
    const auto p = PixelSize(_centerImage);
    const auto l = _landscapeSize;
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    // Guards the divisions below; without a centre picture the earlier layout and scale factor
    // stay.
    if (p.x <= 0 || p.y <= 0 || h <= 0) return;
    const float screenAspect = w / h;
    float k = 1;
    if (Core::ScreenUtils::IsTablet() && l.x > 0 && l.y > 0) {
        // A landscape part narrower than the screen fits its height, a wider
        // one its width, so that the whole part stays on the screen.
        k = l.x / l.y < screenAspect ? r.height / l.y : r.width / l.x;
    } else {
        // Covers the field, cutting off what is too long. In a field of 1600 by 900 on a screen of
        // the same shape, a 2000 by 1000 picture is wider, so k is 900 / 1000 = 0.9 and it becomes
        // 1800 by 900; a 1000 by 1000 one gets 1.6 and becomes 1600 by 1600.
        k = p.x / p.y >= screenAspect ? r.height / p.y : r.width / p.x;
    }
    _bgScaleFactor = k;
    // Phones have no landscape part to keep: the whole picture's height is
    // what shows.
    const float height = (l.y > 0 ? l.y : p.y) * k;
    auto& center = _centerImage->Rect();
    center.SetSizeDelta({p.x * k, height});
    const bool sides = _leftSideImage && _rightSideImage && _leftSideImage->GetGameObject().ActiveSelf() &&
                       _rightSideImage->GetGameObject().ActiveSelf();
    if (sides) {
        // The sides take the centre's scale and height, so the three pictures line up at top and
        // bottom.
        _leftSideImage->Rect().SetSizeDelta({PixelSize(_leftSideImage).x * k, height});
        _rightSideImage->Rect().SetSizeDelta({PixelSize(_rightSideImage).x * k, height});
        float scale = 1;
        if (_canvasScaler)
            scale = Core::ScreenUtils::GetScaleForExpandMode(_canvasScaler->settings.referenceResolution);
        // Half the centre's width, less half a unit divided by the canvas scale, so the sides sit
        // slightly further in than the centre's edge. A width of 1800 at scale 2 gives 900 - 0.25
        // = 899.75. The fallback to 1 avoids a division by zero.
        const float o = p.x * k * 0.5f - 0.5f / (scale > 0 ? scale : 1);
        _leftSideImage->Rect().SetAnchoredPosition({-o, 0});
        _rightSideImage->Rect().SetAnchoredPosition({o, 0});
    }
    center.SetAnchoredPosition({0, 0});
}

void EventPreparationField::SetMaterial(const MaterialPtr& material) {
    FindParts();
    // All images present are handed the same material pointer, not one copy each.
    for (auto* image : {_centerImage, _leftSideImage, _rightSideImage})
        if (image) MaterialRendererOf(*image).SetMaterial(material);
}

const MaterialPtr& EventPreparationField::GetMaterial() const {
    // The result is a reference, so the empty pointer has to outlive the call.
    static const MaterialPtr none;
    // Only the centre is asked, since SetMaterial gives the sides the same material. Parts are not
    // looked up here, so the result is null until the centre is known.
    if (!_centerImage) return none;
    auto renderer = _centerImage->GetGameObject().GetComponent<EventPreparationMaterialRenderer>();
    return renderer ? renderer->GetMaterial() : none;
}

}  // namespace Quillfern::Event::Preparation
