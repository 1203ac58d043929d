/*
 * Plays the tour of the panel's values, one step for each element that shows. Init keeps the
 * visible elements and gives each highlighted one a canvas, then waits. Prepare runs once, called
 * by the deal event or by the check in Update, whichever comes first, and shows step 0. From then
 * on every press goes through Step, which raises the current value above the dimming, places its
 * figure and bubble and has Play fade them in. The step after the last element leads through the
 * completion of Play to Finish, which gives the panel back as it was and destroys the overlay.
 */
#include "game/screen/tutorial/tutorial_vc_variables2.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Harrowdeck::GameScreen {

namespace {

void SetAlpha(Engine::UI::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}

// A fade of `group` to `alpha` placed at `at` in `seq`; nothing without a group.
void FadeAt(Engine::Anim::Sequence& seq, float at, Engine::UI::CanvasGroup* group, float alpha, float seconds) {
    if (group) seq.Insert(at, Engine::UI::Tweens::Fade(*group, alpha, seconds));
}

}  // namespace

std::string TutorialVcVariables2::Text(const std::string& key) const {
    return _s.Text ? _s.Text(key) : key;
}

void TutorialVcVariables2::Init(Variables2TourServices services, std::vector<TourElement> elements) {
    _s = std::move(services);
    if (_s.CardsDealFinished) _dealFinished = _s.CardsDealFinished->Subscribe(_lifetime.Guard([this] { Prepare(); }));
    // Only the elements whose value shows.
    for (const auto& e : elements) {
        if (e.Text && e.Text->GetGameObject().ActiveSelf()) _elements.push_back(e);
    }
    // Runs over the highlights and not the elements, so _canvases and _addedCanvas get one entry
    // for each highlight. The entry is null where no element is left for it.
    for (std::size_t i = 0; i < Highlights.size(); ++i) {
        Engine::UI::Canvas* canvas = nullptr;
        bool added = false;
        if (i < _elements.size()) {
            auto& object = _elements[i].Text->GetGameObject();
            auto own = object.GetComponent<Engine::UI::Canvas>();
            if (!own) {
                own = object.AddComponent<Engine::UI::Canvas>();
                // Remembered so that Finish removes only the canvases the tour added and keeps
                // those the panel already had.
                added = true;
            }
            // The order has no effect on an added canvas until Step switches overrideSorting on
            // for the current element.
            own->sortingOrder = HighlightSortingOrder;
            canvas = own.get();
        }
        _canvases.push_back(canvas);
        _addedCanvas.push_back(added);
        if (i < Kings.size()) SetAlpha(Kings[i], 0);
    }
    SetAlpha(Bubbles[0], 0);
    SetAlpha(Bubbles[1], 0);
    // The dimming dips between two steps, and this is the alpha it comes back to.
    if (Back) _startBackAlpha = Back->GetColor().a;
    SetAlpha(Group, 0);
    if (_s.SendDisplay) _s.SendDisplay();
}

void TutorialVcVariables2::Update() {
    if (!_prepared) {
        if (_s.IsDealt && _s.IsDealt()) Prepare();
        // Leaving here keeps a press made in the frame of this check from skipping the first step.
        return;
    }
    if (!_finished && Engine::Input::Current().PrimaryPressBegan()) OnBackgroundClicked();
}

void TutorialVcVariables2::Prepare() {
    // The event and the check in Update can both arrive, and a second pass would use up a step.
    if (_prepared || _finished) return;
    _prepared = true;
    _dealFinished.Reset();
    for (std::size_t i = 0; i < Highlights.size() && i < _elements.size(); ++i) {
        auto* rect = Highlights[i].Rect;
        if (!rect) continue;
        const auto& element = _elements[i];
        HighlightTuple place{element.Text, element.LowerLeft, element.UpperRight};
        if (element.Highlight) place = element.Highlight();
        // An answer without a transform still counts for its offsets, which are then taken around
        // the element's own text.
        if (!place.transform) place.transform = element.Text;
        rect->SetParent(place.transform, Engine::WorldPositionStays::No);
        rect->SetPivot({0.5f, 0.5f});
        // Stretched over the whole parent, the highlight follows its size. With the default
        // offsets, a text of 40 by 20 gets a highlight of 52 by 26.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin(place.lowerLeft);
        rect->SetOffsetMax(place.upperRight);
        SetAlpha(Highlights[i].Group, 0);
    }
    if (_s.HideBanner) _s.HideBanner();
    // _step is already one ahead while Step runs, so CurrentStep gives 1 as soon as the first
    // element shows. With no visible element this call ends the tour at once.
    Step(_step++);
}

void TutorialVcVariables2::OnBackgroundClicked() {
    if (!_prepared || _finished) return;
    Step(_step++);
}

void TutorialVcVariables2::Step(int n) {
    if (n >= static_cast<int>(_elements.size())) {
        // Set before the callbacks, so a press from here on is ignored.
        _finished = true;
        if (_s.FinishVariables2Tutorial) _s.FinishVariables2Tutorial();
        if (_s.SendFinish) _s.SendFinish();
        // The closing step whatever the number of elements, so the overlay always goes.
        Play(n, 0, false);
        return;
    }
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        auto* canvas = _canvases[i];
        if (!canvas) continue;
        const bool current = static_cast<int>(i) == n;
        canvas->overrideSorting = current;
        canvas->sortingLayerName = current ? HighlightLayer : "Default";
    }
    // The two bubbles take turns (0, 1, 0, 1), so the old one can fade out with its own text while
    // the new one fades in.
    const int bubble = n % 2;
    if (BubbleTexts[bubble] && n < 4) BubbleTexts[bubble]->SetText(Text(TextKeys[n]));
    PlaceGuide(n, bubble);
    Play(n, bubble, true);
}

// The figure and the bubble of step n stand under its element, inside the overlay.
void TutorialVcVariables2::PlaceGuide(int n, int bubble) {
    if (n >= static_cast<int>(_elements.size())) return;
    auto* self = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (!self) return;
    const auto element = _elements[static_cast<std::size_t>(n)].Text->GetWorldCorners();
    const auto own = self->GetWorldCorners();
    const float width = own[2].x - own[0].x;
    if (width <= 0) return;
    // World units for one unit of the overlay. An overlay 375 wide that covers 750 in the world
    // gives 2, and an element centred 600 from its left edge then lies at x 300.
    const float scale = self->GetRect().width > 0 ? width / self->GetRect().width : 1;
    // The element's centre in the overlay's units, from its left edge.
    const float x = ((element[0].x + element[2].x) / 2 - own[0].x) / scale;
    const auto place = [&](Engine::UI::CanvasGroup* group) {
        if (!group) return;
        auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&group->GetTransform());
        if (!rect) return;
        const float half = rect->GetRect().width / 2;
        const float total = self->GetRect().width;
        auto at = rect->AnchoredPosition();
        // Keeps 8 units free at both sides, then turns the distance from the left edge into one
        // from the middle. In an overlay 375 wide, a bubble 120 wide may centre between 68 and
        // 307, so an element at 340 gives 307 and a position of 119.5. The inner max keeps the
        // upper bound from falling below the lower one, which std::clamp does not allow, when the
        // bubble is nearly as wide as the overlay.
        at.x = std::clamp(x, half + 8, std::max(half + 8, total - half - 8)) - total / 2;
        rect->SetAnchoredPosition(at);
    };
    if (static_cast<std::size_t>(n) < Kings.size()) place(Kings[static_cast<std::size_t>(n)]);
    place(Bubbles[bubble]);
}

void TutorialVcVariables2::Play(int n, int bubble, bool animate) {
    bool killed = false;
    if (_sequence.IsActive()) {
        // A press during a fade first brings that fade to its end, so the next step starts from
        // settled alphas.
        _sequence.Kill(Engine::Anim::Complete::Yes);
        killed = true;
    }
    const float full = animate ? _s.Config.Duration : 0;
    const float transition = animate ? _s.Config.TransitionDuration : 0;
    const auto highlight = [this](int i) {
        return i >= 0 && i < static_cast<int>(Highlights.size()) ? Highlights[static_cast<std::size_t>(i)].Group
                                                                 : nullptr;
    };
    const auto king = [this](int i) {
        return i >= 0 && i < static_cast<int>(Kings.size()) ? Kings[static_cast<std::size_t>(i)] : nullptr;
    };
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject());
    seq.SetEase(_s.Config.SequenceEase);
    const int count = static_cast<int>(_elements.size());
    if (n == 0 && count > 0) {
        FadeAt(seq, 0, Group, 1, full);
        FadeAt(seq, 0, highlight(0), 1, full);
        FadeAt(seq, 0, king(0), 1, full);
        FadeAt(seq, 0, Bubbles[bubble], 1, full);
    } else if (n < count) {
        // After an interrupted fade the previous highlight, figure and bubble vanish at once,
        // while the new ones still take their full time. Quick presses therefore do not pile up
        // fade-outs.
        const float shorter = killed ? 0 : transition;
        if (Back) seq.Insert(0, Engine::UI::Tweens::Fade(*Back, _s.Config.TransitionAlpha, shorter));
        FadeAt(seq, 0, highlight(n - 1), 0, shorter);
        FadeAt(seq, 0, king(n - 1), 0, shorter);
        FadeAt(seq, 0, Bubbles[1 - bubble], 0, shorter);
        FadeAt(seq, 0, highlight(n), 1, transition);
        FadeAt(seq, 0, king(n), 1, transition);
        FadeAt(seq, 0, Bubbles[bubble], 1, transition);
        // Starts when the first half is over, so a transition of 0.3 seconds makes a sequence of
        // 0.6: the dimming goes to TransitionAlpha and then back.
        if (Back) seq.Insert(transition, Engine::UI::Tweens::Fade(*Back, _startBackAlpha, transition));
    } else {
        FadeAt(seq, 0, Group, 0, full);
        FadeAt(seq, 0, highlight(count - 1), 0, full);
    }
    // A sequence of no length still completes on its own.
    seq.AppendInterval(0);
    const bool end = n >= count;
    seq.OnComplete([this, end] {
        // Cleared before Finish destroys the object, so OnDestroy finds no active sequence to
        // kill.
        _sequence = {};
        if (end) Finish();
    });
    _sequence = seq;
    if (end) _sequence.CompleteNow();
}

void TutorialVcVariables2::Finish() {
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        auto* canvas = _canvases[i];
        if (!canvas) continue;
        if (_addedCanvas[i]) {
            Engine::Destroy(*canvas);
        } else {
            canvas->overrideSorting = false;
            canvas->sortingLayerName = "Default";
        }
    }
    _canvases.clear();
    for (auto& h : Highlights) {
        // The highlights were moved under the panel's values. Back under the overlay, they are
        // destroyed along with it.
        if (h.Rect) h.Rect->SetParent(&GetTransform(), Engine::WorldPositionStays::No);
    }
    if (_s.ShowBottomBanner) _s.ShowBottomBanner();
    // Hides the overlay right away, whenever the destruction itself takes effect.
    GetGameObject().SetActive(false);
    Engine::Destroy(GetGameObject());
}

void TutorialVcVariables2::OnDestroy() {
    _lifetime.Renew();
    _dealFinished.Reset();
    // Killed without completing, because the completion of a closing sequence would call Finish on
    // an object that is already going.
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::No);
}

}  // namespace Harrowdeck::GameScreen
