/*
 * Runs a popup of pages from one settings struct. OnInit finds the parts and ties the pager's
 * hooks to this popup, Open stores the settings, ShowLogic fills the row and sizes the popup, and
 * AfterHide empties the row again. Button, dots, back key and drags all go into one SlidePager,
 * which answers through its hooks: a page change comes back to MoveContentToSlideIndex, a close
 * goes to the windows manager. The pager holds the current index, and the row's x follows from it
 * as minus index times page width. The two final classes at the end supply a default screen id and
 * their own call to the scaler.
 */
#pragma once
// The reward and tutorial popups: a title over a row of pages that the
// player pages through by the button (next, then done on the last page,
// which closes), by dragging the row, by tapping the page dots and by the
// back key (one page back; it never closes these popups), by the rules of
// UI::SlidePager. The two are
// twins over their page type; each sizes itself to its tallest page.
//
// Parts by name: "Title", "Viewer" (the window onto the row, with the
// drag listener and the scroll view), "Row" (the pages' row and the slider's
// strip), "Paginator" (CommonPaginator), "Button" (the next / done button).

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/common/themes/common_multi_translate_button_base.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"
#include "sdk/events/ui/popups/common_popup_scalers.h"
#include "sdk/events/ui/popups/common_slider_pages.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/slide_pager.h"
#include "sdk/ui/standard/slided_pop_up.h"

namespace Quillfern::Events::Core {

// The popup sets Next or Done only. None has no text in the map that Open gives to the button.
enum class CommonRewardButtonStates { None = 0, Next = 1, Done = 2 };
enum class CommonTutorialButtonStates { None = 0, Next = 1, Done = 2 };

class CommonRewardPopupButton : public CommonMultiTranslateButtonBase<CommonRewardButtonStates> {};
class CommonTutorialPopupButton : public CommonMultiTranslateButtonBase<CommonTutorialButtonStates> {};

// Open copies the whole struct, so later changes to the caller's copy have no effect, though the
// page templates stay shared. Each of the four callbacks may be left empty, as each is tested
// before its call.
template <typename TPage>
struct CommonSliderPopupSettings {
    // Without a value the popup uses its own default id.
    std::optional<std::string> ScreenId;
    std::string LocalizedTitle;
    std::string LocalizedButtonNext;
    std::string LocalizedButtonDone;
    std::vector<std::shared_ptr<TPage>> PagesTemplates;
    std::function<void()> OnOpen;
    // Gets the zero-based index, once for the start page on showing and again at each move.
    std::function<void(int)> OnPageChanged;
    std::function<void()> OnClosed;
    std::function<void()> SoundClick;
    GetSlideTranslation Translator;
    // Zero-based and clamped when the popup shows: with three pages 5 becomes 2 and -1 becomes 0.
    int StartIndex = 0;
    Core::AnalyticsEventMeta AnalyticsEventMeta;
    std::uint32_t Segment = 0;
    AnalyticsAdditions Additions;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    std::optional<std::vector<std::any>> SpecificPagesObjects;
    // Without a value Open passes "ge_screen".
    std::optional<std::string> OpenPlacement;
};
using CommonRewardPopupSettings = CommonSliderPopupSettings<CommonRewardSliderPage>;
using CommonTutorialPopupSettings = CommonSliderPopupSettings<CommonTutorialSliderPage>;

template <typename TPage, typename TSlider, typename TButton, typename TStates, typename TScaler>
class CommonSliderPopupVc : public CommonEventCorePopupVcBase, public UI::IOpen<CommonSliderPopupSettings<TPage>> {
public:
    using Settings = CommonSliderPopupSettings<TPage>;
    static constexpr float PageMoveDuration = 0.33f;

    void Open(const Settings& settings) override {
        // Stored before OpenSteps, because ScreenId() reads the id out of _settings. The other way
        // round it would give the default id or that of the previous opening.
        _settings = settings;
        OpenSteps(settings, ScreenId(), settings.OpenPlacement.value_or("ge_screen"), _scaler);
        // Ties a text to each state here, so that later moves need only set the state.
        if (_button != nullptr)
            _button->Setup(
                {{TStates::Next, settings.LocalizedButtonNext}, {TStates::Done, settings.LocalizedButtonDone}});
        if (settings.OnOpen) settings.OnOpen();
    }

    [[nodiscard]] int CurrentSlideIndex() const { return _pager.Current(); }
    [[nodiscard]] int SlidesCount() const { return _pager.Count(); }
    [[nodiscard]] TSlider* Slider() const { return _slider; }
    [[nodiscard]] CommonPaginator* Paginator() const { return _paginator; }
    [[nodiscard]] TButton* Button() const { return _button; }
    // True only while an animated slide plays. Placing the row at once leaves no tween behind, so
    // it reads false then.
    [[nodiscard]] bool IsMoving() const { return _scrollAnimation && _scrollAnimation->IsPlaying(); }

protected:
    // Can be called before the first Open, when _settings is still empty, and gives the fallback
    // then.
    [[nodiscard]] std::string ScreenIdOr(const char* fallback) const {
        return _settings && _settings->ScreenId ? *_settings->ScreenId : std::string(fallback);
    }
    // Called by ShowLogic once the pages are in the row and the pager knows their number. `viewer`
    // is the height that ShowPages returned.
    virtual void ConfigureHeight(float title, float viewer) = 0;

    void OnInit() override {
        _title = FindPair("Title");
        _contentRt = UI::FindRect(*this, "Row");
        // The slider and the scaler are looked up on the popup itself, not by a part's name, and
        // are held as plain pointers.
        _slider = GetComponent<TSlider>().get();
        if (_slider != nullptr) _slider->SetSlidesParent(_contentRt);
        _dragListener = UI::FindPart<UI::DragListener>(*this, "Viewer");
        if (auto* scroll = UI::FindPart<Engine::UI::ScrollRect>(*this, "Viewer")) {
            // The row follows the finger only; the popup places it at the end of a drag.
            scroll->inertia = false;
            // The scroll view takes a shared pointer, so one is made from the row's existing
            // owner. The cast only restores the type that shared_from_this gives as a base.
            scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(_contentRt->shared_from_this());
        }
        _paginator = UI::FindPart<CommonPaginator>(*this, "Paginator");
        _button = UI::FindPart<TButton>(*this, "Button");
        _scaler = GetComponent<TScaler>().get();
        if (_scaler != nullptr) _scaler->Bind(*this);
        // The pager decides and these hooks act. They capture `this`, so they serve this popup
        // object alone; the second argument of Move is not used, and ContentX lets the pager read
        // where a drag has left the row.
        _pager = UI::SlidePager({
            .Move = [this](int target, int) { MoveContentToSlideIndex(target, true); },
            .Sound = [this] { Click(); },
            .Close =
                [this] {
                    if (_manager != nullptr) _manager->Back();
                },
            .StopSlide =
                [this] {
                    // Read before StopMove, which drops the tween; read afterwards it would be
                    // false every time.
                    const bool moving = IsMoving();
                    StopMove();
                    return moving;
                },
            .ContentX = [this] { return _contentRt != nullptr ? _contentRt->AnchoredPosition().x : 0.0f; },
        });
    }

    // The order matters: the count is known only after ShowPages, the dots need it before one is
    // selected, and the pager must be reset before the row is placed, since the move reads its
    // count. Without settings or a slider only the base's show runs.
    void ShowLogic(UI::Callback onComplete) override {
        CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
        if (!_settings || _slider == nullptr) return;
        const float viewer =
            _slider->ShowPages(_settings->PagesTemplates, _settings->Translator, _settings->AnalyticsEventMeta.EventId,
                               _scaler != nullptr ? _scaler->Width : 0, _settings->SpecificPagesObjects);
        const int count = _slider->PagesCount();
        if (_paginator != nullptr) _paginator->Configure(count);
        // The inner max keeps the upper bound from falling to -1 when there are no pages, as
        // std::clamp needs its bounds in order. The index is then 0.
        _pager.Reset(count, std::clamp(_settings->StartIndex, 0, std::max(count - 1, 0)));
        // Not animated, so the popup appears with its start page already in place. This also sets
        // the dots and the button and reports the start page.
        MoveContentToSlideIndex(_pager.Current(), false);
        const float title = Measure(_title, _settings->LocalizedTitle);
        ConfigureHeight(title, viewer);
        FixArabic(_title);
    }

    void AfterHide() override {
        // A hide that is not a real one leaves the pages and the slide alone and does not report a
        // close.
        if (IsRealHide && _settings) {
            if (_slider != nullptr) _slider->ClearPages();
            StopMove();
            if (_settings->OnClosed) _settings->OnClosed();
        }
        CommonEventCorePopupVcBase::AfterHide();
    }

    void OnSubscribe() override {
        // The button and the back key go through the base's helpers. The other three handlers
        // return subscriptions, which are kept in members for OnUnsubscribe.
        if (_button != nullptr) OnClick(_button->Button(), [this] { OnButton(); });
        if (_dragListener != nullptr) {
            _dragStarted = _dragListener->DragStarted.Subscribe([this] { _pager.OnDragStarted(); });
            _dragEnded = _dragListener->DragEnded.Subscribe([this] { _pager.OnDragEnded(); });
        }
        if (_paginator != nullptr)
            _paginatorClick = _paginator->OnPaginatorClick.Subscribe(
                [this](bool forward) { forward ? _pager.Next() : _pager.Previous(); });
        OnBackKey([this] { _pager.Previous(); });
    }

    void OnUnsubscribe() override {
        _dragStarted.Reset();
        _dragEnded.Reset();
        _paginatorClick.Reset();
    }

private:
    // The same width is given to ShowPages, so the row's steps match the width the pages were laid
    // out with. Without a scaler it is 0 and every page index maps to x 0.
    [[nodiscard]] float PageWidth() const { return _scaler != nullptr ? _scaler->Width : 0; }
    // Reached through the pager's Sound hook, and relies on Open having stored the settings.
    void Click() const {
        if (_settings->SoundClick) _settings->SoundClick();
    }
    void StopMove() {
        if (_scrollAnimation) _scrollAnimation->Kill();
        _scrollAnimation.reset();
    }

    // Dots, button and listener are updated first and at once, so they show the target page while
    // the row is still sliding. They are updated even if there is no row.
    void MoveContentToSlideIndex(int target, bool animated) {
        if (_paginator != nullptr) _paginator->Select(target);
        // With three pages index 2 gives Done. A single page is also the last one, so it starts
        // with Done.
        if (_button != nullptr) _button->Set(target == _pager.Count() - 1 ? TStates::Done : TStates::Next);
        if (_settings->OnPageChanged) _settings->OnPageChanged(_pager.Current());
        if (_contentRt == nullptr) return;
        // With pages 300 wide, page 2 puts the row at x = -600.
        const Engine::Vector2 end{-static_cast<float>(target) * PageWidth(), 0};
        // Taken where the row is now, not at a page's edge, so a move that follows a drag or cuts
        // a slide short goes on from there without a jump.
        const Engine::Vector2 start = _contentRt->AnchoredPosition();
        StopMove();
        if (!animated) {
            _contentRt->SetAnchoredPosition(end);
            return;
        }
        auto* row = _contentRt;
        // The duration is the same for any distance. Halfway through it OutQuad gives 0.75, so a
        // slide from 0 to -300 is then at -225. The callback holds a plain pointer to the row,
        // which is why the tween is linked to the row's object.
        _scrollAnimation = Engine::Anim::Float(0, 1, PageMoveDuration,
                                               [row, start, end](float value) {
                                                   const float t = std::clamp(value, 0.0f, 1.0f);
                                                   row->SetAnchoredPosition(start + (end - start) * t);
                                               })
                               .SetEase(Engine::Anim::Ease::OutQuad)
                               .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
                               .SetLink(_contentRt->GetGameObject());
    }

    void OnButton() {
        if (!_settings) return;
        // Sent before the pager acts, since the press changes the page. On the first of two pages
        // this reports "continue"; asked after the press, IsLast would already be true and it
        // would report "ok".
        EventsCoreAnalytics::ScreenAction(_settings->AnalyticsEventMeta, ScreenId(),
                                          _pager.IsLast() ? "ok" : "continue", _settings->Segment,
                                          _settings->Additions);
        _pager.OnActiveButtonPressed();
    }

protected:
    // Empty until the first Open, and kept after a hide.
    std::optional<Settings> _settings;

private:
    CommonRichTextFontPair _title;
    Engine::UI::RectTransform* _contentRt = nullptr;
    TSlider* _slider = nullptr;
    UI::DragListener* _dragListener = nullptr;
    CommonPaginator* _paginator = nullptr;
    TButton* _button = nullptr;

protected:
    TScaler* _scaler = nullptr;

private:
    // The page rules; its hooks slide this popup's row.
    UI::SlidePager _pager;
    std::optional<Engine::Anim::Tween> _scrollAnimation;
    Quillfern::Core::Subscription _dragStarted, _dragEnded, _paginatorClick;
};

class CommonRewardPopupVc final
    : public CommonSliderPopupVc<CommonRewardSliderPage, CommonRewardSlider, CommonRewardPopupButton,
                                 CommonRewardButtonStates, CommonRewardPopupScaler> {
public:
    [[nodiscard]] std::string ScreenId() const override { return ScreenIdOr("events_reward_common"); }

protected:
    // SlidesCount is right here because ShowLogic resets the pager first. The flag tells the
    // scaler whether to leave room for the dots.
    void ConfigureHeight(float title, float viewer) override {
        if (_scaler != nullptr) _scaler->ConfigureHeight(title, viewer, SlidesCount() > 1);
    }
};

class CommonTutorialPopupVc final
    : public CommonSliderPopupVc<CommonTutorialSliderPage, CommonTutorialSlider, CommonTutorialPopupButton,
                                 CommonTutorialButtonStates, CommonTutorialPopupScaler> {
public:
    [[nodiscard]] std::string ScreenId() const override { return ScreenIdOr("events_tutorial_common"); }

protected:
    // Passes no page count, so the tutorial's height does not depend on how many pages it has.
    void ConfigureHeight(float title, float viewer) override {
        if (_scaler != nullptr) _scaler->ConfigureHeight(title, viewer);
    }
};

}  // namespace Quillfern::Events::Core
