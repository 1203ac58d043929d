#pragma once
// LeaderboardsLayoutConfigurator: places the leaderboards screen's tab
// control, the area of its pages and its play button for the device class
// and orientation. With tabs the control is made on demand from its template
// under its parent and the pages start below it; without tabs the pages get
// a device-dependent top inset. With a play button the pages end above it and
// the button takes the device's width. The avatars variant derives it and
// reuses the steps.
//
// Parts (by name, below its object, each optional): "Pages" (the pages
// area), "PlayButton" (the play button) and "SegmentedControlsParent" (where
// the tab control is made).

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class RectTransform;
}
namespace Quillfern::UI {
class SegmentedControlsV2;
}

namespace Quillfern::Tournaments {

// Layout units of the screen's canvas.
struct LeaderboardsLayoutConfiguratorConfig {
    float controlsTopOffset = 12;
    float leaderboardsControlsOffset = 16;
    float leaderboardsControlsOffsetTab = 12;
    float leaderboardsTopOffset = 4;
    float leaderboardsTopOffsetTab = 24;
    float leaderboardsTopOffsetTabLandscape = 16;
    float buttonWidth = 295;
    float buttonWidthTab = 343;
    float spaceHeight = 16;
};

class LeaderboardsLayoutConfigurator : public Engine::Behaviour {
public:
    LeaderboardsLayoutConfigurator() = default;
    LeaderboardsLayoutConfigurator(const LeaderboardsLayoutConfigurator& other)
        : Behaviour(other), _layout(other._layout), _segmentedControlsV2Template(other._segmentedControlsV2Template) {}
    LeaderboardsLayoutConfigurator& operator=(const LeaderboardsLayoutConfigurator&) = delete;

    // Lays the screen out; the avatars flag is not used here.
    virtual void ConfigureView(bool hasSegmentedControls, bool avatarsEnabled);

    // The tab control made from the template, or null.
    [[nodiscard]] const std::shared_ptr<UI::SegmentedControlsV2>& SegmentedControls() const {
        return _segmentedControls;
    }

    // The tab control's template: builds one under the parent given and
    // gives it (the control keeps run-time parts, so it is built, not
    // copied). Without one no tab control is made.
    using SegmentedControlsTemplate = std::function<std::shared_ptr<UI::SegmentedControlsV2>(Engine::Transform&)>;

    LeaderboardsLayoutConfiguratorConfig _layout;
    SegmentedControlsTemplate _segmentedControlsV2Template;

protected:
    void Bind();
    // Makes the tab control once, when there is a template.
    void EnsureSegmentedControls();
    void ConfigureWithSegmented();
    void ConfigureWithoutSegmented();
    void ConfigureButton();
    [[nodiscard]] float GetLeaderboardTopOffset(bool withTabs) const;

    Engine::UI::RectTransform* _segmentedControlsParent = nullptr;
    Engine::UI::RectTransform* _leaderboards = nullptr;
    Engine::UI::RectTransform* _button = nullptr;
    std::shared_ptr<UI::SegmentedControlsV2> _segmentedControls;

private:
    bool _bound = false;
};

}  // namespace Quillfern::Tournaments
