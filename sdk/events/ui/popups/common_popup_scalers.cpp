/*
 * Turns measured heights into positions and a total height for each kind of common popup. Bind has
 * to come first, then ConfigureWidth, then ConfigureHeight with the measured heights. Most layouts
 * keep a running y from the popup's top, adding a gap and a height for each element, and end with
 * the space kept below the text. The paged popups instead inset a stretched viewer and add a fixed
 * height.
 */
#include "sdk/events/ui/popups/common_popup_scalers.h"

#include <algorithm>

#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {

using Engine::UI::Axis;
using Engine::UI::RectTransform;
using UI::FindRect;

CommonPopupScalerBase::CommonPopupScalerBase(const CommonPopupScalerBase& other)
    : Engine::Behaviour(other), Width(other.Width), _minIndent(other._minIndent), _maxWidth(other._maxWidth) {}

// Every later use checks these pointers for null, so a popup may lack any of the parts.
void CommonPopupScalerBase::Bind(const Engine::Component& root) {
    _popupRt = FindRect(root, "Popup");
    _titleRt = FindRect(root, "Title");
    _contentRt = FindRect(root, "ContentHolder");
    _textRt = FindRect(root, "Text");
}

void CommonPopupScalerBase::ConfigureWidth(const RectTransform* parent) {
    if (parent == nullptr) {
        Width = _maxWidth;
        return;
    }
    // With the defaults a parent 320 wide gives 320 - 32 = 288, while one 400 wide would give 368
    // and is capped at 327.
    Width = std::min(_maxWidth, parent->GetRect().width - 2 * _minIndent);
    if (_popupRt != nullptr) _popupRt->SetSizeWithCurrentAnchors(Axis::Horizontal, Width);
}

void CommonPopupScalerBase::Place(RectTransform* rt, float y, float h) {
    if (rt == nullptr) return;
    const auto position = rt->AnchoredPosition();
    // Positions grow upwards, so a distance below the top is negated. The x from the template is
    // kept.
    rt->SetAnchoredPosition({position.x, -y});
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, h);
}

void CommonPopupScalerBase::SetPopupHeight(float h) const {
    if (_popupRt != nullptr) _popupRt->SetSizeWithCurrentAnchors(Axis::Vertical, h);
}

void CommonFinishPopupScaler::Bind(const Engine::Component& root) {
    CommonPopupScalerBase::Bind(root);
    _timerRt = FindRect(root, "TimerHolder");
}

// The title's own rectangle is not moved; only its height counts. Title 40, content 100, text 50
// and a timer of 24 put the content at 96, the timer at 216 and the text at 260, for a popup 416
// high. Without the timer the text sits at 220 and the popup is 376 high.
void CommonFinishPopupScaler::ConfigureHeight(float title, float content, float text, bool withTimer, float timer) {
    const float contentY = _heightBeforeTitle + title + _heightBeforeContent;
    Place(_contentRt, contentY, content);
    float a = contentY + content;
    float gap = _heightBeforeTextSimple;
    if (withTimer) {
        a += _heightBeforeTimer;
        Place(_timerRt, a, timer);
        // `a` is the timer's top here, so the gap down to the text has to include the timer's
        // height.
        gap = _heightBeforeTextTimer + timer;
    }
    Place(_textRt, a + gap, text);
    SetPopupHeight(a + gap + _heightAfterText + text);
}

void CommonPromoPopupScaler::Bind(const Engine::Component& root) {
    CommonPopupScalerBase::Bind(root);
    _timerRt = FindRect(root, "Timer");
    _layoutGroup = UI::FindPart<Engine::UI::VerticalLayoutGroup>(root, "Buttons");
}

void CommonPromoPopupScaler::ConfigureHeight(float title, float content, float text, bool twoButtons,
                                             bool closeButton) {
    // The close button pushes the title, and everything below it, down by 12 with the defaults.
    const float titleY = closeButton ? _heightBeforeTitleWithCloseButton : _heightBeforeTitle;
    Place(_titleRt, titleY, title);
    const float contentY = titleY + title + _heightBeforeContent;
    Place(_contentRt, contentY, content);
    const float timerY = contentY + content + _heightBeforeTimer;
    // The timer isn't measured: it keeps its current height and only its y changes. Without a
    // timer the height is 0, but the gaps on both sides of it remain.
    const float timerHeight = _timerRt != nullptr ? _timerRt->GetRect().height : 0;
    if (_timerRt != nullptr) Place(_timerRt, timerY, timerHeight);
    const float textY = timerY + _heightBeforeText + timerHeight;
    Place(_textRt, textY, text);
    // Title 40, content 100, timer 30 and text 50 with two buttons and a close button put the text
    // at 270 and make the popup 270 + 50 + 158 = 478 high.
    SetPopupHeight(textY + text + (twoButtons ? _heightAfterTextTwoButton : _heightAfterTextOneButton));
    if (_layoutGroup != nullptr) {
        _layoutGroup->padding.bottom =
            static_cast<float>(twoButtons ? _spaceAfterButtonsTwoButton : _spaceAfterButtonsOneButton);
        // The padding is written straight into the field, so the group has to be told to lay out
        // again.
        _layoutGroup->SetDirty();
    }
}

void CommonPromoPopupWithGradientScaler::ConfigureHeight(float title, float content, float text) {
    // Here the content comes first and the title below it. Content 100, title 40 and text 50 give
    // a title at 156, a text at 212 and a height of 368.
    Place(_contentRt, _heightBeforeContent, content);
    const float titleY = _heightBeforeContent + content + _heightBeforeTitle;
    Place(_titleRt, titleY, title);
    const float textY = titleY + title + _heightBeforeText;
    Place(_textRt, textY, text);
    SetPopupHeight(textY + _heightAfterText + text);
}

void CommonAvatarPromotionPopupScaler::Bind(const Engine::Component& root) {
    CommonPopupScalerBase::Bind(root);
    _avatarRt = FindRect(root, "Avatar");
    _timerRt = FindRect(root, "Timer");
}

void CommonAvatarPromotionPopupScaler::ConfigureHeight(float title, float text) {
    const float top = _heightBeforeTitle + title + _heightBeforeAvatar;
    if (_avatarRt != nullptr) {
        const auto position = _avatarRt->AnchoredPosition();
        // This avatar is positioned by its middle, hence the added half height: with a title of
        // 40, top is 96 and the y is -176. Its size is left alone.
        _avatarRt->SetAnchoredPosition({position.x, -(top + _heightAvatar / 2)});
    }
    const float timerY = top + _heightBeforeTimer + _heightAvatar;
    Place(_timerRt, timerY, _heightOfTimer);
    const float textY = timerY + _heightBeforeText + _heightOfTimer;
    Place(_textRt, textY, text);
    SetPopupHeight(textY + _heightAfterText + text);
}

void CommonAvatarRewardPopupScaler::Bind(const Engine::Component& root) {
    CommonPopupScalerBase::Bind(root);
    _avatarRt = FindRect(root, "Avatar");
}

void CommonAvatarRewardPopupScaler::ConfigureHeight(float title, float text) {
    const float avatarY = _heightBeforeTitle + title + _heightBeforeAvatar;
    // Unlike in the promotion popup, the avatar is placed by its top and given its height. With a
    // title of 40 it sits at 114 and the text at 298.
    Place(_avatarRt, avatarY, _heightAvatar);
    const float textY = avatarY + _heightBeforeText + _heightAvatar;
    Place(_textRt, textY, text);
    SetPopupHeight(textY + _heightAfterText + text);
}

void CommonRewardPopupScaler::Bind(const Engine::Component& root) {
    CommonPopupScalerBase::Bind(root);
    _viewerRt = FindRect(root, "Viewer");
}

void CommonRewardPopupScaler::ConfigureHeight(float title, float viewer, bool withPaginator) {
    if (_titleRt != nullptr) _titleRt->SetSizeWithCurrentAnchors(Axis::Vertical, title);
    if (_viewerRt != nullptr) {
        _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(_heightBeforeTitle + title)});
        _viewerRt->SetOffsetMin(
            {_viewerRt->OffsetMin().x, withPaginator ? _offsetWithPaginator : _offsetWithoutPaginator});
    }
    // The constants and offsets belong together: 198 - 134 and 162 - 98 both leave 64, which is 32
    // above the title and 32 of slack for the viewer. Title 40 and viewer 200 with a paginator
    // give a height of 438 and a viewer area of 438 - 72 - 134 = 232. Change an offset and its
    // constant by the same amount.
    SetPopupHeight((withPaginator ? _constHeightWithPaginator : _constHeightWithoutPaginator) + title + viewer);
}

void CommonTutorialPopupScaler::Bind(const Engine::Component& root) {
    CommonPopupScalerBase::Bind(root);
    _viewerRt = FindRect(root, "Viewer");
}

void CommonTutorialPopupScaler::ConfigureHeight(float title, float viewer) {
    // Raised before any use, so title, inset and popup height agree: a title of 20 counts as 28,
    // the viewer starts 60 down, and a viewer of 200 makes the popup 426 high.
    title = std::max(title, _titleMinHeight);
    if (_titleRt != nullptr) _titleRt->SetSizeWithCurrentAnchors(Axis::Vertical, title);
    if (_viewerRt != nullptr) _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(title + _heightBeforeTitle)});
    SetPopupHeight(title + _constHeight + viewer);
}

}  // namespace Quillfern::Events::Core
