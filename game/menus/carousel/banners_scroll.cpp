#include "game/menus/carousel/banners_scroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/carousel/banner_controller.h"
#include "game/menus/carousel/banners_controller.h"

namespace Harrowdeck::Menus {

namespace {
constexpr float Epsilon = std::numeric_limits<float>::min();
}

float FocusedContentX(int n, int k, float pitch, float contentWidth, float viewportWidth, Focus focus) {
    const float m = (contentWidth - viewportWidth) * 0.5f;
    if (m <= Epsilon) return 0;
    const float f = focus == Focus::Left ? 1.0f : focus == Focus::Middle ? 0.5f : 0.0f;
    const float x = static_cast<float>(n) * pitch * 0.5f - (f + static_cast<float>(k)) * pitch;
    return std::clamp(x, -m, m);
}

BannersScroll::BannersScroll(const BannersScroll& other)
    : Engine::Behaviour(other),
      _bannerSizeWithSpacingPhone(other._bannerSizeWithSpacingPhone),
      _bannerSizeWithSpacingTablet(other._bannerSizeWithSpacingTablet) {}

void BannersScroll::Awake() {
    _scroll = GetComponent<Engine::UI::ScrollRect>().get();
    _viewPort = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(GetTransform(), "Viewport"));
    _content = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(GetTransform(), "Content"));
    if (_scroll && _content) {
        _scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(_content->shared_from_this());
        if (_viewPort)
            _scroll->viewport = std::static_pointer_cast<Engine::UI::RectTransform>(_viewPort->shared_from_this());
        _scroll->vertical = false;
    }
}

void BannersScroll::Init(BannersController* controller, bool tablet) {
    _bannersController = controller;
    _tablet = tablet;
}

int BannersScroll::IndexOf(const BannerController& banner) const {
    const auto it = std::find(_banners.begin(), _banners.end(), &banner);
    return it == _banners.end() ? -1 : static_cast<int>(it - _banners.begin());
}

void BannersScroll::AddBanner(BannerController& banner) {
    if (_content) banner.GetTransform().SetParent(_content, Engine::WorldPositionStays::No);
    auto at = std::find_if(_banners.begin(), _banners.end(),
                           [&](const BannerController* other) { return other->Order() >= banner.Order(); });
    if (at != _banners.end()) {
        banner.GetTransform().SetSiblingIndex((*at)->GetTransform().GetSiblingIndex());
        _banners.insert(at, &banner);
    } else {
        _banners.push_back(&banner);
    }
    UpdateScrollEnabled();
}

void BannersScroll::RemoveBanner(const BannerController& banner) {
    std::erase(_banners, &banner);
    UpdateScrollEnabled();
}

int BannersScroll::ActiveBannersCount() const {
    return static_cast<int>(std::count_if(_banners.begin(), _banners.end(), [](auto* b) { return b->IsActive(); }));
}

void BannersScroll::UpdateScrollEnabled() {
    if (_scroll) _scroll->SetEnabled(ShouldEnableScroll());
}

bool BannersScroll::ScrollEnabled() const {
    return _scroll && _scroll->Enabled();
}

BannerController* BannersScroll::GetBannerToTheLeft(const BannerController& banner) const {
    for (int i = IndexOf(banner) - 1; i >= 0; --i) {
        if (_banners[static_cast<std::size_t>(i)]->IsActive()) return _banners[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

BannerController* BannersScroll::GetBannerToTheRight(const BannerController& banner) const {
    const int at = IndexOf(banner);
    if (at < 0) return nullptr;
    for (std::size_t i = static_cast<std::size_t>(at) + 1; i < _banners.size(); ++i) {
        if (_banners[i]->IsActive()) return _banners[i];
    }
    return nullptr;
}

bool BannersScroll::IsFullyVisible(const BannerController& banner) const {
    if (!banner.IsActive() || IndexOf(banner) < 0 || !_viewPort) return false;
    const auto view = _viewPort->GetWorldCorners();
    const auto own = static_cast<const Engine::UI::RectTransform&>(banner.GetTransform()).GetWorldCorners();
    return own[0].x >= view[0].x && own[2].x <= view[2].x;
}

void BannersScroll::RebuildLayout() {
    if (_content) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
}

Engine::Anim::Sequence BannersScroll::FocusBanner(BannerController* banner, Focus focus, float time,
                                                  Engine::Anim::Ease ease) {
    auto sequence = Engine::Anim::Sequence::Create();
    IsAnimating = false;
    if (!banner || _banners.empty() || !_content || !_viewPort) return sequence;
    UpdateScrollEnabled();
    int k = 0;
    for (auto* b : _banners) {
        if (b == banner) break;
        if (b->IsActive()) ++k;
    }
    const int n = ActiveBannersCount();
    if (n == 1) {
        focus = Focus::Middle;
    } else if (focus != Focus::Left && k == 0) {
        focus = Focus::Left;
    } else if (focus == Focus::Right || !GetBannerToTheRight(*banner)) {
        focus = Focus::Right;
    }
    const float x = FocusedContentX(n, k, BannerSizeWithSpacing().x, _content->Size().x, _viewPort->Size().x, focus);
    const Engine::Vector2 target{x, 0};
    if (time < Epsilon) {
        _content->SetAnchoredPosition(target);
        return sequence;
    }
    auto* content = _content;
    sequence.AppendCallback([this] { IsAnimating = true; });
    sequence.Append(Engine::Anim::To<Engine::Vector2>([content] { return content->AnchoredPosition(); },
                                                      [content](Engine::Vector2 v) { content->SetAnchoredPosition(v); },
                                                      target, time)
                        .SetEase(ease));
    sequence.AppendCallback([this] { IsAnimating = false; });
    sequence.OnKill([this] { IsAnimating = false; });
    sequence.SetLink(GetGameObject());
    return sequence;
}

void BannersScroll::Update() {
    const bool moving = _scroll && std::abs(_scroll->Velocity().x) > Epsilon;
    if (moving) {
        _scrolling = true;
    } else if (_scrolling) {
        _scrolling = false;
        if (_bannersController) _bannersController->OnScrollStopped();
    }
}

}  // namespace Harrowdeck::Menus
