#pragma once
// The content blocks of the reward popup: a base with its height, the
// composite of parts (picture, text), the no-video block, and the picture
// block the game's own contents derive from.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
class Text;
class Image;
}  // namespace Engine::UI

namespace Quillfern::Ads {

struct RewardedItem;
class RewardedManager;

class RewardedPopupContentBase : public Engine::Behaviour {
public:
    virtual void Setup(const RewardedItem& item, RewardedManager& manager);
    virtual void ConfigureUi() {}
    [[nodiscard]] virtual float GetHeight() const = 0;
    virtual void SetRtHeight(float height);
    // Whether the popup is a bottom sheet (set by the popup before Setup).
    bool IsBottomPopup = false;

protected:
    Engine::UI::RectTransform* Rt() const;
    const RewardedItem* _rewardedItem = nullptr;
    RewardedManager* _rewardedManager = nullptr;
};

class RewardedPopupContentPart : public Engine::Behaviour {
public:
    virtual void Setup(const RewardedItem& item, RewardedManager& manager, bool isBottom);
    virtual void ConfigureUi() {}
    [[nodiscard]] virtual float GetHeight() const { return _height; }
    [[nodiscard]] virtual float GetOffsetTop() const { return 0; }
    [[nodiscard]] virtual float GetOffsetBottom() const { return 0; }
    virtual void SetRtHeight(float height);

protected:
    Engine::UI::RectTransform* Rt() const;
    const RewardedItem* _rewardedItem = nullptr;
    RewardedManager* _rewardedManager = nullptr;
    bool _isBottom = false;
    float _height = 0;
};

class RewardedPopupContentPartSprite : public RewardedPopupContentPart {
public:
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::Image* _countedBackground = nullptr;
    Engine::UI::Text* _counterText = nullptr;
    Engine::UI::RectTransform* _counterRoot = nullptr;
    Engine::UI::Text* _counterTextBottomContent = nullptr;
    Engine::UI::RectTransform* _counterRootBottomContent = nullptr;
    float _iconPositionYBottomContent = -4.4f, _offset = 32, _offsetsBottomContent = 8;
    float _counterMinWidth = 38, _counterOffsets = 16, _countedHeight = 125;

    void ConfigureUi() override;
    [[nodiscard]] float GetOffsetTop() const override { return _isBottom ? _offsetsBottomContent : _offset; }
    [[nodiscard]] float GetOffsetBottom() const override { return GetOffsetTop(); }
};

class RewardedPopupContentPartText : public RewardedPopupContentPart {
public:
    Engine::UI::Text* _text = nullptr;
    float _offsetTop = 24, _offsetBottom = 32, _offsetsBottomContent = 16;

    void ConfigureUi() override;
    [[nodiscard]] float GetOffsetTop() const override { return _isBottom ? _offsetsBottomContent : _offsetTop; }
    [[nodiscard]] float GetOffsetBottom() const override { return _isBottom ? _offsetsBottomContent : _offsetBottom; }
};

// A vertical stack of parts: first part's top offset, each part's height,
// the gap between parts, the last part's bottom offset.
class RewardedPopupContentComposite : public RewardedPopupContentBase {
public:
    float _innerOffset = 24, _innerOffsetBottomContent = 16;

    using RewardedPopupContentBase::Setup;
    void Setup(const RewardedItem& item, RewardedManager& manager, std::vector<RewardedPopupContentPart*> parts);
    void ConfigureUi() override;
    [[nodiscard]] float GetHeight() const override;

private:
    [[nodiscard]] float Gap() const { return IsBottomPopup ? _innerOffsetBottomContent : _innerOffset; }
    std::vector<RewardedPopupContentPart*> _parts;
};

// The no-video block: the icon, and in the bottom variant the title text.
class RewardedPopupContentNoAds : public RewardedPopupContentBase {
public:
    Engine::UI::RectTransform* _iconContainer = nullptr;
    Engine::UI::Text* _text = nullptr;
    float _iconHeight = 70, _minTextHeight = 20, _defaultIconOffsets = 32;
    float _bottomContentIconTopOffset = 38, _bottomContentTextOffsets = 24;

    void ConfigureUi() override;
    [[nodiscard]] float GetHeight() const override;

private:
    float _textHeight = 0;
};

// A picture at a fixed height; the game's offer contents derive from it.
class RewardedPopupContentSprite : public RewardedPopupContentBase {
public:
    float _height = 189;
    void ConfigureUi() override { SetRtHeight(_height); }
    [[nodiscard]] float GetHeight() const override { return _height; }
};

// The item's picture with a counter of the request's reward count, at a fixed
// height; the counter is as wide as its text plus `_offsets`, at least `_minWidth`.
class RewardedPopupContentSpriteCounted : public RewardedPopupContentBase {
public:
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::Text* _counterText = nullptr;
    Engine::UI::RectTransform* _counterRoot = nullptr;
    float _height = 189, _minWidth = 38, _offsets = 16;

    void ConfigureUi() override;
    [[nodiscard]] float GetHeight() const override { return _height; }
};

// The item's localized description, as high as its text plus the two offsets.
class RewardedPopupContentText : public RewardedPopupContentBase {
public:
    Engine::UI::Text* _text = nullptr;
    float _offsetTop = 0, _offsetBottom = 0;

    void ConfigureUi() override;
    [[nodiscard]] float GetHeight() const override { return _textHeight + _offsetTop + _offsetBottom; }

private:
    float _textHeight = 0;
};

}  // namespace Quillfern::Ads
