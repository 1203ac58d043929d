/*
 * Shows a stub with a moving shimmer, then swaps in either the award's sprite or the offline icon
 * when the awards module answers. Show numbers its request, and the callbacks act only if the view
 * is alive, active and still on that number. A sprite received here counts as in use until it is
 * released, so each way out, by replacement, hiding or destruction, has to give it back.
 */
#include "sdk/liveops/ui/widgets/live_ops_award_view.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/liveops/ui/widgets/rebind_to_copy.h"
#include "sdk/services/themes/theme_manager.h"

namespace LiveOps {

using Quillfern::Awards::AwardsManager;

namespace {
// The shimmer band leans 15 degrees: it must be h / sin 15 tall to cover an
// image of height h, and travels h x cos 15 to either side.
constexpr float InverseSin15 = 3.8637033f;
constexpr float Cos15 = 0.9659258f;

void SetActive(Engine::UI::Image* image, bool active) {
    if (image) image->GetGameObject().SetActive(active);
}
}  // namespace

// Copies the settings and part pointers only. The shimmer, held sprite and state flags start
// fresh, so a copy never releases a sprite it was not given, and the unset `_bound` makes
// BindParts redirect the copied pointers at first use.
LiveOpsAwardView::LiveOpsAwardView(const LiveOpsAwardView& other)
    : Engine::Behaviour(other),
      _setAward(other._setAward),
      _awardImage(other._awardImage),
      _noWifiIcon(other._noWifiIcon),
      _skeletonImage(other._skeletonImage),
      _skeletonMask(other._skeletonMask),
      _stubSprite(other._stubSprite),
      _stubPPUMultiplier(other._stubPPUMultiplier),
      _stubColor(other._stubColor),
      _animationOffset(other._animationOffset) {}

void LiveOpsAwardView::BindParts() {
    if (_bound) return;
    _bound = true;
    for (auto** part : {&_awardImage, &_noWifiIcon, &_skeletonImage}) RebindToCopy(*this, *part);
    RebindToCopy(*this, _skeletonMask);
}

// Covers a view destroyed without Hide. The awards module may already be gone, hence the check.
void LiveOpsAwardView::OnDestroy() {
    StopShimmer();
    if (_shownSprite) {
        if (auto* awards = AwardsManager::Instance()) awards->ReleaseSprite(_shownSprite);
        _shownSprite.reset();
    }
}

void LiveOpsAwardView::Show(std::uint32_t awardId) {
    if (!_setAward) return;
    BindParts();
    // Has to come before ShowSkeleton, which returns at once on an inactive view.
    _isActive = true;
    _awardId = awardId;
    ShowSkeleton();
    // Taken before the request goes out, so even an immediate answer matches. If a second Show
    // raises the number from 1 to 2, the answer to 1 no longer fits.
    const auto request = ++_request;
    auto* awards = AwardsManager::Instance();
    if (!awards) {
        ShowPlaceholder();
        return;
    }
    Engine::Handle<LiveOpsAwardView> self(*this);
    awards->ProvideSprite(
        awardId, Quillfern::Awards::AwardResourceType::Thumbnail,
        [self, request](const std::shared_ptr<Engine::Sprite>& sprite) {
            auto view = self.Get();
            if (view && view->_isActive && view->_request == request) {
                view->ShowAward(sprite);
                return;
            }
            // Nobody shows it: hand it straight back, so its use count drops.
            if (auto* manager = AwardsManager::Instance(); manager && sprite) manager->ReleaseSprite(sprite);
        },
        [self, request] {
            auto view = self.Get();
            if (view && view->_isActive && view->_request == request) view->ShowPlaceholder();
        });
}

void LiveOpsAwardView::Hide() {
    if (!_setAward || !_isActive) return;
    BindParts();
    _isActive = false;
    // Separate checks, because several flags can be set: a repeated Show starts the skeleton while
    // the earlier award's flag still stands.
    if (_isShowSkeleton) HideSkeleton();
    if (_isShowPlaceholder) HidePlaceholder();
    if (_isShowAward) HideAward();
}

void LiveOpsAwardView::StopShimmer() {
    if (_skeletonTween.IsActive()) _skeletonTween.Kill();
    _skeletonTween = {};
}

void LiveOpsAwardView::ShowSkeleton() {
    if (!_isActive) return;
    // Without this a repeated Show would leave the old endless tween moving the band alongside the
    // new one.
    StopShimmer();
    _isShowSkeleton = true;
    if (_skeletonMask) _skeletonMask->SetActive(true);
    SetActive(_skeletonImage, true);
    if (_awardImage) {
        _awardImage->SetSprite(_stubSprite);
        Quillfern::Themes::Color color;
        // With no key, or a key the theme lacks, the image keeps its present colour.
        if (!_stubColor.empty() && Quillfern::Themes::ThemeManager::GetColorStatic(_stubColor, color))
            _awardImage->SetColor({color.r, color.g, color.b, color.a});
    }
    // What follows is only the movement; if a part is missing, the skeleton still counts as shown.
    if (!_skeletonImage || !_awardImage) return;
    auto* band = dynamic_cast<Engine::UI::RectTransform*>(&_skeletonImage->GetTransform());
    auto* award = dynamic_cast<Engine::UI::RectTransform*>(&_awardImage->GetTransform());
    if (!band || !award) return;
    const float h = award->GetRect().height;
    // For a height of 100 and an offset of 20 the band is about 406 tall and moves between -96.6
    // and 96.6.
    band->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, _animationOffset + h * InverseSin15);
    const float reach = h * Cos15;
    band->SetAnchoredPosition({-reach, band->AnchoredPosition().y});
    Engine::Handle<Engine::UI::RectTransform> bandHandle(*band);
    // Loops without end until StopShimmer kills it. The setter changes x only and keeps the band's
    // y.
    _skeletonTween = Engine::Anim::Float(-reach, reach, 1,
                                         [bandHandle](float x) {
                                             if (auto rect = bandHandle.Get())
                                                 rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                                         })
                         .SetLoops(-1)
                         .SetLink(GetGameObject());
}

void LiveOpsAwardView::HideSkeleton() {
    StopShimmer();
    _isShowSkeleton = false;
    if (_skeletonMask) _skeletonMask->SetActive(false);
    SetActive(_skeletonImage, false);
}

// The award image needs no change: ShowSkeleton has already put the stub sprite there.
void LiveOpsAwardView::ShowPlaceholder() {
    if (!_isActive) return;
    if (_isShowSkeleton) HideSkeleton();
    _isShowPlaceholder = true;
    SetActive(_noWifiIcon, true);
}

void LiveOpsAwardView::HidePlaceholder() {
    _isShowPlaceholder = false;
    SetActive(_noWifiIcon, false);
}

void LiveOpsAwardView::ShowAward(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!_isActive) return;
    if (_isShowSkeleton) HideSkeleton();
    if (_isShowPlaceholder) HidePlaceholder();
    if (_shownSprite && _shownSprite != sprite)
        if (auto* awards = AwardsManager::Instance()) awards->ReleaseSprite(_shownSprite);
    _shownSprite = sprite;
    _isShowAward = true;
    if (!_awardImage) return;
    // White removes the stub's tint, and the lines below replace the sliced stub look that
    // HideAward restores.
    _awardImage->SetColor(Engine::Color::White());
    _awardImage->SetSprite(sprite);
    _awardImage->SetType(Engine::UI::Image::Type::Simple);
    _awardImage->SetPixelsPerUnitMultiplier(1);
    _awardImage->preserveAspect = true;
}

void LiveOpsAwardView::HideAward() {
    _isShowAward = false;
    // Clearing the pointer after the release keeps OnDestroy from releasing the same sprite again.
    if (_shownSprite) {
        if (auto* awards = AwardsManager::Instance()) awards->ReleaseSprite(_shownSprite);
        _shownSprite.reset();
    }
    if (!_awardImage) return;
    _awardImage->SetSprite(_stubSprite);
    _awardImage->SetType(Engine::UI::Image::Type::Sliced);
    _awardImage->SetPixelsPerUnitMultiplier(_stubPPUMultiplier);
    _awardImage->preserveAspect = false;
}

}  // namespace LiveOps
