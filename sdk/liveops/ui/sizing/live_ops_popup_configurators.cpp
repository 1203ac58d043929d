/*
 * Sizes popups in two steps: the width comes from the manager's canvas, then a derived
 * configurator writes measured heights to its part rectangles and adds them up into the popup's
 * height. The finish popup splits the second step over several calls, which hand the title offset,
 * the main element's presence and the timer and message heights to each other through members. A
 * call made too early therefore works with values from the previous layout. A null title rectangle
 * is skipped, though its height still counts in the sum.
 */
#include "sdk/liveops/ui/sizing/live_ops_popup_configurators.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace LiveOps {

using Engine::UI::Axis;
using Engine::UI::RectTransform;

// Climbs from the manager's own transform to the nearest Canvas. A null manager also gives null,
// since dynamic_cast of a null pointer yields null.
const RectTransform* CanvasOf(const Quillfern::UI::IWindowsManager* manager) {
    const auto* component = dynamic_cast<const Engine::Component*>(manager);
    if (!component || !component->GameObjectOrNull()) return nullptr;
    for (const Engine::Transform* t = &component->GetTransform(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Engine::UI::Canvas>()) return dynamic_cast<const RectTransform*>(t);
    }
    return nullptr;
}

void LiveOpsPopupConfiguratorBase::Awake() {
    // Derived Awake overrides call this first; without it a copied configurator would go on
    // resizing the popup rectangle of its source.
    Engine::RebindPart(*this, _popupRt);
}

void LiveOpsPopupConfiguratorBase::ConfigureWidth(const Quillfern::UI::IWindowsManager* manager) {
    CommonPopupScalerBase::ConfigureWidth(CanvasOf(manager));
}

void LiveOpsPopupConfiguratorBase::SetHeight(float height) const {
    SetRectHeight(_popupRt, height);
}

void LiveOpsPopupConfiguratorBase::SetRectHeight(RectTransform* rect, float height) {
    if (rect) rect->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

void LiveOpsPopupConfiguratorBase::SetVerticalInsets(RectTransform* rect, float top, float bottom) {
    if (!rect) return;
    // Only the y parts change, so the side insets survive. A top of 64 and a bottom of 110 in a
    // popup 420 high leave the rectangle 246 high.
    rect->SetOffsetMax({rect->OffsetMax().x, -top});
    rect->SetOffsetMin({rect->OffsetMin().x, bottom});
}

void LiveOpsPopupDynamicConfigurator::ConfigureHeight(float dynamicHeight) {
    Height = _staticHeight + dynamicHeight;
    SetHeight(Height);
}

void LiveOpsRewardedPopupDynamicConfigurator::Awake() {
    LiveOpsPopupConfiguratorBase::Awake();
    Engine::RebindPart(*this, _titleRt);
    Engine::RebindPart(*this, _viewerRt);
}

void LiveOpsRewardedPopupDynamicConfigurator::ConfigureHeight(float titleHeight, float viewerHeight,
                                                              bool withPaginator) {
    SetRectHeight(_titleRt, titleHeight);
    SetVerticalInsets(_viewerRt, _heightBeforeTitle + titleHeight,
                      withPaginator ? _offsetWithPaginator : _offsetWithoutPaginator);
    // The title's height is both in the viewer's top inset and in this sum, so a taller title
    // moves the viewer down without squeezing it.
    SetHeight((withPaginator ? _constHeightWithPaginator : _constHeightWithoutPaginator) + titleHeight + viewerHeight);
}

void LiveOpsTutorialPopupDynamicConfigurator::Awake() {
    LiveOpsPopupConfiguratorBase::Awake();
    Engine::RebindPart(*this, _titleRt);
    Engine::RebindPart(*this, _viewerRt);
}

void LiveOpsTutorialPopupDynamicConfigurator::ConfigureHeight(float titleHeight, float viewerHeight) {
    SetRectHeight(_titleRt, titleHeight);
    // The tutorial's pages area keeps its bottom edge.
    if (_viewerRt) _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(_heightBeforeTitle + titleHeight)});
    SetHeight(_constHeight + titleHeight + viewerHeight);
}

namespace {
// Null when the component sits on a transform that is not a RectTransform; callers pass the result
// on to SetRectHeight, which accepts null.
RectTransform* RectOf(Engine::Component& component) {
    return dynamic_cast<RectTransform*>(&component.GetTransform());
}
}  // namespace

bool LiveOpsFinishPopupDynamicConfigurator::ConfigureTitle(Engine::UI::Text& title) {
    const float height = title.PreferredHeight();
    // The comparison is strict: a height equal to the reference takes the path below, giving an
    // offset of 0 and a result of true.
    if (height < _titleSingleLineHeight) {
        _titleOffset = 0;
        return false;
    }
    SetRectHeight(RectOf(title), height);
    _titleOffset = height - _titleSingleLineHeight;
    return true;
}

void LiveOpsFinishPopupDynamicConfigurator::ConfigureMainElement(RectTransform* element, float offset) {
    // MainSpace() reads this flag, so it has to be set before the timer, the message and the total
    // are worked out.
    _hasMainElement = element != nullptr;
    if (element) element->SetAnchoredPosition({0, -(_heightBeforeMainAsset + _titleOffset + offset)});
}

void LiveOpsFinishPopupDynamicConfigurator::ConfigureTimer(RectTransform* timer) {
    if (!timer) {
        // Drops the height kept from an earlier layout; otherwise the message would still leave
        // room for a timer.
        _timerRealHeight = 0;
        return;
    }
    _timerRealHeight = _timerHeight;
    timer->SetAnchoredPosition({0, -(_heightBeforeMainAsset + _titleOffset + MainSpace())});
}

void LiveOpsFinishPopupDynamicConfigurator::ConfigureMessage(Engine::UI::Text& message) {
    _messageHeight = message.PreferredHeight();
    auto* rect = RectOf(message);
    SetRectHeight(rect, _messageHeight);
    if (rect) rect->SetAnchoredPosition({0, -(_heightBeforeMainAsset + _titleOffset + MainSpace() + _timerRealHeight)});
}

// With `_constHeight` 300 and `_afterMainOffset` 200, a main element subtracts 0, while its
// absence subtracts 200 and leaves 100 before the title, timer and message are added.
void LiveOpsFinishPopupDynamicConfigurator::ConfigureTotalHeight() {
    // `_constHeight` holds the main element's space.
    Height = _constHeight - (_afterMainOffset - MainSpace()) + _titleOffset + _timerRealHeight + _messageHeight;
    SetHeight(Height);
}

}  // namespace LiveOps
