#pragma once
// The slider both paged live-ops popups share (reward and tutorial): page
// dots, swipes, a main button with a Next text until the last page and a
// Done text on it, a 0.33 s out-quadratic real-time scroll, and a back key
// that only turns pages back. The page rules are UI::SlidePager's.
//
// Parts by name: "Title" (text), "Button" (with a "Label" carrying a
// LiveOpsMultiTextButtonTwoStates), "Slides" (the row of pages), "Viewer"
// (the pages area with a DragListener), "Paginator" (a LiveOpsPaginator).

#include "engine/anim/tween.h"
#include "sdk/core/event.h"
#include "sdk/ui/standard/slide_pager.h"
#include "sdk/ui/windows/popup_window.h"

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {
class DragListener;
}  // namespace Quillfern::UI

namespace LiveOps {

class LiveOpsController;
class LiveOpsMultiTextButtonTwoStates;
class LiveOpsPaginator;

class LiveOpsSliderPopupBase : public Quillfern::UI::PopupWindow {
public:
    static constexpr float ScrollSeconds = 0.33f;

    LiveOpsSliderPopupBase();
    // A copy gets its own page rules, bound to itself.
    LiveOpsSliderPopupBase(const LiveOpsSliderPopupBase& other);
    LiveOpsSliderPopupBase& operator=(const LiveOpsSliderPopupBase&) = delete;

    [[nodiscard]] int CurrentSlideIndex() const { return _pager.Current(); }
    [[nodiscard]] int SlidesCount() const { return _pager.Count(); }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void AfterHide() override;

    // The pages' width (the popup's, from its sizer).
    [[nodiscard]] virtual float PageWidth() const = 0;
    // The main button on the last page.
    virtual void OnLastPageButton() = 0;
    virtual void OnPageReached(int /*page*/) {}

    // Shows `count` pages from `first` (limited to the last page).
    void StartPages(int count, int first);
    void MoveContentToSlideIndex(int target, bool animated);
    void MoveToNextSlide();
    void MoveToPreviousSlide();
    void OnActiveButtonPressed();
    void OnDragStarted();
    void OnDragEnded();
    static void SoundClick();
    // The popup's sizer on the window's object, bound to its "Popup",
    // "Title" and pages area "Viewer"; null when there is none.
    template <typename TConfigurator>
    TConfigurator* BindConfigurator() {
        auto configurator = GetComponent<TConfigurator>();
        if (!configurator) return nullptr;
        configurator->Bind(*this);
        configurator->_titleRt = FindRectPart("Title");
        configurator->_viewerRt = FindRectPart("Viewer");
        return configurator.get();
    }
    [[nodiscard]] Engine::UI::RectTransform* FindRectPart(const char* name) const;

    LiveOpsController* _controller = nullptr;
    Engine::UI::Text* _titleText = nullptr;
    Engine::UI::Button* _button = nullptr;
    LiveOpsMultiTextButtonTwoStates* _buttonText = nullptr;
    Engine::UI::RectTransform* _slidesContentLayoutRectTransform = nullptr;
    Quillfern::UI::DragListener* _dragListener = nullptr;
    LiveOpsPaginator* _paginator = nullptr;

private:
    [[nodiscard]] Quillfern::UI::SlidePager MakePager();

    Quillfern::UI::SlidePager _pager;
    Engine::Anim::Tween _scrollAnimation;
    Quillfern::Core::Subscription _dragStarted, _dragEnded, _paginatorClick;
};

}  // namespace LiveOps
