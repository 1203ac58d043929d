#pragma once
// BannersScroll: the carousel's strip, a horizontal scroll view whose
// banners stand in ascending order at a fixed pitch. Manual scrolling is on
// from three active banners; otherwise the content is placed by focusing.
// Parts: "Viewport" (with "Content" below it) and the ScrollRect on the strip.

#include <array>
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

// The content's x that puts banner k (of n active ones, `pitch` apart) at
// `focus` in a viewport, the content being `contentWidth` wide; clamped to
// the scroll range, 0 when the content fits the viewport.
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
    [[nodiscard]] bool ShouldEnableScroll() const { return ActiveBannersCount() >= BannersToScroll; }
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

    Engine::UI::ScrollRect* _scroll = nullptr;
    Engine::UI::RectTransform* _content = nullptr;
    Engine::UI::RectTransform* _viewPort = nullptr;
    std::vector<BannerController*> _banners;
    BannersController* _bannersController = nullptr;
    bool _tablet = false;
    bool _scrolling = false;
};

}  // namespace Harrowdeck::Menus
