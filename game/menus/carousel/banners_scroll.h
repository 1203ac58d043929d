#pragma once
// BannersScroll: the carousel's strip, a horizontal scroll view whose
// banners stand in ascending order, each as wide as its slot (the daily
// challenge's card is wider than the others). Manual scrolling is on from
// three active banners, and whenever the banners are wider together than the
// view; otherwise the content is placed by focusing.
// Parts: "Viewport" (with "Content" below it) and the ScrollRect on the strip.

#include <array>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class BannerController;
class BannersController;

enum class Focus { Left = -1, Middle = 0, Right = 1 };

// The content's x that puts a banner's cell (its slot with half the spacing
// on each side, from `cellLeft` to `cellRight` measured from the content's
// centre) at `focus` in a viewport: Left ends it at the viewport's centre,
// Right starts it there, Middle centres it. A cell wider than half the
// viewport is kept inside the viewport (centred when it is wider than the
// viewport). Clamped to the scroll range; 0 when the content fits the viewport.
[[nodiscard]] float FocusedContentX(float cellLeft, float cellRight, float contentWidth, float viewportWidth,
                                    Focus focus);
// The same for banners of one width: banner k of n active ones, `pitch` apart.
[[nodiscard]] float FocusedContentX(int n, int k, float pitch, float contentWidth, float viewportWidth, Focus focus);

class BannersScroll : public Engine::Behaviour {
public:
    static constexpr int BannersToScroll = 3;
    Engine::Vector2 _bannerSizeWithSpacingPhone{175, 200};
    Engine::Vector2 _bannerSizeWithSpacingTablet{292, 219};
    bool IsAnimating = false;

    BannersScroll() = default;
    BannersScroll(const BannersScroll& other);

    void Init(BannersController* controller, bool tablet);
    void AddBanner(BannerController& banner);
    // Takes a banner out of the strip's order (it leaves the strip).
    void RemoveBanner(const BannerController& banner);
    [[nodiscard]] int ActiveBannersCount() const;
    void UpdateScrollEnabled();
    // Three active banners or more, or a strip wider than its view.
    [[nodiscard]] bool ShouldEnableScroll() const;
    // Whether the laid-out content is wider than the viewport.
    [[nodiscard]] bool ContentOverflows() const;
    [[nodiscard]] bool ScrollEnabled() const;
    [[nodiscard]] Engine::Vector2 BannerSizeWithSpacing() const {
        return _tablet ? _bannerSizeWithSpacingTablet : _bannerSizeWithSpacingPhone;
    }
    [[nodiscard]] BannerController* GetBannerToTheLeft(const BannerController& banner) const;
    [[nodiscard]] BannerController* GetBannerToTheRight(const BannerController& banner) const;
    [[nodiscard]] bool IsFullyVisible(const BannerController& banner) const;
    // A sequence to play (empty when the content was placed at once).
    Engine::Anim::Sequence FocusBanner(BannerController* banner, Focus focus, float time, Engine::Anim::Ease ease);
    [[nodiscard]] const std::vector<BannerController*>& Banners() const { return _banners; }
    [[nodiscard]] Engine::UI::RectTransform* Content() const { return _content; }
    [[nodiscard]] Engine::UI::RectTransform* Viewport() const { return _viewPort; }
    [[nodiscard]] Engine::UI::ScrollRect* ScrollView() const { return _scroll; }
    void RebuildLayout();

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] int IndexOf(const BannerController& banner) const;
    // The banner's cell in the content, from the content's centre (layout rebuilt first).
    [[nodiscard]] std::pair<float, float> CellOf(const BannerController& banner) const;

    Engine::UI::ScrollRect* _scroll = nullptr;
    Engine::UI::RectTransform* _content = nullptr;
    Engine::UI::RectTransform* _viewPort = nullptr;
    std::vector<BannerController*> _banners;
    BannersController* _bannersController = nullptr;
    bool _tablet = false;
    bool _scrolling = false;
};

}  // namespace Harrowdeck::Menus
