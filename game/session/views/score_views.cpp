/*
 * Drives the score row of the game screen: the current score with its cup, the last high score,
 * the choice between the shop and common layouts, and the spacing that keeps a wide score clear of
 * the moves counter. The adapter's Awake picks the layout, and the spacing controller then
 * measures the view that belongs to it. Changes that can alter widths mark that controller dirty,
 * and its LateUpdate measures again and tweens the spacing. Views add their tweens to sequences
 * passed in by the caller.
 */
#include "game/session/views/score_views.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/table/widgets/monospace_size_text_fitter.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Session::Views {

namespace Tweens = Engine::UI::Tweens;
using Engine::UI::RectTransform;
using Widgets::NumbersFormatter;

namespace {

RectTransform* RectOf(const Engine::Component* component) {
    // Null covers both a missing component and one whose transform is not a rect, so callers need
    // a single check.
    return component ? dynamic_cast<RectTransform*>(&component->GetTransform()) : nullptr;
}

float WidthOf(const Engine::Component* component) {
    auto* rect = RectOf(component);
    return rect ? rect->GetRect().width : 0;
}

float FitterWidth(MonospaceSizeTextFitterWithSeparators* fitter) {
    return fitter ? fitter->GetPreferredWidth() : 0;
}

}  // namespace

// ---- CurrentScoreView ---------------------------------------------------------------------

bool CurrentScoreView::CupShown() const {
    return Icon && Icon->GetGameObject().ActiveSelf();
}

RectTransform* CurrentScoreView::TextRect() const {
    return RectOf(ScoreText);
}

void CurrentScoreView::MakeCupOpaqueWhite() {
    // Also undoes the fade in AddResetAnimation, which would otherwise leave the cup transparent
    // the next time it is shown.
    if (Icon) Icon->SetColor({1, 1, 1, 1});
}

float CurrentScoreView::PreferredWidth() const {
    const float containerX = IconContainer ? IconContainer->AnchoredPosition().x : 0;
    // A container shifted left has a negative x and so widens the result: text 120, icon 30 and x
    // = -10 give 160. The icon's width counts even while the cup is hidden.
    return FitterWidth(_scoreTextFitter) + WidthOf(Icon) - containerX;
}

Engine::Vector2 CurrentScoreView::ResolveFinalAnchoredPosition(bool isHighScore) const {
    // The answer depends on whether the cup is active at the moment of the call. With a 40 wide
    // icon, a hidden cup and no shop, a high score gives x = 20.
    if (!CoinShopOn && isHighScore && !CupShown()) return {WidthOf(Icon) / 2, 0};
    return {0, 0};
}

void CurrentScoreView::SetValues(std::int32_t score, bool isHighScore) {
    if (ScoreText) ScoreText->SetText(NumbersFormatter::GetFormattedScoreMono(score));
    const auto position = ResolveFinalAnchoredPosition(isHighScore);
    if (auto* rect = TextRect()) rect->SetAnchoredPosition(position);
    MakeCupOpaqueWhite();
    if (Icon) Icon->GetGameObject().SetActive(isHighScore);
}

void CurrentScoreView::ResetState() {
    // A visible cup means the score is already in its high-score state, which is left as it is.
    if (CupShown()) return;
    if (auto* rect = TextRect()) rect->SetAnchoredPosition({0, 0});
    MakeCupOpaqueWhite();
}

void CurrentScoreView::SetCupActive(bool active) {
    MakeCupOpaqueWhite();
    if (Icon) Icon->GetGameObject().SetActive(active);
}

void CurrentScoreView::AddAnimation(Engine::Anim::Sequence& sequence) {
    auto* rect = TextRect();
    if (CupShown() || !rect) return;
    // The cup is known to be hidden here, so the target is half the icon's width unless the shop
    // is on. In one sequence with NewHighScoreView the slide ends at 2.1 s, just as the cup takes
    // off.
    sequence.Insert(1.9f, Tweens::AnchorPos(*rect, ResolveFinalAnchoredPosition(true), 0.2f));
}

void CurrentScoreView::AddResetAnimation(Engine::Anim::Sequence& sequence, bool isHighScore, float duration,
                                         Engine::Anim::Ease ease) {
    // A new game that is still showing a high score keeps its cup and text position, so nothing is
    // added.
    if (isHighScore) return;
    if (Icon) {
        sequence.Join(Tweens::Fade(*Icon, 0, duration)
                          .SetEase(ease)
                          .OnComplete(Engine::Guarded(Engine::Handle<CurrentScoreView>(*this), [this] {
                              // Hide first, then restore the colour; the other way round the cup
                              // could reappear at full opacity.
                              if (Icon) Icon->GetGameObject().SetActive(false);
                              MakeCupOpaqueWhite();
                          })));
    }
    if (auto* rect = TextRect()) sequence.Join(Tweens::AnchorPos(*rect, {0, 0}, duration).SetEase(ease));
}

// ---- LastHighScoreView --------------------------------------------------------------------

float LastHighScoreView::PreferredWidth() const {
    auto* icon = RectOf(Icon);
    // The period label is not part of this width.
    return FitterWidth(_scoreTextFitter) + WidthOf(Icon) - (icon ? icon->AnchoredPosition().x : 0);
}

void LastHighScoreView::ResetState() {
    if (CanvasGroup) CanvasGroup->alpha = 1;
}

void LastHighScoreView::SetActive(bool active) {
    // With the shop on, requests to show or hide are ignored, because ScoreViewAdapter::Awake
    // hides this view in the shop layout.
    if (!CoinShopOn) GetGameObject().SetActive(active);
}

void LastHighScoreView::SetValues(const std::string& period, std::int32_t score, bool animate) {
    if (PeriodText) PeriodText->SetText(period);
    if (HighScoreText) HighScoreText->SetText(NumbersFormatter::GetFormattedScoreMono(score));
    // Both texts are already set at this point; without the layout element there is no width to
    // adjust and no spacing to check again.
    if (!PeriodLayoutElement) return;
    const float width = PeriodText ? PeriodText->PreferredWidth() : 0;
    auto* spacing = _scoreSpacingWidthController;
    if (!animate) {
        PeriodLayoutElement->SetPreferredWidth(width);
        if (spacing) spacing->SetDirty();
        return;
    }
    // Two live tweens would pull the same width towards different values. The spacing is marked
    // dirty on completion, when the period label has reached its final width.
    if (_tweener.IsActive()) _tweener.Kill();
    _tweener = Tweens::PreferredWidth(*PeriodLayoutElement, width, PeriodWidthTime)
                   .SetLink(GetGameObject())
                   .OnComplete(Engine::Guarded(Engine::Handle<LastHighScoreView>(*this), [this] {
                       if (_scoreSpacingWidthController) _scoreSpacingWidthController->SetDirty();
                   }));
}

void LastHighScoreView::AddResetAnimation(Engine::Anim::Sequence& sequence, float duration, Engine::Anim::Ease ease) {
    if (CanvasGroup) sequence.Join(Tweens::Fade(*CanvasGroup, 1, duration).SetEase(ease));
}

// ---- ScoreViewAdapter ---------------------------------------------------------------------

void ScoreViewAdapter::Awake() {
    const auto show = [](Engine::Component* view, bool shown) {
        if (view) view->GetGameObject().SetActive(shown);
    };
    if (CoinShopOn) {
        show(_currentScoreViewCommon, false);
        show(_currentScoreViewInApps, true);
        show(_lastHighScoreView, false);
        if (_coinsBankView) _coinsBankView->SetActive(true);
        if (_setCoinsBankPlacement) _setCoinsBankPlacement(CoinsPlacement);
        _currentScoreView = _currentScoreViewInApps;
        // Null in the shop layout, so code that uses this field must allow for it.
        _lastHighScoreViewInUse = nullptr;
    } else {
        show(_currentScoreViewCommon, true);
        show(_lastHighScoreView, true);
        show(_currentScoreViewInApps, false);
        if (_coinsBankView) _coinsBankView->SetActive(false);
        _currentScoreView = _currentScoreViewCommon;
        _lastHighScoreViewInUse = _lastHighScoreView;
    }
}

// ---- ScoreSpacingWidthController ----------------------------------------------------------

float ScoreSpacingWidthController::FlexibleWidthCachedValue = ScoreSpacingWidthController::DefaultScoreFlexibleWidth;

void ScoreSpacingWidthController::Start() {
    // The handle is a parameter and not a capture because a coroutine copies its parameters into
    // its own frame, while captures would die with this temporary lambda.
    StartRoutine([](Engine::Handle<ScoreSpacingWidthController> self) -> Engine::Routine {
        auto controller = self.Get();
        if (!controller) co_return;
        if (Quillfern::Core::ScreenUtils::IsTablet()) {
            controller->SetEnabled(false);
            co_return;
        }
        if (auto* adapter = controller->_scoreViewAdapter) {
            const IScoreView* view = nullptr;
            Engine::GameObject* object = nullptr;
            // Chooses from the adapter's per-layout fields by the same flag as its Awake, so it
            // does not rely on Awake having run. Outside the shop the width measured is that of
            // the last high score, not the current one.
            if (adapter->CoinShopOn) {
                if (auto* current = adapter->_currentScoreViewInApps) {
                    view = current;
                    object = &current->GetGameObject();
                }
            } else if (auto* last = adapter->_lastHighScoreView) {
                view = last;
                object = &last->GetGameObject();
            }
            controller->_scoreView = view;
            controller->_scoreObject = object;
        }
        // The value is static and would otherwise carry over from an earlier controller.
        FlexibleWidthCachedValue = DefaultScoreFlexibleWidth;
        // The pointer is dropped before the wait and fetched again afterwards, since the
        // controller may be destroyed in between.
        controller.reset();
        co_await Engine::Wait::EndOfFrame();
        if (auto again = self.Get()) {
            again->SetDirty();
            again->TryUpdateSpacingFlexibleWidth();
        }
    }(Engine::Handle<ScoreSpacingWidthController>(*this)));
}

bool ScoreSpacingWidthController::TryGetFreeWidth(float& freeWidth) const {
    if (!_scoreView || !_container) return false;
    const float rowWidth = _container->GetRect().width;
    // A width of zero is taken as a row that is not laid out yet; freeWidth is left untouched.
    if (rowWidth == 0) return false;
    float movesRight = 0;
    if (_movesRectTransform) {
        // The counter's right edge in the row's units, from the row's left edge.
        const auto row = _container->GetWorldCorners();
        const auto moves = _movesRectTransform->GetWorldCorners();
        const float scale = _container->GetTransform().LossyScale().x;
        // World distance is divided by the row's scale to match its rect width. With the row's
        // left edge at 100, the counter's right edge at 300 and scale 2, movesRight is 100; a 400
        // wide row with a 250 wide score then has 50 free.
        movesRight = (moves[2].x - row[0].x) / (scale != 0 ? scale : 1);
    }
    freeWidth = rowWidth - _scoreView->PreferredWidth() - movesRight;
    return true;
}

// Returns true when the cached flexible width should be tweened to. It only decides and stores;
// LateUpdate starts the tween.
bool ScoreSpacingWidthController::TryUpdateSpacingFlexibleWidth() {
    float freeWidth = 0;
    if (!TryGetFreeWidth(freeWidth)) {
        // Measuring failed, so the mark is set again and the next LateUpdate retries.
        _isDirty = true;
        return false;
    }
    const float scoreWidth = _scoreView->PreferredWidth();
    // Extra spacing is given up only once the score is narrower than when it was last found too
    // wide. Applied at 300, it stays at 300 and is dropped at 280, and the dirty mark then has the
    // default checked against the real room.
    if (_isExtraWidthApplied && scoreWidth < _scoreWidthCachedValue) {
        _scoreWidthCachedValue = scoreWidth;
        FlexibleWidthCachedValue = DefaultScoreFlexibleWidth;
        _isDirty = true;
        _isExtraWidthApplied = false;
        return true;
    }
    if (freeWidth >= SpacingMinWidth) return false;
    // Updated on every too-narrow result, so the threshold follows a growing score: after 320, a
    // width of 310 already counts as narrower.
    _scoreWidthCachedValue = scoreWidth;
    FlexibleWidthCachedValue = ExtraScoreFlexibleWidth;
    _isExtraWidthApplied = true;
    return true;
}

void ScoreSpacingWidthController::LateUpdate() {
    if (!_isDirty) return;
    // Cleared before the update, because TryUpdateSpacingFlexibleWidth may set it again to ask for
    // another pass. If the score object is inactive the mark is used up, and it takes a new
    // SetDirty to check again.
    _isDirty = false;
    if (!_scoreObject || !_scoreObject->ActiveInHierarchy() || !TryUpdateSpacingFlexibleWidth()) return;
    if (_tweener.IsActive()) _tweener.Kill();
    if (!_spacing3) return;
    // The row's layout has changed once the tween ends, so completion asks for a fresh
    // measurement.
    _tweener =
        Tweens::FlexibleWidth(*_spacing3, FlexibleWidthCachedValue, TweenTime)
            .SetLink(GetGameObject())
            .OnComplete(Engine::Guarded(Engine::Handle<ScoreSpacingWidthController>(*this), [this] { SetDirty(); }));
}

}  // namespace Harrowdeck::Session::Views
