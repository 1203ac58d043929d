/*
 * Keeps the banners in a row sorted by order, decides whether the row can be dragged, and moves
 * the content so that a chosen banner comes into view. _banners mirrors the sibling order, and the
 * neighbour lookups and the focus rules walk it, skipping inactive banners. FocusBanner measures
 * the banner's cell, lets FocusedContentX compute the content's place, then sets it at once or
 * returns a tween. IsAnimating is true while that tween runs, and the controller starts no new
 * batch meanwhile. Awake has to find the content before banners are added, or they are not moved
 * under it.
 */
#include "game/menus/carousel/banners_scroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/carousel/banner_controller.h"
#include "game/menus/carousel/banners_controller.h"

namespace Harrowdeck::Menus {

namespace {
// The smallest normal positive float, so comparing with it practically means "greater than zero".
constexpr float Epsilon = std::numeric_limits<float>::min();
}

// Works from the viewport's centre. Left puts the cell's right edge there, so the cell fills the
// left half, and Right mirrors this. For a cell from 0 to 165, content 660 and viewport 400, Right
// gives x = 0; Left asks for -165 but ends at -130, the furthest the content can go.
float FocusedContentX(float cellLeft, float cellRight, float contentWidth, float viewportWidth, Focus focus) {
    const float m = (contentWidth - viewportWidth) * 0.5f;
    // Content that fits is centred. This also keeps the last clamp's lower bound below its upper
    // one.
    if (m <= Epsilon) return 0;
    // The content's x puts the cell's left edge at x + cellLeft from the viewport's centre.
    float x = focus == Focus::Left ? -cellRight : focus == Focus::Middle ? -(cellLeft + cellRight) * 0.5f : -cellLeft;
    const float half = viewportWidth * 0.5f;
    // Keeps the whole cell in view. The bounds are in order only for a cell no wider than the
    // viewport; a wider one would swap them, which std::clamp does not allow, so it is centred
    // instead.
    if (cellRight - cellLeft <= viewportWidth)
        x = std::clamp(x, -half - cellLeft, half - cellRight);
    else
        x = -(cellLeft + cellRight) * 0.5f;
    return std::clamp(x, -m, m);
}

float FocusedContentX(int n, int k, float pitch, float contentWidth, float viewportWidth, Focus focus) {
    // Left edge of cell k in a centred row of n equal cells: for n = 4, k = 2 and pitch 165 it is
    // -330 + 330 = 0.
    const float left = -static_cast<float>(n) * pitch * 0.5f + static_cast<float>(k) * pitch;
    return FocusedContentX(left, left + pitch, contentWidth, viewportWidth, focus);
}

// Just the two size settings are taken over; the banners and parts found by the other strip stay
// its own.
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
    // Finds the first banner of the same or a higher order, so a newcomer goes before those of
    // equal order: adding a 3 to 1, 3 gives 1, new 3, old 3.
    auto at = std::find_if(_banners.begin(), _banners.end(),
                           [&](const BannerController* other) { return other->Order() >= banner.Order(); });
    if (at != _banners.end()) {
        // Read before the insert, which invalidates the iterator. The banner takes that sibling's
        // index, so the hierarchy and the list stay in the same order.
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

bool BannersScroll::ShouldEnableScroll() const {
    // The overflow test forces a layout rebuild, and is skipped when the count alone is enough.
    return ActiveBannersCount() >= BannersToScroll || ContentOverflows();
}

bool BannersScroll::ContentOverflows() const {
    if (!_content || !_viewPort) return false;
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    return _content->Size().x - _viewPort->Size().x > Epsilon;
}

void BannersScroll::UpdateScrollEnabled() {
    if (_scroll) _scroll->SetEnabled(ShouldEnableScroll());
}

bool BannersScroll::ScrollEnabled() const {
    return _scroll && _scroll->Enabled();
}

BannerController* BannersScroll::GetBannerToTheLeft(const BannerController& banner) const {
    // For a banner not in the list the index is -1, the loop starts at -2 and the result is null.
    for (int i = IndexOf(banner) - 1; i >= 0; --i) {
        if (_banners[static_cast<std::size_t>(i)]->IsActive()) return _banners[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

BannerController* BannersScroll::GetBannerToTheRight(const BannerController& banner) const {
    const int at = IndexOf(banner);
    // Without this check an index of -1 would start the search at 0 and return the first active
    // banner.
    if (at < 0) return nullptr;
    for (std::size_t i = static_cast<std::size_t>(at) + 1; i < _banners.size(); ++i) {
        if (_banners[i]->IsActive()) return _banners[i];
    }
    return nullptr;
}

// Compares horizontal edges alone, and a banner flush with the viewport's edge still counts as
// visible.
bool BannersScroll::IsFullyVisible(const BannerController& banner) const {
    if (!banner.IsActive() || IndexOf(banner) < 0 || !_viewPort) return false;
    const auto view = _viewPort->GetWorldCorners();
    const auto own = static_cast<const Engine::UI::RectTransform&>(banner.GetTransform()).GetWorldCorners();
    return own[0].x >= view[0].x && own[2].x <= view[2].x;
}

// The cell is the banner plus half the row's spacing on either side, measured from the content's
// centre. A banner 165 wide with spacing 20 gets a cell of 185. The content must exist;
// FocusBanner checks that before calling.
std::pair<float, float> BannersScroll::CellOf(const BannerController& banner) const {
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    const auto& rect = static_cast<const Engine::UI::RectTransform&>(banner.GetTransform());
    const auto own = rect.GetRect();
    const auto box = _content->GetRect();
    const auto row = _content->GetGameObject().GetComponent<Engine::UI::HorizontalLayoutGroup>();
    const float gap = row ? row->spacing * 0.5f : 0;
    // Both rects are around their pivots; the banner's pivot stands at its local position in the content.
    const float left = rect.LocalPosition().x + own.x - (box.x + box.width * 0.5f) - gap;
    return {left, left + own.width + 2 * gap};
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
    // Counts active banners alone, so k is 0 for the first visible one even with inactive banners
    // ahead of it.
    for (auto* b : _banners) {
        if (b == banner) break;
        if (b->IsActive()) ++k;
    }
    // Adjusts the wish to the neighbours there are: a lone banner goes to the middle, the first
    // one left and the last one right, so no room is kept for a neighbour that does not exist.
    if (ActiveBannersCount() == 1) {
        focus = Focus::Middle;
    } else if (focus != Focus::Left && k == 0) {
        focus = Focus::Left;
    } else if (focus == Focus::Right || !GetBannerToTheRight(*banner)) {
        focus = Focus::Right;
    }
    // The banner's own place and width in the laid-out row (banners differ in width).
    const auto [left, right] = CellOf(*banner);
    // Read after CellOf, whose rebuild has brought the content's size up to date.
    const float width = _content->Size().x;
    const float x = FocusedContentX(left, right, width, _viewPort->Size().x, focus);
    // x places the content's centre; its anchored position is that of its pivot.
    const Engine::Vector2 target{x + (_content->Pivot().x - 0.5f) * width, 0};
    // A fling's inertia lives on while the strip is held at one of its ends; left running, it would
    // carry the content on from the place it is given here.
    if (_scroll) _scroll->StopMovement();
    // An immediate move is complete here, and the returned sequence is empty.
    if (time < Epsilon) {
        _content->SetAnchoredPosition(target);
        return sequence;
    }
    auto* content = _content;
    // Set when the tween starts, not here, so a returned sequence that is never played does not
    // hold the carousel up.
    sequence.AppendCallback([this] { IsAnimating = true; });
    sequence.Append(Engine::Anim::To<Engine::Vector2>([content] { return content->AnchoredPosition(); },
                                                      [content](Engine::Vector2 v) { content->SetAnchoredPosition(v); },
                                                      target, time)
                        .SetEase(ease));
    sequence.AppendCallback([this] { IsAnimating = false; });
    // A tween killed midway never reaches its last callback; without this the flag would stay set
    // and block further batches.
    sequence.OnKill([this] { IsAnimating = false; });
    sequence.SetLink(GetGameObject());
    return sequence;
}

// Reports a stop once per movement: the flag remembers that the strip was moving, and the first
// frame with zero velocity clears it and tells the controller.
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
