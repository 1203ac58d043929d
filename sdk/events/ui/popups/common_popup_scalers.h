#pragma once
// The sizers of the common popups. Each takes its width from the rectangle
// the popup sits in (at most _maxWidth, at least _minIndent clear of both
// edges) and lays its rectangles out top down from measured heights: an
// element y below the popup's top edge gets anchored position -y and its
// measured height. Lengths are canvas units; the defaults are the
// templates' values. Parts are found by name in the popup's own copy
// (Bind): "Popup", "Title", "ContentHolder", "Text", "Timer", "Avatar",
// "Buttons", "Viewer".

#include "engine/core/behaviour.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Events::Core {

class CommonPopupScalerBase : public Engine::Behaviour {
public:
    float Width = 0;
    float _minIndent = 16;
    float _maxWidth = 327;

    Engine::UI::RectTransform* _popupRt = nullptr;
    Engine::UI::RectTransform* _titleRt = nullptr;
    Engine::UI::RectTransform* _contentRt = nullptr;
    Engine::UI::RectTransform* _textRt = nullptr;

    CommonPopupScalerBase() = default;
    // A copy keeps the lengths; its rectangles are bound again in its own tree.
    CommonPopupScalerBase(const CommonPopupScalerBase& other);

    // Finds the rectangles below `root` by their names.
    virtual void Bind(const Engine::Component& root);
    void ConfigureWidth(const Engine::UI::RectTransform* parent);

protected:
    // Puts `rt` at y below the top with height h.
    static void Place(Engine::UI::RectTransform* rt, float y, float h);
    void SetPopupHeight(float h) const;
};

class CommonFinishPopupScaler : public CommonPopupScalerBase {
public:
    float _heightBeforeTitle = 32, _heightBeforeContent = 24, _heightBeforeTimer = 20, _heightBeforeTextTimer = 20,
          _heightBeforeTextSimple = 24, _heightAfterText = 106;
    Engine::UI::RectTransform* _timerRt = nullptr;

    void Bind(const Engine::Component& root) override;
    void ConfigureHeight(float title, float content, float text, bool withTimer, float timer);
};

class CommonPromoPopupScaler : public CommonPopupScalerBase {
public:
    float _heightBeforeTitle = 32, _heightBeforeTitleWithCloseButton = 44, _heightBeforeContent = 24,
          _heightBeforeTimer = 16, _heightBeforeText = 16, _heightAfterTextOneButton = 106,
          _heightAfterTextTwoButton = 158;
    int _spaceAfterButtonsOneButton = 24, _spaceAfterButtonsTwoButton = 16;
    Engine::UI::RectTransform* _timerRt = nullptr;
    Engine::UI::VerticalLayoutGroup* _layoutGroup = nullptr;

    void Bind(const Engine::Component& root) override;
    void ConfigureHeight(float title, float content, float text, bool twoButtons, bool closeButton);
};

class CommonPromoPopupWithGradientScaler : public CommonPopupScalerBase {
public:
    float _heightBeforeContent = 34, _heightBeforeTitle = 22, _heightBeforeText = 16, _heightAfterText = 106;

    void ConfigureHeight(float title, float content, float text);
};

class CommonAvatarPromotionPopupScaler : public CommonPopupScalerBase {
public:
    float _heightBeforeTitle = 32, _heightBeforeAvatar = 24, _heightAvatar = 160, _heightBeforeTimer = 24,
          _heightOfTimer = 30, _heightBeforeText = 24, _heightAfterText = 106;
    Engine::UI::RectTransform* _avatarRt = nullptr;
    Engine::UI::RectTransform* _timerRt = nullptr;

    void Bind(const Engine::Component& root) override;
    void ConfigureHeight(float title, float text);
};

class CommonAvatarRewardPopupScaler : public CommonPopupScalerBase {
public:
    float _heightBeforeTitle = 32, _heightBeforeAvatar = 42, _heightBeforeText = 24, _heightAvatar = 160,
          _heightAfterText = 150;
    Engine::UI::RectTransform* _avatarRt = nullptr;

    void Bind(const Engine::Component& root) override;
    void ConfigureHeight(float title, float text);
};

// The paged popups: the viewer ("Viewer", stretched over the popup) is
// inset from the popup's top below the title and from its bottom above the
// dots and the button.
class CommonRewardPopupScaler : public CommonPopupScalerBase {
public:
    float _heightBeforeTitle = 32, _constHeightWithPaginator = 198, _constHeightWithoutPaginator = 162,
          _offsetWithPaginator = 134, _offsetWithoutPaginator = 98;
    Engine::UI::RectTransform* _viewerRt = nullptr;

    void Bind(const Engine::Component& root) override;
    void ConfigureHeight(float title, float viewer, bool withPaginator);
};

class CommonTutorialPopupScaler : public CommonPopupScalerBase {
public:
    float _constHeight = 198, _heightBeforeTitle = 32, _titleMinHeight = 28;
    Engine::UI::RectTransform* _viewerRt = nullptr;

    void Bind(const Engine::Component& root) override;
    void ConfigureHeight(float title, float viewer);
};

}  // namespace Quillfern::Events::Core
