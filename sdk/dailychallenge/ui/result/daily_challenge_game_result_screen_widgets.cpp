// The widget column of DailyChallengeGameResultScreen: building and
// ordering it, keeping spacers and layout in step with which widgets are
// visible, the widgets' entrance, their own animations one after another,
// scrolling to a widget and termination requests.

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/space.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_game_result_screen.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen_layout_elements.h"
#include "sdk/ui/widgets/quill_wallet_data.h"

namespace Quillfern::DailyChallenge {

// Prefers the scroll rect's own content and falls back to the layout group's transform. With
// neither present it throws, so UpdateWidgets and OnWidgetStateChanged cannot run on a screen that
// lacks both.
Engine::Transform& DailyChallengeGameResultScreen::ScrollContent() const {
    if (_scrollRect && _scrollRect->content) return *_scrollRect->content;
    if (_scrollLayoutGroup) return _scrollLayoutGroup->GetTransform();
    throw std::logic_error("The result screen has no scroll content");
}

// Creates one widget under the scroll content and appends it to the column. The instance must
// exist before Initialize, and the state the widget wants on show is read before Hide. That state
// is only ORed into anyVisible, so one visible widget is enough and a later hidden one cannot
// clear it.
void DailyChallengeGameResultScreen::AddWidget(std::unique_ptr<DailyChallengeWidgetAdapterBase> adapter,
                                               bool& anyVisible, bool spacer) {
    auto& content = ScrollContent();
    adapter->CreateInstance(content);
    adapter->Initialize();
    anyVisible |= adapter->GetWidgetStateOnShow();
    adapter->Hide();
    if (auto* group = adapter->Group()) group->alpha = 0;
    // Subscribing comes after the Hide above, so that hide does not reach OnWidgetStateChanged
    // before the adapter has joined the list.
    _widgetEvents.push_back(adapter->OnShow().Subscribe(Guard([this] { OnWidgetStateChanged(); })));
    _widgetEvents.push_back(adapter->OnHide().Subscribe(Guard([this] { OnWidgetStateChanged(); })));
    if (Core::ScreenUtils::IsTablet()) {
        auto* object = adapter->GetInstanceObject();
        auto element = object ? object->GetComponent<Engine::UI::LayoutElement>() : nullptr;
        if (element) {
            const auto& padding = _scrollLayoutGroup ? _scrollLayoutGroup->padding : Engine::UI::RectOffset{};
            // The padding comes off here, so widget and side padding together make up the constant
            // width. Without a layout group the padding counts as zero.
            element->SetPreferredWidth(Constants::WinScreenTabletWidgetWidth - padding.left - padding.right);
            element->SetFlexibleWidth(-1);
        }
    }
    if (spacer && _emptySpaceTemplate) {
        auto space = Engine::Instantiate(*_emptySpaceTemplate, &content);
        space->SetActive(true);
        if (auto element = space->GetComponent<Engine::UI::LayoutElement>()) {
            element->SetPreferredHeight(SpaceBetweenWidgets);
        }
        // The list does not own the spacer. Its index is what ties it to a widget, so entries must
        // not be removed or reordered separately from _widgetsList.
        _emptySpaces.push_back(space.get());
    }
    _widgetsList.push_back(std::move(adapter));
}

// Fills the column in three passes: the newer widgets, the legacy ones, then a sort that decides
// the final sibling order. A missing template throws part-way, and widgets added before it stay in
// the list.
void DailyChallengeGameResultScreen::UpdateWidgets(const DailyChallengeGameResultScreenSettings& settings) {
    auto& content = ScrollContent();
    // Counted before anything is added, so the widgets and spacers land behind the children the
    // content already has.
    const std::size_t a = content.ChildCount();
    bool anyVisible = false;
    for (std::size_t i = 0; i < settings.Widgets.size(); ++i) {
        const auto& pair = settings.Widgets[i];
        if (!pair.WidgetTemplate) throw std::invalid_argument("A result screen widget has no template");
        // The position is 1-based and follows the order in the settings, not the priority order on
        // screen: Widgets[0] reports 1 even if the sort moves it last. The data is shared with the
        // caller, who sees the change too.
        if (pair.Data && pair.Data->AnalyticsData) pair.Data->AnalyticsData->WidgetPosition = static_cast<int>(i) + 1;
        if (auto wallet = std::dynamic_pointer_cast<Ui::Widgets::QuillWalletsWidgetData>(pair.Data)) {
            // One above the screen's canvas: an effective order of 5 gives 6, and a missing canvas
            // gives 1.
            wallet->SortingIndex = (_canvas ? _canvas->EffectiveSortingOrder() : 0) + 1;
            wallet->IsOverrideSorting = _canvas && _canvas->overrideSorting;
            wallet->ShowWinScreenButtons = Guard(
                [this](float duration, Engine::Anim::CubicBezier curve) { ShowWinScreenButtons(duration, curve); });
            wallet->HideWinScreenButtons = Guard(
                [this](float duration, Engine::Anim::CubicBezier curve) { HideWinScreenButtons(duration, curve); });
        }
        AddWidget(std::make_unique<DailyChallengeWidgetAdapter>(pair.WidgetTemplate, pair.Data, pair.Priority),
                  anyVisible, true);
    }
    for (std::size_t j = 0; j < settings.WidgetsLegacy.size(); ++j) {
        const auto& pair = settings.WidgetsLegacy[j];
        if (!pair.WidgetTemplate) throw std::invalid_argument("A result screen widget has no template");
        // The last legacy widget asks for no spacer. With a spacer template, two newer and two
        // legacy widgets make three spacers, so the column does not end in a gap. Without legacy
        // widgets, each newer one has a spacer, the last included.
        AddWidget(std::make_unique<DailyChallengeWidgetLegacyAdapter>(pair.WidgetTemplate, pair.Data, pair.Priority),
                  anyVisible, j + 1 < settings.WidgetsLegacy.size());
    }
    // Equal priorities keep no particular order.
    std::sort(_widgetsList.begin(), _widgetsList.end(),
              [](const auto& x, const auto& y) { return x->Priority < y->Priority; });
    // Spacers go by position: spacer k follows the k-th widget of the sorted column.
    std::size_t c = 0;
    // With a = 3, three widgets and two spacers, the widgets take indices 3, 5 and 7 and the
    // spacers 4 and 6. Going upwards matters: placing a child at a higher index leaves those
    // already placed where they are.
    for (std::size_t k = 0; k < _widgetsList.size(); ++k) {
        if (auto* transform = _widgetsList[k]->Transform()) transform->SetSiblingIndex(a + c);
        if (k < _emptySpaces.size()) {
            _emptySpaces[k]->GetTransform().SetSiblingIndex(a + c + 1);
            c += 2;
        } else {
            c += 1;
        }
    }
    // The flag comes from the states the widgets want on show. Their active flags would not do
    // here, because AddWidget has just hidden them.
    UpdateWidgetLayout(anyVisible);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&content)) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

// Switches the screen between its two layouts. With widgets the content is sized by its fitter and
// can scroll; without them both are switched off.
void DailyChallengeGameResultScreen::UpdateWidgetLayout(bool hasWidgets) {
    for (auto* element : _widgetsDependentLayoutElements) element->SetHasWidgets(hasWidgets);
    if (_scrollRect) _scrollRect->SetEnabled(hasWidgets);
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(hasWidgets);
    if (!hasWidgets) {
        if (auto* content = dynamic_cast<Engine::UI::RectTransform*>(&ScrollContent())) {
            // The fitter is already off here, so it cannot overwrite the reset. Zero offsets drop
            // the size it left behind and make a stretched content fill its view again.
            content->SetOffsetMin({0, 0});
            content->SetOffsetMax({0, 0});
        }
    }
    for (auto* space : _dynamicEmptySpaces) space->Init(hasWidgets);
}

// Runs on each show or hide event of a widget. It reads the instances' active flags anew instead
// of keeping a count, so repeated or out-of-order events do no harm.
void DailyChallengeGameResultScreen::OnWidgetStateChanged() {
    bool anyVisible = false;
    for (auto& widget : _widgetsList) {
        auto* object = widget->GetInstanceObject();
        anyVisible |= object != nullptr && object->ActiveSelf();
    }
    for (std::size_t k = 0; k < _widgetsList.size(); ++k) {
        auto* object = _widgetsList[k]->GetInstanceObject();
        if (object == nullptr || k >= _emptySpaces.size()) continue;
        // Spacer k copies the state of widget k, so a hidden widget leaves no gap. This relies on
        // the index pairing set up in UpdateWidgets. A widget past the last spacer has nothing to
        // switch.
        if (_emptySpaces[k]->ActiveSelf() != object->ActiveSelf()) _emptySpaces[k]->SetActive(object->ActiveSelf());
    }
    UpdateWidgetLayout(anyVisible);
    UpdateDynamicEmptySpace();
    if (auto* content = dynamic_cast<Engine::UI::RectTransform*>(&ScrollContent())) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
}

// Defers the height update by two frames instead of measuring in the middle of a layout change.
// The returned handle is kept in _delayed.
void DailyChallengeGameResultScreen::UpdateDynamicEmptySpace() {
    _delayed.push_back(Extensions::ComponentExt::DelayFrames(*this, Guard([this] {
        for (auto* space : _dynamicEmptySpaces) space->UpdateHeight();
    }),
                                                             2));
}

// The flag makes repeated calls harmless and pairs this with UnsubscribeWidgets. Widgets added
// while it is set are not subscribed, so the column must be built first.
void DailyChallengeGameResultScreen::SubscribeWidgets() {
    if (_isWidgetAnimationSubscribed) return;
    for (auto& widget : _widgetsList) widget->Subscribe();
    _isWidgetAnimationSubscribed = true;
}

void DailyChallengeGameResultScreen::UnsubscribeWidgets() {
    if (!_isWidgetAnimationSubscribed) return;
    for (auto& widget : _widgetsList) widget->Unsubscribe();
    _isWidgetAnimationSubscribed = false;
}

// Passes the id to each widget without filtering; whether it is meant is left to the widget.
void DailyChallengeGameResultScreen::WidgetTerminationRequest(const Ui::Widgets::QuillWidgetId& id) {
    for (auto& widget : _widgetsList) widget->OnWidgetTerminationRequest(id);
}

// Lists instance names in column order, hidden widgets included. Widgets without an instance are
// skipped, and without settings the list is empty.
std::vector<std::string> DailyChallengeGameResultScreen::GetWidgetsForAnalytics() const {
    std::vector<std::string> names;
    if (!Settings) return names;
    for (const auto& widget : _widgetsList) {
        if (auto* object = widget->GetInstanceObject()) names.push_back(object->Name());
    }
    return names;
}

// Shows the widgets in one sequence and then hands over to their isolated animations, if there are
// any. Autorotation stays off until the very end, so each path that finishes must turn it on
// again.
void DailyChallengeGameResultScreen::ShowWidgetsAnimation(UI::Callback onSubscribe, UI::Callback onFinallyDone) {
    if (Controller) Controller->DisableAutorotation();
    KillWidgetShowSequence();
    auto sequence = NewSequence(_widgetShowSequence);
    sequence.SetId(GetGameObject());
    float t = Constants::WinScreenWidgetsShowDelay;
    for (auto& widget : _widgetsList) {
        widget->Show();
        if (auto* group = widget->Group()) {
            group->alpha = 0;
            sequence.Insert(t, Engine::UI::Tweens::Fade(*group, 1, Constants::WinScreenShowFadeDuration));
        }
        if (auto* content = widget->ContentParent()) {
            // The position after Show is the resting place. The widget is moved down from it at
            // once and slides back while it fades in.
            const auto end = content->AnchoredPosition();
            content->SetAnchoredPosition({end.x, end.y - Constants::WinScreenWidgetsShowOffset});
            sequence.Insert(t, Engine::UI::Tweens::AnchorPos(*content, end, Constants::WinScreenWidgetsShowDuration));
        }
        if (widget->HasAnimation() && widget->WidgetAnimationType() == Ui::Widgets::WidgetAnimationType::Isolated) {
            if (!_animatedWidgets) {
                _animatedWidgets.emplace();
                _animatedWidgets->reserve(_widgetsList.size());
            }
            // The queue holds bare pointers into adapters owned by _widgetsList, so that list must
            // outlive the queue.
            _animatedWidgets->push_back(widget.get());
            // Only a widget with an isolated animation moves the start time on. For a plain widget
            // A, an animated B and a plain C, A and B start together after the initial delay and C
            // starts one pause later.
            t += Constants::WinScreenWidgetsShowPause;
        }
    }
    if (_animatedWidgets && !_animatedWidgets->empty()) {
        // Appended behind the tweens, so the isolated animations begin once the column has
        // settled. The closing steps then fall to PlayWidgetsIsolatedAnimations.
        sequence.AppendCallback(Guard([this, onSubscribe = std::move(onSubscribe), onFinallyDone] {
            UI::Run(onSubscribe);
            PlayWidgetsIsolatedAnimations(onFinallyDone);
        }));
        return;
    }
    sequence.OnComplete(Guard([this, onSubscribe = std::move(onSubscribe), onFinallyDone = std::move(onFinallyDone)] {
        UI::Run(onSubscribe);
        UI::Run(onFinallyDone);
        if (Controller) Controller->EnableAutorotation();
        if (Settings && Settings->WidgetAnimationComplete) Settings->WidgetAnimationComplete();
    }));
}

// Works through the queue by calling itself: each animation gets a callback that starts the next,
// and the empty queue ends the chain. Two queued widgets mean three calls, the last of which
// reports completion, allows rotation again and runs onFinallyDone.
void DailyChallengeGameResultScreen::PlayWidgetsIsolatedAnimations(UI::Callback onFinallyDone) {
    if (!_animatedWidgets || _animatedWidgets->empty()) {
        if (Settings && Settings->WidgetAnimationComplete) Settings->WidgetAnimationComplete();
        if (Controller) Controller->EnableAutorotation();
        UI::Run(onFinallyDone);
        return;
    }
    auto* widget = _animatedWidgets->front();
    auto next = Guard([this, onFinallyDone] { PlayWidgetsIsolatedAnimations(onFinallyDone); });
    if (widget->IsNeedFocusForAnimation()) {
        // Here the widget leaves the queue only once the scroll has ended. It is captured by
        // pointer, so the launch does not depend on what is then at the front.
        ScrollToWidget(*widget, Guard([this, widget, next] {
            if (_animatedWidgets && !_animatedWidgets->empty()) {
                _animatedWidgets->erase(_animatedWidgets->begin());
            }
            widget->LaunchAnimation(next);
        }));
        return;
    }
    // Removed before the launch: a widget that calls back at once would otherwise find itself at
    // the front again and replay.
    _animatedWidgets->erase(_animatedWidgets->begin());
    widget->LaunchAnimation(next);
}

void DailyChallengeGameResultScreen::ScrollToWidget(DailyChallengeWidgetAdapterBase& widget, UI::Callback onComplete) {
    auto* target = dynamic_cast<Engine::UI::RectTransform*>(widget.Transform());
    // With nothing to scroll, the callback still runs at once; otherwise the chain of animations
    // would stop here.
    if (!_scrollRect || target == nullptr) {
        UI::Run(onComplete);
        return;
    }
    auto* scroll = _scrollRect;
    const float end = GetVerticalNormalizedPositionOnElement(*scroll, *target);
    // Getter and setter capture the bare scroll pointer, so the tween is linked to the screen's
    // object.
    Engine::Anim::To<float>([scroll] { return scroll->NormalizedPosition().y; },
                            [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, end, 0.3F)
        .SetLink(GetGameObject())
        .OnComplete(Guard([onComplete = std::move(onComplete)] { UI::Run(onComplete); }));
}

// Finds the scroll position that centres the target. For a view 400 high, content 1000 high and a
// target centre 150 below the view's, d is 150 and the share 150 / 600 = 0.25, so position 1
// becomes 0.75. The clamp covers targets near the ends, which cannot be centred.
float DailyChallengeGameResultScreen::GetVerticalNormalizedPositionOnElement(Engine::UI::ScrollRect& scrollRect,
                                                                             const Engine::UI::RectTransform& target) {
    const auto& view = ViewOf(scrollRect);
    const float viewCentre = view.GetRect().Center().y;
    const float targetCentre = TransformBoundsTo(&target, view).Center().y;
    const float d = viewCentre - targetCentre;
    return std::clamp(scrollRect.NormalizedPosition().y - NormalizeScrollDistance(scrollRect, 1, d), 0.0F, 1.0F);
}

// Returns the axis-aligned box around the source's corners in the target's local space, so rects
// under different parents can be compared. A null source gives an empty rect.
Engine::Rect DailyChallengeGameResultScreen::TransformBoundsTo(const Engine::UI::RectTransform* source,
                                                               const Engine::Transform& target) {
    if (source == nullptr) return {};
    const auto corners = source->GetWorldCorners();
    Engine::Vector2 lo{0, 0}, hi{0, 0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto p = Engine::UI::InverseTransformPoint(target, corners[i]);
        // The first corner seeds both limits. Starting from zero would stretch the box to the
        // origin: x from 10 to 30 would come out as 0 to 30.
        if (i == 0) {
            lo = hi = {p.x, p.y};
            continue;
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Turns a distance in view units into a share of the scrollable length, which is content size
// minus view size. Axis 0 is horizontal and 1 vertical; 2 is accepted but gives 0.
float DailyChallengeGameResultScreen::NormalizeScrollDistance(Engine::UI::ScrollRect& scrollRect, int axis,
                                                              float distance) {
    if (axis < 0 || axis > 2) throw std::out_of_range("A scroll axis is 0, 1 or 2");
    if (axis == 2 || !scrollRect.content) return 0;
    const auto& view = ViewOf(scrollRect);
    const auto viewSize = view.GetRect();
    const auto content = TransformBoundsTo(scrollRect.content.get(), view);
    const float extent = axis == 0 ? content.width - viewSize.width : content.height - viewSize.height;
    // Content exactly as large as the view has nothing to scroll, and dividing by its extent would
    // not give a usable number.
    if (extent == 0) return 0;
    return distance / extent;
}

// Without a viewport the scroll rect's own area is the view. The cast is unchecked, so the scroll
// rect must sit on a RectTransform.
Engine::UI::RectTransform& DailyChallengeGameResultScreen::ViewOf(const Engine::UI::ScrollRect& scrollRect) {
    if (scrollRect.viewport) return *scrollRect.viewport;
    return static_cast<Engine::UI::RectTransform&>(scrollRect.GetTransform());
}

void DailyChallengeGameResultScreen::ShowWinScreenButtons(float duration, const Engine::Anim::CubicBezier& curve) {
    FadeButtons(1, duration, curve);
}

void DailyChallengeGameResultScreen::HideWinScreenButtons(float duration, const Engine::Anim::CubicBezier& curve) {
    FadeButtons(0, duration, curve);
}

// Fades the button group to the given alpha and does nothing without a group. Only the alpha
// changes here, not whether the buttons react.
void DailyChallengeGameResultScreen::FadeButtons(float alpha, float duration, const Engine::Anim::CubicBezier& curve) {
    if (!_buttonsCanvasGroup) return;
    // A show and a hide can follow each other closely; the running fade is stopped first so that
    // two tweens do not drive the same alpha.
    if (_buttonsSequence && _buttonsSequence->IsActive()) _buttonsSequence->Kill();
    auto sequence = NewSequence(_buttonsSequence);
    sequence.SetId(GetGameObject());
    auto fade = Engine::UI::Tweens::Fade(*_buttonsCanvasGroup, alpha, duration);
    fade.SetEase(curve);
    sequence.Append(fade);
}

}  // namespace Quillfern::DailyChallenge
