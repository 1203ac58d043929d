/*
 * Builds and plays the tween sequences that show or hide one banner for one request. Play sets a
 * start state and runs a sequence, or goes to PlayInstant when ShouldAnimate refuses; both routes
 * lead to CompleteAnimation, which applies the final state, lets the scroll update itself and then
 * completes the request. The subclasses supply the start state, the steps and the end state. They
 * work on the banner's content scale, alpha and minimum slot size, and on the strip or viewport of
 * the shared BannersScroll, so layout must be rebuilt before a changed strip width is read.
 */
#include "game/menus/carousel/banner_animations.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/carousel/banners_scroll.h"

namespace Harrowdeck::Menus {

namespace Anim = Engine::Anim;
using Anim::Ease;

namespace {
// The part is looked up once, when the tween is built. Without it the tween still takes its full
// time but changes nothing, so steps joined to it or following it keep their timing. Fade and
// MinWidth work the same way.
Anim::Tween ContentScale(BannerController& banner, float to, float time) {
    auto* content = banner.ContentParent();
    return Anim::To<float>([content] { return content ? content->LocalScale().x : 1.0f; },
                           [content](float s) {
                               if (content) content->SetLocalScale({s, s, 1});
                           },
                           to, time);
}
Anim::Tween Fade(BannerController& banner, float to, float time) {
    auto* group = banner.CanvasGroup();
    return Anim::To<float>([group] { return group ? group->alpha : 1.0f; },
                           [group](float a) {
                               if (group) group->alpha = a;
                           },
                           to, time);
}
// Minimum width is what opens or closes the banner's gap in the strip; scaling the content alone
// leaves the slot as wide as before.
Anim::Tween MinWidth(BannerController& banner, float to, float time) {
    auto* layout = banner.LayoutElement();
    return Anim::To<float>([layout] { return layout ? layout->MinWidth() : 0.0f; },
                           [layout](float w) {
                               if (layout) layout->SetMinWidth(w);
                           },
                           to, time);
}
void SetContentScale(BannerController& banner, float s) {
    if (auto* content = banner.ContentParent()) content->SetLocalScale({s, s, 1});
}
void SetAlpha(BannerController& banner, float a) {
    if (auto* group = banner.CanvasGroup()) group->alpha = a;
}
}  // namespace

// ---- base -------------------------------------------------------------------

BannerAnimationBase::BannerAnimationBase(RequestPtr request, BannersScroll& scroll)
    : _request(std::move(request)), _scroll(scroll) {}

BannerAnimationBase::~BannerAnimationBase() = default;

void BannerAnimationBase::Play() {
    if (!ShouldAnimate()) {
        PlayInstant();
        return;
    }
    _isAnimating = true;
    _sequence.Kill();
    auto sequence = Anim::Sequence::Create();
    // The start state comes before the steps are built, because building them reads the scene:
    // neighbours, active banner count, viewport position.
    SetupStartState();
    SetupAnimationSequence(sequence);
    // Completion hangs on the kill and not on a last step, so a sequence that is cut short still
    // reaches CompleteAnimation.
    sequence.OnKill(_lifetime.Guard([this] { CompleteAnimation(); }));
    sequence.SetLink(Banner().GetGameObject());
    _sequence = sequence;
    _sequence.Play();
}

void BannerAnimationBase::PlayInstant() {
    PlayInstantInternal();
    CompleteAnimation();
}

void BannerAnimationBase::Dispose() {
    // Killing may already run CompleteAnimation through OnKill. The direct call below then returns
    // at once; it does the work when no sequence was live.
    if (_sequence.IsActive()) _sequence.Kill(Anim::Complete::Yes);
    CompleteAnimation();
}

void BannerAnimationBase::CompleteAnimation() {
    if (_completed) return;
    // Set before anything else runs, because completing the request calls listeners that may come
    // back here through Dispose.
    _completed = true;
    FinalState();
    // Comes after FinalState, so that the scroll judges the strip with the banner already shown or
    // hidden.
    _scroll.UpdateScrollEnabled();
    _isAnimating = false;
    // Must stay last: listeners may start the banner's next request or let go of this animation,
    // so no member is touched afterwards.
    _request->Complete();
}

// SetupStartState would make a visible banner vanish before bringing it back, so such a banner
// takes the PlayInstant route.
bool BannerShowAnimationBase::ShouldAnimate() const {
    return BannerAnimationBase::ShouldAnimate() && !Banner().IsActive();
}

// ---- basic show ---------------------------------------------------------------

BasicBannerShowAnimation::BasicBannerShowAnimation(RequestPtr request, BannersScroll& scroll,
                                                   BasicBannerShowAnimationConfig config)
    : BannerShowAnimationBase(std::move(request), scroll), _config(config) {}

void BasicBannerShowAnimation::SetupStartState() {
    // The reset puts scale and alpha back to 1, so it has to precede the two start values below.
    Banner().ResetVisualsState(true);
    SetContentScale(Banner(), _config.StartScale);
    SetAlpha(Banner(), 0);
}

void BasicBannerShowAnimation::SetupAnimationSequence(Anim::Sequence& sequence) {
    // During this pause the banner already holds its full slot in the strip but is still
    // transparent.
    sequence.AppendInterval(0.2f);
    sequence.Append(Fade(Banner(), 1, _config.AnimationDuration).SetEase(_config.FadeEase));
    sequence.Join(
        ContentScale(Banner(), 1, _config.AnimationDuration).SetEase(_config.ScaleEase, _config.ScaleOvershoot));
}

// ---- in-between show ------------------------------------------------------------

void InBetweenBannerShowAnimation::SetupStartState() {
    Banner().ResetVisualsState(false);
    SetContentScale(Banner(), 0);
    SetAlpha(Banner(), 0);
    // Undoes the default width that ResetVisualsState just restored, so the slot starts closed and
    // MinWidth can open it.
    if (auto* layout = Banner().LayoutElement()) layout->SetMinWidth(0);
}

void InBetweenBannerShowAnimation::SetupAnimationSequence(Anim::Sequence& sequence) {
    auto& banner = Banner();
    auto& scroll = Scroll();
    if (auto* left = scroll.GetBannerToTheLeft(banner))
        sequence.Append(scroll.FocusBanner(left, Focus::Left, 0.3f, Ease::Linear));
    // The banner stays inactive until its left neighbour has been focused.
    // ResetVisualsState(false) switched off both the banner and its content, so both are switched
    // on here.
    sequence.AppendCallback([&banner] {
        banner.GetGameObject().SetActive(true);
        if (auto* content = banner.ContentParent()) content->GetGameObject().SetActive(true);
    });
    sequence.Append(MinWidth(banner, banner.DefaultMinWidth(), 0.4f).SetEase(Ease::OutBack, 1.3f));
    // Delay and fade end at 0.35 s, shortly before the 0.4 s gap and scale tweens they run beside.
    sequence.Join(Fade(banner, 1, 0.2f).SetDelay(0.15f));
    sequence.Join(ContentScale(banner, 1, 0.4f).SetEase(Ease::OutBack, 1.4f));
    // The focus tween is created when this step is reached, not at setup, when the banner was
    // still inactive with a zero-width slot. It plays outside the sequence, so the 0.4 s interval
    // below keeps the animation from completing before it is over.
    sequence.AppendCallback(
        [&banner, &scroll] { scroll.FocusBanner(&banner, Focus::Right, 0.4f, Ease::OutBack).Play(); });
    sequence.AppendInterval(0.4f);
}

// ---- slide show -------------------------------------------------------------------

void SlideBannerShowAnimation::SetupStartState() {
    auto& banner = Banner();
    auto& scroll = Scroll();
    auto* strip = scroll.Content();
    // The width is taken before the banner gets its slot; RebuildLayout then brings the strip to
    // its new size so that the growth can be measured.
    const float before = strip ? strip->Size().x : 0;
    banner.ResetVisualsState(true);
    scroll.RebuildLayout();
    if (auto* content = banner.ContentParent()) content->SetAnchoredPosition({content->Size().x * 1.5f, 0});
    if (strip) {
        const auto at = strip->AnchoredPosition();
        // Moves the strip by half its growth: from 900 to 1200 wide, x rises by 150. With a
        // centred pivot this keeps the left edge where it was.
        strip->SetAnchoredPosition({at.x + (strip->Size().x - before) * 0.5f, at.y});
    }
}

void SlideBannerShowAnimation::SetupAnimationSequence(Anim::Sequence& sequence) {
    auto& banner = Banner();
    auto& scroll = Scroll();
    auto* left = scroll.GetBannerToTheLeft(banner);
    sequence.AppendCallback([&scroll] { scroll.UpdateScrollEnabled(); });
    if (left && scroll.ActiveBannersCount() > 2)
        sequence.Append(scroll.FocusBanner(left, Focus::Right, 0.3f, Ease::Linear));
    // Remembered before the slide is appended, so the neighbour's focus can overlap it. After a
    // 0.3 s focus step, the slide runs from 0.3 to 0.75 s and the inserted focus from 0.4 to 0.85
    // s.
    const float start = sequence.Duration();
    auto* content = banner.ContentParent();
    if (content) {
        sequence.Append(Anim::To<Engine::Vector2>([content] { return content->AnchoredPosition(); },
                                                  [content](Engine::Vector2 v) { content->SetAnchoredPosition(v); },
                                                  Engine::Vector2{0, 0}, 0.45f)
                            .SetEase(Ease::OutBack, 0.75f));
    }
    if (left) sequence.Insert(start + 0.1f, scroll.FocusBanner(left, Focus::Left, 0.45f, Ease::OutBack));
}

// Needed when the slide is cut short, which could leave the content off to the right of its slot.
void SlideBannerShowAnimation::FinalState() {
    if (auto* content = Banner().ContentParent()) content->SetAnchoredPosition({0, 0});
}

// ---- basic hide ---------------------------------------------------------------------

void BasicBannerHideAnimation::SetupAnimationSequence(Anim::Sequence& sequence) {
    auto& banner = Banner();
    auto& scroll = Scroll();
    auto* viewport = scroll.Viewport();
    // The resting position is read at setup, so the nudge at the end returns to it: from x 0 to 10
    // and back to 0.
    const Engine::Vector2 viewportAt = viewport ? viewport->AnchoredPosition() : Engine::Vector2{};
    sequence.AppendInterval(0.3f);
    sequence.Append(scroll.FocusBanner(&banner, Focus::Middle, 0.3f, Ease::Linear));
    sequence.AppendInterval(0.2f);
    sequence.Append(ContentScale(banner, 0.85f, 0.2f));
    sequence.Join(Fade(banner, 0, 0.2f));
    auto* layout = banner.LayoutElement();
    // Appended after the fade, so the gap closes once the content can no longer be seen.
    sequence.Append(MinWidth(banner, 0, 0.2f));
    if (layout) {
        sequence.Join(Anim::To<float>([layout] { return layout->MinHeight(); },
                                      [layout](float h) { layout->SetMinHeight(h); }, 0.0f, 0.2f));
    }
    // The nudge is for a banner at the right end, with no neighbour to move into its place. The
    // test is made while the sequence is built, when the banner is still active.
    if (viewport && scroll.ActiveBannersCount() > 2 && !scroll.GetBannerToTheRight(banner)) {
        auto move = [viewport](float x, float time) {
            return Anim::To<Engine::Vector2>([viewport] { return viewport->AnchoredPosition(); },
                                             [viewport](Engine::Vector2 v) { viewport->SetAnchoredPosition(v); },
                                             Engine::Vector2{x, 0}, time);
        };
        sequence.Append(move(viewportAt.x + 10, 0.2f));
        sequence.Append(move(viewportAt.x, 0.2f));
    }
    sequence.AppendInterval(0.2f);
    sequence.AppendCallback([&banner, &scroll] {
        auto* strip = scroll.Content();
        const float before = strip ? strip->Size().x : 0;
        // Hiding the banner and shifting the strip share one callback, so the change of width and
        // its correction fall together. A strip going from 1200 to 900 wide moves right by 150,
        // the reverse of the slide show.
        banner.ResetVisualsState(false);
        scroll.RebuildLayout();
        if (strip) {
            auto local = strip->LocalPosition();
            local.x += (before - strip->Size().x) * 0.5f;
            strip->SetLocalPosition(local);
        }
        scroll.RebuildLayout();
    });
}

void BasicBannerHideAnimation::PlayInstantInternal() {
    // Hidden first, so that ShouldEnableScroll is asked about the strip without this banner.
    Banner().ResetVisualsState(false);
    // A strip that no longer scrolls is centred; one that still does keeps its place.
    if (!Scroll().ShouldEnableScroll() && Scroll().Content()) Scroll().Content()->SetAnchoredPosition({0, 0});
}

}  // namespace Harrowdeck::Menus
