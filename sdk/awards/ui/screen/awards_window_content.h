#pragma once
// The trophy room's window content, shown by the awards screen (and by any
// host that drives a window content): the tabs viewer, a segmented control
// with unwatched-count badges when there are two tabs, the separator under
// it and the awards toast. The current tab survives hiding; a tab click or
// a swipe marks the new tab's awards watched and raises TabChanged.
//
// AwardsWindowContent fills its host and adds the close buttons (the parts
// named "BackButton" and "DoneButton") and the phone's safe area.

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "sdk/awards/formats/records/award_data_types.h"
#include "sdk/awards/ui/screen/awards_screen_data.h"
#include "sdk/awards/ui/toast/awards_toast_controller.h"
#include "sdk/awards/ui/viewer/awards_tabs_viewer.h"
#include "sdk/core/event.h"
#include "sdk/ui/elements/segmented_controls_v2.h"
#include "sdk/ui/me/me_window_settings.h"

namespace Engine::UI {
class Button;
}
namespace Quillfern::UI {
class SafeAreaContent;
}

namespace Quillfern::Awards {

class AwardsWindowContentBase : public Quillfern::UI::AbstractWindowContent {
public:
    // Part names in the template.
    static constexpr const char* SegmentedHolderName = "SegmentedHolder";
    static constexpr const char* SegmentedName = "Segmented";
    static constexpr const char* SeparatorName = "Separator";
    static constexpr const char* ViewerName = "AwardsTabsViewer";
    static constexpr const char* ToastName = "Toast";

    AwardsWindowContentBase() = default;
    AwardsWindowContentBase(const AwardsWindowContentBase& other)
        : AbstractWindowContent(other),
          ViewerOffsetWithoutSegmented(other.ViewerOffsetWithoutSegmented),
          ViewerOffsetWithSegmented(other.ViewerOffsetWithSegmented) {}

    Engine::Vector2 ViewerOffsetWithoutSegmented{0, 0};
    Engine::Vector2 ViewerOffsetWithSegmented{0, -44};
    Core::Event<> TabChanged;

    // Takes an AwardsWindowContentData; anything else is ignored.
    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;
    void OnOrientationChanged() override;
    void BeforeHideWithTransition();
    void SetTabWatched();

    [[nodiscard]] int CurrentIndex() const { return _currentIndex; }
    [[nodiscard]] bool WithSegmented() const { return _withSegmented; }
    [[nodiscard]] const std::vector<DataTypes::AwardsTabType>& Tabs() const { return _tabs; }
    [[nodiscard]] AwardsTabsViewerBase* Viewer() const { return _viewer; }
    [[nodiscard]] Quillfern::UI::SegmentedControlsV2* Segmented() const { return _segmented; }
    [[nodiscard]] AwardsToastController* AwardsToast() const { return _awardsToast.get(); }
    [[nodiscard]] Quillfern::UI::ToastController* Toast() const { return _toast; }

protected:
    void Awake() override;
    virtual void ConfigureSegmentedAndHeights(const std::map<DataTypes::AwardsTabType, int>& tabsWithCount);
    virtual void ConfigureSeparator();
    virtual void ConfigureSafeArea() {}
    [[nodiscard]] Engine::Vector2 ViewerOffset() const {
        return _withSegmented ? ViewerOffsetWithSegmented : ViewerOffsetWithoutSegmented;
    }
    [[nodiscard]] static DataTypes::AwardType AwardTypeOf(DataTypes::AwardsTabType tab);
    [[nodiscard]] DataTypes::AwardType AwardTypeAt(int index) const;

    Quillfern::UI::ToastController* _toast = nullptr;
    Quillfern::UI::SegmentedControlsV2* _segmented = nullptr;
    Engine::GameObject* _segmentedHolder = nullptr;
    Engine::UI::RectTransform* _separator = nullptr;
    AwardsTabsViewerBase* _viewer = nullptr;
    Engine::UI::RectTransform* _viewerRect = nullptr;
    AwardsManager* _awardsManager = nullptr;
    AwardsWindowContentData _data;
    std::unique_ptr<AwardsToastController> _awardsToast;
    int _currentIndex = 0;
    bool _withSegmented = false;
    std::vector<DataTypes::AwardsTabType> _tabs;

private:
    void OnTabClick(int newIndex);
    void OnSwiped(int newIndex);
    void OnActivated(int index);
    void OnUnwatchedCountChanged();
    void RequestClick() const;

    Core::Subscription _unwatched, _swiped, _activated;
};

class AwardsWindowContent : public AwardsWindowContentBase {
public:
    AwardsWindowContent() = default;
    AwardsWindowContent(const AwardsWindowContent& other) = default;

    void OnSubscribe() override;
    void OnUnsubscribe() override;

    [[nodiscard]] const std::vector<Engine::UI::Button*>& CloseButtons() const { return _closeButtons; }

protected:
    void Awake() override;
    void ConfigureSafeArea() override;

private:
    std::vector<Engine::UI::Button*> _closeButtons;
    Quillfern::UI::SafeAreaContent* _safeArea = nullptr;
};

// The inset variant of tablets: its panel ("InnerContent" over
// "InnerContentBackground") is narrowed by a side offset of the orientation,
// and the separator shows only with two tabs. It works with the inset viewer.
class AwardsWindowContentInnerTablet : public AwardsWindowContentBase {
public:
    AwardsWindowContentInnerTablet() = default;
    AwardsWindowContentInnerTablet(const AwardsWindowContentInnerTablet& other)
        : AwardsWindowContentBase(other),
          SideOffsetPortrait(other.SideOffsetPortrait),
          SideOffsetLandscape(other.SideOffsetLandscape) {}

    float SideOffsetPortrait = 32;
    float SideOffsetLandscape = 112;

    void ShowLogic() override;
    void OnOrientationChanged() override;

protected:
    void Awake() override;
    void ConfigureSeparator() override;

private:
    void SetOffsets();

    Engine::UI::RectTransform* _innerContent = nullptr;
    Engine::UI::RectTransform* _innerBackground = nullptr;
};

}  // namespace Quillfern::Awards
