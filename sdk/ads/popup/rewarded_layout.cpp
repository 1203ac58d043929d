/*
 * Sizes and places the reward popup's rects directly, holding no results of its own. Layout takes
 * two passes: the width pass sets the content's width with the root's full height as a provisional
 * one, then the height pass replaces that height and stacks title, block and buttons from the top.
 * They have to run in that order, since a later width pass would put the root's height back. The
 * background mask is independent of both and works from its target's current rect, so it needs
 * another call once the target moves.
 */
#include "sdk/ads/popup/rewarded_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/popup/rewarded_contents.h"

namespace Quillfern::Ads {

using Engine::UI::Edge;

void RewardedUiConfigurator::ConfigureWidth(bool isBottom) {
    const float bounds = isBottom ? _minBoundsBottom : _minBounds;
    const float maxWidth = isBottom ? _maxWidthBottomContent : _maxWidth;
    const float inner = isBottom ? _bottomInnerContentOffset : _defaultInnerContentOffset;
    const auto root = _rootRectTransform->GetRect();
    // At a root of 359 in the centred variant (327 + 2 * 16) both branches give 327, so the width
    // has no jump there.
    const float width = root.width > maxWidth + 2 * bounds ? maxWidth : root.width - 2 * bounds;
    _contentRectTransform->SetSizeDelta({width, root.height});
    if (_innerContentRectTransform) {
        // Only x is replaced; y is read back and kept. The right side takes a negative offset to
        // move inwards.
        _innerContentRectTransform->SetOffsetMin({inner, _innerContentRectTransform->OffsetMin().y});
        _innerContentRectTransform->SetOffsetMax({-inner, _innerContentRectTransform->OffsetMax().y});
    }
}

void RewardedUiConfigurator::ConfigureHeight(RewardedPopupContentBase& content, bool hasSpecial,
                                             float titlePreferredHeight, bool titleEnabled, bool isBottom) {
    const float titleHeight = titleEnabled ? std::max(titlePreferredHeight, _minTitleHeight) : 0;
    const float top = (titleEnabled ? _spaceBeforeTitle : 0) + titleHeight;
    const float h = content.GetHeight();
    const int slots = static_cast<int>(_buttonsRectTransforms.size());
    // Slot 0 counts only with a special button, and the bottom variant counts one button fewer:
    // three slots and a special button give 3 + 1 - 0 - 1 = 3 when centred.
    const int n = slots + (hasSpecial ? 1 : 0) - (isBottom ? 1 : 0) - 1;
    const float after = isBottom ? _spaceAfterAllBottomContent : _spaceAfterAll;
    const float total = after + top + h + n * _buttonSize + (n - 1) * _spaceBetweenButtons;
    _contentRectTransform->SetSizeDelta({_contentRectTransform->SizeDelta().x, total});
    if (_titleRectTransform)
        _titleRectTransform->SetInsetAndSizeFromParentEdge(Edge::Top, _spaceBeforeTitle, titleHeight);
    static_cast<Engine::UI::RectTransform&>(content.GetTransform()).SetInsetAndSizeFromParentEdge(Edge::Top, top, h);
    for (int i = hasSpecial ? 0 : 1; i < slots; ++i) {
        // k is the row below the block, so the first used slot lands on row 0 whether that is slot
        // 0 or slot 1.
        const int k = hasSpecial ? i : i - 1;
        _buttonsRectTransforms[static_cast<std::size_t>(i)]->SetInsetAndSizeFromParentEdge(
            Edge::Top, top + h + k * (_buttonSize + _spaceBetweenButtons), _buttonSize);
    }
}

void RewardedMask::UpdateBackground(bool isMaskEnabled, Engine::UI::RectTransform* target) {
    if (_maskImagePart) _maskImagePart->GetGameObject().SetActive(isMaskEnabled);
    if (!isMaskEnabled || !target) {
        _topPart->SetAnchorMin({0, 0.5f});
        _topPart->SetAnchorMax({1, 1});
        _topPart->SetOffsetMin({0, 0});
        _topPart->SetOffsetMax({0, 0});
        _bottomPart->SetAnchorMin({0, 0});
        _bottomPart->SetAnchorMax({1, 0.5f});
        _bottomPart->SetOffsetMin({0, 0});
        _bottomPart->SetOffsetMax({0, 0});
        return;
    }
    const auto targetRect = target->GetRect();
    _maskImagePart->SetAnchorMin({0.5f, 0.5f});
    _maskImagePart->SetAnchorMax({0.5f, 0.5f});
    _maskImagePart->SetPivot({0.5f, 0.5f});
    _maskImagePart->SetPosition(target->Position());
    _maskImagePart->SetSizeDelta({targetRect.width, targetRect.height});
    const auto full = _fullRect->GetRect();
    // Read only after the anchors, pivot and position are set, which makes it the hole's shift
    // from its parent's centre.
    const auto mask = _maskImagePart->AnchoredPosition();
    // The margin on each side of a centred hole. With a full width of 600, a target of 100 and a
    // shift of 50, half is 250, so left gets 300 and right 200.
    const float half = full.width / 2 - targetRect.width / 2;
    _maskLeftPart->SetSizeDelta({half + mask.x, _maskLeftPart->SizeDelta().y});
    _maskLeftPart->SetAnchoredPosition({0, 0});
    _maskRightPart->SetSizeDelta({half - mask.x, _maskRightPart->SizeDelta().y});
    _maskRightPart->SetAnchoredPosition({0, 0});
    _topPart->SetAnchorMin({0, 1});
    _topPart->SetAnchorMax({1, 1});
    _topPart->SetPivot({0.5f, 1});
    _topPart->SetAnchoredPosition({0, 0});
    _topPart->SetSizeDelta({0, full.height / 2 - targetRect.height / 2 - mask.y});
    _bottomPart->SetAnchorMin({0, 0});
    _bottomPart->SetAnchorMax({1, 0});
    _bottomPart->SetPivot({0.5f, 0});
    _bottomPart->SetAnchoredPosition({0, 0});
    _bottomPart->SetSizeDelta({0, full.height / 2 - targetRect.height / 2 + mask.y});
}

}  // namespace Quillfern::Ads
