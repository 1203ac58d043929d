#pragma once
// A popup of a few pages (an on-boarding carousel) with one dot per page and
// one button, Next until the last page and OK on it. Pages move by dragging
// or by the button; the button on the last page closes the popup and the
// back key goes one page back. Subclasses supply the click sound and the
// on-boarding step hook. DragListener reports the start and end of a drag.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/ui/event_handlers.h"
#include "sdk/core/event.h"
#include "sdk/ui/standard/slide_pager.h"
#include "sdk/ui/windows/popup_window.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

class DragListener : public Engine::Behaviour,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
public:
    DragListener() = default;
    // A copy starts without listeners.
    DragListener(const DragListener& other) : Engine::Behaviour(other) {}
    Core::Event<> DragStarted, DragEnded;
    void OnBeginDrag(Engine::UI::PointerEventData& /*eventData*/) override { DragStarted.Raise(); }
    void OnDrag(Engine::UI::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(Engine::UI::PointerEventData& /*eventData*/) override { DragEnded.Raise(); }
};

struct TutorialPage {
    int Id = 0;  // unique within the list
    std::shared_ptr<Engine::GameObject> Page;
};

struct SlidedPages {
    std::vector<TutorialPage> Pages;  // at least one
};

struct PagesSettings {
    virtual ~PagesSettings() = default;
    std::shared_ptr<SlidedPages> Pages;
};

// The page logic; SlidedPopUpVc<T> adds the typed argument. Parts:
// "ActiveButton" (with "NextText" and "OkText"), "SlidesContent" (the row
// of pages), a DragListener on "DragArea", "ActiveDot" and its sibling dots.
class SlidedPopUpBase : public PopupWindow {
public:
    static constexpr float MoveDuration = 0.33f;

    SlidedPopUpBase();
    // A copy binds its own parts and pages.
    SlidedPopUpBase(const SlidedPopUpBase& other);

    [[nodiscard]] int CurrentSlideIndex() const { return _pager.Current(); }
    [[nodiscard]] int SlidesCount() const { return _slidesCount; }
    [[nodiscard]] std::size_t BuiltPages() const { return _activePages.size(); }
    [[nodiscard]] std::size_t DotCount() const { return _notActiveDots.size() + 1; }
    [[nodiscard]] Engine::UI::RectTransform* SlidesContent() const { return _slidesContentLayoutRectTransform; }
    void OnActiveButtonPressed() { _pager.OnActiveButtonPressed(); }
    void OnBackButtonPressed() { _pager.Previous(); }
    void OnDragStarted() { _pager.OnDragStarted(); }
    void OnDragEnded() { _pager.OnDragEnded(); }

protected:
    [[nodiscard]] virtual const PagesSettings* CurrentSettings() const = 0;
    virtual void ClosePopUp();
    virtual void OnOpen() {}
    virtual void RequestButtonSound() = 0;
    virtual void SendOnBoardingStep(int stepNumber, int fromPage) = 0;

    void OnInit() override;
    void ShowLogic(Callback onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroyed() override;

private:
    [[nodiscard]] SlidePager MakePager();
    void BuildPages();
    void MoveContentToSlideIndex(int target, int from);
    void Snap(int target);
    void PlaceDotsAndLabels(int target);
    [[nodiscard]] Engine::Vector2 PositionOf(int target) const;

    Engine::UI::Button* _activeButton = nullptr;
    Engine::GameObject *_activeButtonNextText = nullptr, *_activeButtonOkText = nullptr;
    Engine::UI::RectTransform* _slidesContentLayoutRectTransform = nullptr;
    DragListener* _dragListener = nullptr;
    Engine::Transform* _pageActiveDot = nullptr;
    std::vector<Engine::Transform*> _notActiveDots;
    std::map<int, Engine::GameObject*> _activePages;
    std::vector<Engine::UI::RectTransform*> _slides;
    int _slidesCount = 0;
    SlidePager _pager;
    Engine::Anim::Tween _scrollAnimation;
    Core::Subscription _dragStartToken, _dragEndToken;
};

template <typename T>
class SlidedPopUpVc : public SlidedPopUpBase, public IOpen<T> {
    static_assert(std::is_base_of_v<PagesSettings, T>, "the argument derives from PagesSettings");

public:
    void Open(const T& value) override {
        _uiScreenSettings = value;
        OnOpen();
    }
    [[nodiscard]] const T* Settings() const { return _uiScreenSettings ? &*_uiScreenSettings : nullptr; }
    [[nodiscard]] bool IsSettingsValid() const { return _uiScreenSettings.has_value(); }

protected:
    [[nodiscard]] const PagesSettings* CurrentSettings() const override { return Settings(); }
    void AfterHide() override {
        SlidedPopUpBase::AfterHide();
        _uiScreenSettings.reset();
    }

private:
    std::optional<T> _uiScreenSettings;
};

}  // namespace Quillfern::UI
