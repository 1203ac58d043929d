/*
 * Runs the tutorial popup from opening to destruction. Open stores the settings and texts and
 * fixes the width; ShowLogic then fills the row, starts the pager and sets the height. Button,
 * dots, drag and escape all go to _pager, which holds the current page and acts on the popup
 * through its hooks. Its Move hook leads to MoveContentToSlideIndex, which updates the dots and
 * the button and slides the row. _slide holds the one running tween, which is stopped before
 * another starts, on a real hide and on destruction.
 */
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial_popup_vc.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/slided_pop_up.h"

namespace Quillfern::DailyChallenge {
namespace {

void FixArabic(const Events::Core::CommonRichTextFontPair& pair) {
    if (pair.Text && UI::IsArabicLanguage()) UI::FixArabicLines(pair.Text.get());
}

}  // namespace

std::pair<std::string, bool> DailyChallengeTutorialPopupVc::GetTranslation(const std::string& key) const {
    auto localization = DailyChallengeServicesOf(*this)->Localization;
    // Without a localization service the key itself is shown, unshaped.
    if (!localization) return {key, false};
    std::string text = localization->GetValueByKey(key);
    const bool arabic = localization->IsArabic();
    if (arabic) text = Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, false);
    return {text, arabic};
}

DailyChallengeTutorialPopupVc::DailyChallengeTutorialPopupVc() : _pager(MakePager()) {}

// The hooks capture this, so the copy builds its own pager; hooks taken from the other would move
// the source popup's row.
DailyChallengeTutorialPopupVc::DailyChallengeTutorialPopupVc(const DailyChallengeTutorialPopupVc& other)
    : UI::AbstractWindowViewController(other), _pager(MakePager()) {}

UI::SlidePager DailyChallengeTutorialPopupVc::MakePager() {
    UI::SlidePager::Hooks hooks;
    hooks.Move = [this](int target, int /*from*/) { MoveContentToSlideIndex(target, true); };
    hooks.Sound = [this] {
        if (auto sound = DailyChallengeServicesOf(*this)->Sound) sound->PlayClick();
    };
    hooks.Close = [this] {
        if (_manager != nullptr) _manager->Back();
    };
    hooks.StopSlide = [this] {
        // Read first, because StopSlide clears _slide and IsSliding would then be false in every
        // case.
        const bool sliding = IsSliding();
        StopSlide();
        return sliding;
    };
    hooks.ContentX = [this] { return _contentRt != nullptr ? _contentRt->AnchoredPosition().x : 0.0F; };
    return UI::SlidePager(std::move(hooks));
}

// Called from both InitShowHideAnimations and Open, so whichever runs first does the lookup. A
// part that is not found stays null, and the code that uses it checks for that.
void DailyChallengeTutorialPopupVc::Bind() {
    if (_bound) return;
    _bound = true;
    _title = Events::Core::FindTextPair(*this, "Title");
    _contentRt = UI::FindRect(*this, "Row");
    _slider = GetComponent<DailyChallengeTutorialSlider>().get();
    if (_slider != nullptr) _slider->SetSlidesParent(_contentRt);
    _dragListener = UI::FindPart<UI::DragListener>(*this, "Viewer");
    if (auto* scroll = UI::FindPart<Engine::UI::ScrollRect>(*this, "Viewer"); scroll && _contentRt) {
        // The row follows the finger; the popup settles it when the drag ends.
        scroll->inertia = false;
        scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(_contentRt->shared_from_this());
    }
    _paginator = UI::FindPart<DailyChallengePaginator>(*this, "Paginator");
    _button = UI::FindPart<DailyChallengeTutorialPopupButton>(*this, "Button");
    _scaler = GetComponent<DailyChallengePopupScaler>().get();
}

void DailyChallengeTutorialPopupVc::InitShowHideAnimations() {
    Bind();
    auto* animation = GetComponent<DailyChallengePopupVcAnimation>().get();
    ShowAnimation = animation;
    HideAnimation = animation;
}

void DailyChallengeTutorialPopupVc::Open(const DailyChallengeTutorialSettings& settings) {
    Bind();
    _settings = settings;
    _titleText = GetTranslation("dc_tutorial_title").first;
    _nextText = GetTranslation("dc_tutorial_continue").first;
    _doneText = GetTranslation("dc_tutorial_ok").first;
    // The width is set here, before ShowLogic, because the pages are laid out with it. A parent
    // that is not a RectTransform is passed as null.
    if (_scaler != nullptr) _scaler->ConfigureWidth(dynamic_cast<Engine::UI::RectTransform*>(GetTransform().Parent()));
    if (_button != nullptr)
        _button->Setup({{CommonTutorialButtonStates::Next, _nextText}, {CommonTutorialButtonStates::Done, _doneText}});
}

void DailyChallengeTutorialPopupVc::ShowLogic(UI::Callback onComplete) {
    UI::AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (!_settings || _slider == nullptr) return;
    static const DailyChallengeTutorialPages none;
    const auto& pages = _settings->Pages != nullptr ? *_settings->Pages : none;
    const float width = _scaler != nullptr ? _scaler->Width : 0;
    const float required = _slider->ShowPages(
        pages.Pages, [this](const std::string& key) { return GetTranslation(key); }, 0, width, std::nullopt);
    const int count = _slider->PagesCount();
    if (_paginator != nullptr) _paginator->Configure(count);
    // With three pages a StartIndex of 7 becomes 2. The inner max keeps the upper bound at 0 for
    // an empty list, since std::clamp needs its low bound not above its high one. Reset comes
    // before the move, which compares its target with the pager's count.
    _pager.Reset(count, std::clamp(_settings->StartIndex, 0, std::max(count - 1, 0)));
    MoveContentToSlideIndex(_pager.Current(), false);
    float titleHeight = 0;
    if (_title.Text) {
        _title.Text->SetText(_titleText);
        _title.StartFont();
        // Measured after the text and the font are in place, as the height depends on both.
        titleHeight = _title.Text->PreferredHeight();
    }
    if (_scaler != nullptr) _scaler->ConfigureHeight(titleHeight, required);
    // Comes after ConfigureHeight, which sets the title's width, because line breaks depend on
    // that width.
    FixArabic(_title);
}

void DailyChallengeTutorialPopupVc::HideLogic(UI::Callback onComplete) {
    // Set only here, so AfterHide can tell whether the hide logic has run.
    _isRealHide = true;
    UI::AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void DailyChallengeTutorialPopupVc::AfterHide() {
    // A popup opening over this one hides it without its hide logic: the pages stay.
    if (_isRealHide) {
        if (_slider != nullptr) _slider->ClearPages();
        StopSlide();
    }
    UI::AbstractWindowViewController::AfterHide();
}

void DailyChallengeTutorialPopupVc::OnSubscribe() {
    _links.Add(_button != nullptr ? _button->Button() : nullptr, [this] { OnActiveButtonPressed(); });
    if (_dragListener != nullptr) {
        _dragStarted = _dragListener->DragStarted.Subscribe([this] { OnDragStarted(); });
        _dragEnded = _dragListener->DragEnded.Subscribe([this] { OnDragEnded(); });
    }
    if (_paginator != nullptr)
        _paginatorClick = _paginator->OnPaginatorClick.Subscribe([this](bool forward) { OnPaginatorClick(forward); });
    if (_manager != nullptr) _manager->SetOnEscape([this] { OnBackButtonPressed(); });
}

void DailyChallengeTutorialPopupVc::OnUnsubscribe() {
    _links.Clear();
    _dragStarted.Reset();
    _dragEnded.Reset();
    _paginatorClick.Reset();
    // The escape handler captures this, so it must not stay with the manager after the popup
    // unsubscribes.
    if (_manager != nullptr) _manager->SetOnEscape(nullptr);
}

void DailyChallengeTutorialPopupVc::OnDestroyed() {
    StopSlide();
    UI::AbstractWindowViewController::OnDestroyed();
}

void DailyChallengeTutorialPopupVc::StopSlide() {
    if (_slide) _slide->Kill();
    _slide.reset();
}

void DailyChallengeTutorialPopupVc::MoveContentToSlideIndex(int target, bool animated) {
    if (_paginator != nullptr) _paginator->Select(target);
    // With three pages index 2 shows Done; a single page shows it from the start.
    if (_button != nullptr)
        _button->Set(target == _pager.Count() - 1 ? CommonTutorialButtonStates::Done
                                                  : CommonTutorialButtonStates::Next);
    if (_contentRt == nullptr) return;
    const float width = _scaler != nullptr ? _scaler->Width : 0;
    // Pages lie side by side, one popup width each: at a width of 327, page 2 puts the row at x =
    // -654.
    const Engine::Vector2 end{-static_cast<float>(target) * width, 0};
    // Taken from where the row is now, so a move that interrupts a slide or follows a drag goes on
    // from there without a jump.
    const Engine::Vector2 start = _contentRt->AnchoredPosition();
    StopSlide();
    if (!animated) {
        _contentRt->SetAnchoredPosition(end);
        return;
    }
    auto* row = _contentRt;
    // The completion callback holds a handle rather than this, so that it checks whether the popup
    // still exists before touching _slide.
    Engine::Handle<DailyChallengeTutorialPopupVc> self(*this);
    _slide = Engine::Anim::Float(0, 1, SlideDuration,
                                 [row, start, end](float value) {
                                     row->SetAnchoredPosition(start + (end - start) * std::clamp(value, 0.0F, 1.0F));
                                 })
                 .SetEase(Engine::Anim::Ease::OutQuad)
                 .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
                 .SetLink(row->GetGameObject())
                 .OnComplete([self] {
                     if (auto popup = self.Get()) popup->_slide.reset();
                 });
}

}  // namespace Quillfern::DailyChallenge
