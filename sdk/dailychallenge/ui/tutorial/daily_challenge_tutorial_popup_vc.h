#pragma once
// DailyChallengeTutorialPopupVc ("dc_tutorial"): the daily challenge's
// first-run tutorial. A title over a row of pages that the player moves
// through by the button (continue, then ok on the last page, which closes
// the popup), by dragging the row, by tapping the page dots and by the back
// key (one page back; it never closes the popup). The popup takes the
// screen's width (at most 327) and the height of its tallest page.
//
// Texts: the title "dc_tutorial_title", the button "dc_tutorial_continue",
// then "dc_tutorial_ok" on the last page (its close plays the module's click
// sound); all shaped for Arabic. A drag that stops a running slide and ends
// where it started settles on the current page. The pages are cleared on a
// real hide only.
//
// Parts by name (see BuildDailyChallengeTutorialPopup): "Back" and "Popup"
// (the animation's backdrop and body), "Title", "Viewer" (the window onto
// the row, with the drag listener and the scroll view), "Row", "Paginator"
// and "Button". The popup's object carries the slider, the scaler and the
// animation.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial_popup_parts.h"
#include "sdk/events/ui/common/common_rich_text_font_pair.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/standard/slide_pager.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {
class DragListener;
}

namespace Quillfern::DailyChallenge {

inline constexpr const char* TutorialScreenId = "dc_tutorial";

struct DailyChallengeTutorialPages {
    std::vector<std::shared_ptr<Events::Core::CommonTutorialSliderPage>> Pages;
};

struct DailyChallengeTutorialSettings {
    const DailyChallengeTutorialPages* Pages = nullptr;
    int StartIndex = 0;
};

class DailyChallengeTutorialPopupVc : public UI::AbstractWindowViewController,
                                      public UI::IOpen<DailyChallengeTutorialSettings> {
public:
    static constexpr float SlideDuration = 0.33F;

    DailyChallengeTutorialPopupVc();
    // A copy binds its own parts and has no settings.
    DailyChallengeTutorialPopupVc(const DailyChallengeTutorialPopupVc& other);

    [[nodiscard]] std::string ScreenId() const override { return TutorialScreenId; }
    void Open(const DailyChallengeTutorialSettings& settings) override;

    [[nodiscard]] int CurrentSlideIndex() const { return _pager.Current(); }
    [[nodiscard]] int SlidesCount() const { return _pager.Count(); }
    [[nodiscard]] bool IsSliding() const { return _slide.has_value() && _slide->IsPlaying(); }
    [[nodiscard]] DailyChallengeTutorialSlider* Slider() const { return _slider; }
    [[nodiscard]] DailyChallengePaginator* Paginator() const { return _paginator; }
    [[nodiscard]] DailyChallengeTutorialPopupButton* Button() const { return _button; }
    [[nodiscard]] DailyChallengePopupScaler* Scaler() const { return _scaler; }
    [[nodiscard]] bool IsRealHide() const { return _isRealHide; }

    // The page rules are the standard sliding popup's (UI::SlidePager).
    void MoveToNextSlide() { _pager.Next(); }
    void MoveToPreviousSlide() { _pager.Previous(); }
    void ReturnToCurrentSlide() { _pager.ReturnToCurrent(); }
    void MoveContentToSlideIndex(int target, bool animated);
    void OnActiveButtonPressed() { _pager.OnActiveButtonPressed(); }
    void OnPaginatorClick(bool isForwardMove) { isForwardMove ? MoveToNextSlide() : MoveToPreviousSlide(); }
    void OnDragStarted() { _pager.OnDragStarted(); }
    void OnDragEnded() { _pager.OnDragEnded(); }
    void OnBackButtonPressed() { MoveToPreviousSlide(); }

protected:
    // Its slides keep their order and its texts their own shaping in a right-to-left language: the
    // window is not mirrored as a whole.
    [[nodiscard]] bool MirrorsItself() const override { return true; }
    void InitShowHideAnimations() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroyed() override;

private:
    [[nodiscard]] UI::SlidePager MakePager();
    void Bind();
    void StopSlide();
    // The text of `key` in the language of the services the module's root handed to this popup's template.
    [[nodiscard]] std::pair<std::string, bool> GetTranslation(const std::string& key) const;

    std::optional<DailyChallengeTutorialSettings> _settings;
    bool _bound = false;
    Events::Core::CommonRichTextFontPair _title;
    Engine::UI::RectTransform* _contentRt = nullptr;
    DailyChallengeTutorialSlider* _slider = nullptr;
    UI::DragListener* _dragListener = nullptr;
    DailyChallengePaginator* _paginator = nullptr;
    DailyChallengeTutorialPopupButton* _button = nullptr;
    DailyChallengePopupScaler* _scaler = nullptr;
    UI::SlidePager _pager;
    bool _isRealHide = false;
    std::optional<Engine::Anim::Tween> _slide;
    std::string _titleText, _nextText, _doneText;
    UI::ButtonLinks _links;
    Core::Subscription _dragStarted, _dragEnded, _paginatorClick;
};

}  // namespace Quillfern::DailyChallenge
