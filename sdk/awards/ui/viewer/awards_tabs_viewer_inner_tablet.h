#pragma once
// AwardsTabsViewerInnerTablet: the inset tabs viewer of tablets. The tabs lie
// on top of each other and are switched by fading; the panel behind them,
// the island ("Island"), takes the height of the current tab's content and
// follows it as the rows are rebuilt or scrolled. A tab change resizes the
// island over 0.3 s while the old tab fades out in the first 0.15 s and the
// new one in during the next 0.15 s. A rotation rebuilds the tabs two frames
// later.

#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "sdk/awards/ui/viewer/awards_tabs_viewer.h"

namespace Engine::UI {
class Image;
}

namespace Quillfern::Awards {

class AwardsTabsViewerInnerTablet : public AwardsTabsViewerBase {
public:
    static constexpr Engine::Anim::Ease AnimInnerEase = Engine::Anim::Ease::InOutCubic;
    static constexpr const char* IslandName = "Island";

    AwardsTabsViewerInnerTablet() = default;
    AwardsTabsViewerInnerTablet(const AwardsTabsViewerInnerTablet& other)
        : AwardsTabsViewerBase(other),
          IslandAdditionalHeightWithSegmented(other.IslandAdditionalHeightWithSegmented),
          ScrollersBottomOffset(other.ScrollersBottomOffset) {}

    float IslandAdditionalHeightWithSegmented = 16;
    float ScrollersBottomOffset = 24;

    void ShowLogic(const std::vector<DataTypes::AwardsTabType>& tabs, int tabIndex, bool withSegmented) override;
    void HideLogic() override;
    void OnOrientationChanged() override;
    void Select(int index) override;

    [[nodiscard]] float GetIslandHeight() const;
    [[nodiscard]] Engine::UI::RectTransform* Island() const { return _island; }
    [[nodiscard]] bool IsIslandAnimating() const { return _islandAnimation.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowTabsRects(const std::vector<AwardsTabAbstract*>& tabs) override;
    void ConfigureTabCreated(AwardsTabAbstract& tab) override;
    void ConfigureTab(AwardsTabAbstract& tab) override;

private:
    void ConfigureIsland();
    void ConfigureIslandOnSelectTabAnimated(int oldIndex);
    void ScrollerOnScrollUpdated(int index);
    void SubscribeScrollers();
    [[nodiscard]] AwardsTabAbstract* TabAt(int index) const;
    static void SetShown(AwardsTabAbstract& tab, bool shown);

    Engine::UI::RectTransform* _island = nullptr;
    Engine::Anim::Tween _islandAnimation;
    bool _scrollerSubscribed = false;
    std::vector<Core::Subscription> _scrollerEvents;
    Engine::RoutineHandle _rotation;
};

}  // namespace Quillfern::Awards
