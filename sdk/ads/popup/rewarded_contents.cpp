/*
 * Fills the content blocks of the reward popup from the item and the manager, and sizes them.
 * Setup stores both pointers and then calls ConfigureUi, where a block writes its texts or picture
 * and sets its own height. A composite sets up its parts first and then stacks them downwards by
 * their heights. Text is set before its preferred size is read, because the size depends on it.
 */
#include "sdk/ads/popup/rewarded_contents.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ads/popup/rewarded_buttons.h"
#include "sdk/ads/popup/rewarded_popup_icons.h"
#include "sdk/ads/popup/rewarded_popup_parts.h"
#include "sdk/ads/rewarded/rewarded_manager.h"

namespace Quillfern::Ads {

namespace {

Engine::UI::RectTransform* RectOf(const Engine::Component& c) {
    // The cast is unchecked, so the component must sit on an object whose transform is a
    // RectTransform. The const_cast lets const methods such as Rt hand out a rectangle that can be
    // changed.
    return static_cast<Engine::UI::RectTransform*>(&const_cast<Engine::Component&>(c).GetTransform());
}

void SetActive(Engine::Component* c, bool active) {
    if (c) c->GetGameObject().SetActive(active);
}

std::string CountText(RewardedManager& manager) {
    return manager.UseCountRewardsFormatted
               ? manager.CountRewardsFormatted
               : manager.GetTextLocalized(RewardedLocalizationKeys::rewarded_rewards_count_mask,
                                          std::to_string(manager.CountRewards));
}

// The item's picture at its native size. A registered picture keeps its own
// colours; without one the drawn gift takes the theme's main colour.
void ShowItemPicture(Engine::UI::Image* icon, const RewardedItem& item) {
    if (!icon) return;
    auto sprite = RewardedPopupTemplates::ItemSprite(item.Sprite);
    // The colour is chosen before the next line moves the sprite away, as the pointer would test
    // empty after the move.
    icon->SetColor(sprite ? Engine::Color{1, 1, 1, 1} : RewardedThemeColor("rw_main"));
    icon->SetSprite(sprite ? std::move(sprite) : RewardedIcons::Gift());
    icon->SetNativeSize();
}

}  // namespace

// --- base ---------------------------------------------------------------------

Engine::UI::RectTransform* RewardedPopupContentBase::Rt() const {
    return RectOf(*this);
}

void RewardedPopupContentBase::Setup(const RewardedItem& item, RewardedManager& manager) {
    _rewardedItem = &item;
    _rewardedManager = &manager;
    ConfigureUi();
}

void RewardedPopupContentBase::SetRtHeight(float height) {
    // A zero x adds nothing to the span of the anchors: a block stretched across its parent keeps
    // the parent's width.
    Rt()->SetSizeDelta({0, height});
}

Engine::UI::RectTransform* RewardedPopupContentPart::Rt() const {
    return RectOf(*this);
}

void RewardedPopupContentPart::Setup(const RewardedItem& item, RewardedManager& manager, bool isBottom) {
    _rewardedItem = &item;
    _rewardedManager = &manager;
    _isBottom = isBottom;
    ConfigureUi();
}

void RewardedPopupContentPart::SetRtHeight(float height) {
    _height = height;
    Rt()->SetSizeDelta({0, height});
}

// --- picture part -------------------------------------------------------------

void RewardedPopupContentPartSprite::ConfigureUi() {
    const auto& item = *_rewardedItem;
    const bool counted = item.ShowGraphicBackground || (item.WithCounter && !_isBottom);
    SetActive(_countedBackground, counted);
    // Both counters are hidden first, so a repeated setup for the other kind of popup leaves no
    // old counter showing.
    if (_counterRoot) _counterRoot->GetGameObject().SetActive(false);
    if (_counterRootBottomContent) _counterRootBottomContent->GetGameObject().SetActive(false);
    auto* root = _isBottom ? _counterRootBottomContent : _counterRoot;
    auto* text = _isBottom ? _counterTextBottomContent : _counterText;
    if (root) root->GetGameObject().SetActive(item.WithCounter);
    if (item.WithCounter && text) {
        text->SetText(CountText(*_rewardedManager));
        if (!_isBottom && root) {
            // The counter grows with its text but not below the minimum: with offsets of 30 and a
            // minimum of 100, a text 50 wide gives 100 and one 90 wide gives 120.
            root->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal,
                                            std::max(text->PreferredWidth() + _counterOffsets, _counterMinWidth));
        }
    }
    // The picture must be set before the height is computed, since SetNativeSize gives the icon
    // the size that is read below.
    ShowItemPicture(_icon, item);
    if (_icon && _isBottom) {
        auto pos = RectOf(*_icon)->AnchoredPosition();
        RectOf(*_icon)->SetAnchoredPosition({pos.x, _iconPositionYBottomContent});
    }
    const float iconHeight = _icon ? RectOf(*_icon)->SizeDelta().y : 0;
    // The condition covers the whole "or": a bottom popup takes the icon's height even with a
    // counter, and so does a picture with neither background nor counter. Other cases take the
    // fixed _countedHeight. Without an icon, iconHeight is 0.
    SetRtHeight(_isBottom || (!item.ShowGraphicBackground && !item.WithCounter) ? iconHeight : _countedHeight);
}

// --- text part ----------------------------------------------------------------

void RewardedPopupContentPartText::ConfigureUi() {
    _text->SetText(_rewardedManager->GetTextLocalized(_rewardedItem->DescriptionLocalizationKey));
    SetRtHeight(_text->PreferredHeight());
}

// --- counted picture ----------------------------------------------------------

void RewardedPopupContentSpriteCounted::ConfigureUi() {
    if (_counterText) {
        _counterText->SetText(_rewardedManager->GetTextLocalized(RewardedLocalizationKeys::rewarded_rewards_count_mask,
                                                                 std::to_string(_rewardedManager->CountRewards)));
        if (_counterRoot) {
            _counterRoot->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal,
                                                    std::max(_counterText->PreferredWidth() + _offsets, _minWidth));
        }
    }
    ShowItemPicture(_icon, *_rewardedItem);
    SetRtHeight(_height);
}

// --- description text -----------------------------------------------------------

void RewardedPopupContentText::ConfigureUi() {
    if (_text) {
        // Placed across the block's width first: the text wraps at that width.
        auto* rt = RectOf(*_text);
        // Anchors along the top edge and a pivot at the top centre hang the text from the top of
        // the block. Positions grow upwards, so an _offsetTop of 20 becomes y = -20.
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -_offsetTop});
        _text->SetText(_rewardedManager->GetTextLocalized(_rewardedItem->DescriptionLocalizationKey));
        _textHeight = _text->PreferredHeight();
        rt->SetSizeDelta({0, _textHeight});
    } else {
        _textHeight = 0;
    }
    SetRtHeight(GetHeight());
}

// --- composite ----------------------------------------------------------------

void RewardedPopupContentComposite::Setup(const RewardedItem& item, RewardedManager& manager,
                                          std::vector<RewardedPopupContentPart*> parts) {
    _parts = std::move(parts);
    // The parts need their item and manager before the base Setup, because that runs the
    // composite's ConfigureUi, which configures them again and reads their heights. The pointers
    // are used unchecked, so none may be null.
    for (auto* part : _parts) part->Setup(item, manager, IsBottomPopup);
    RewardedPopupContentBase::Setup(item, manager);
}

float RewardedPopupContentComposite::GetHeight() const {
    if (_parts.empty()) return 0;
    // The gap goes between parts only. With a top offset of 10, heights of 100 and 40, a gap of 8
    // and a bottom offset of 12, the sum is 10 + 100 + 8 + 40 + 12 = 170.
    float h = _parts.front()->GetOffsetTop();
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        h += _parts[i]->GetHeight();
        h += i + 1 < _parts.size() ? Gap() : _parts[i]->GetOffsetBottom();
    }
    return h;
}

void RewardedPopupContentComposite::ConfigureUi() {
    for (auto* part : _parts) part->ConfigureUi();
    SetRtHeight(GetHeight());
    if (_parts.empty()) return;
    // This walk repeats the sums of GetHeight, so the two must change together. With the same
    // numbers, the parts are placed at y = -10 and y = -118.
    float y = _parts.front()->GetOffsetTop();
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        auto* rt = RectOf(*_parts[i]);
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -y});
        y += _parts[i]->GetHeight() + (i + 1 < _parts.size() ? Gap() : _parts[i]->GetOffsetBottom());
    }
}

// --- no video -----------------------------------------------------------------

void RewardedPopupContentNoAds::ConfigureUi() {
    if (_text) _text->GetGameObject().SetActive(IsBottomPopup);
    // The bottom form uses _text unchecked, so it needs a text; the default form works without
    // one. Both need _iconContainer.
    if (IsBottomPopup) {
        _iconContainer->SetAnchoredPosition({0, -_bottomContentIconTopOffset});
        _text->SetText(_rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_title));
        RectOf(*_text)->SetAnchoredPosition({0, _bottomContentTextOffsets});
        // _textHeight must be set before GetHeight is called below, which adds it for the bottom
        // form. A short title still takes _minTextHeight.
        _textHeight = std::max(_minTextHeight, _text->PreferredHeight());
        RectOf(*_text)->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, _textHeight);
    } else {
        _iconContainer->SetAnchoredPosition({0, -_defaultIconOffsets});
    }
    SetRtHeight(GetHeight());
}

float RewardedPopupContentNoAds::GetHeight() const {
    // The default form pads the icon equally above and below: a height of 100 with offsets of 20
    // gives 140. The bottom form counts its text offset twice: 100 + 16 + 40 + 2 * 12 = 180.
    if (!IsBottomPopup) return _iconHeight + 2 * _defaultIconOffsets;
    return _iconHeight + _bottomContentIconTopOffset + _textHeight + 2 * _bottomContentTextOffsets;
}

}  // namespace Quillfern::Ads
