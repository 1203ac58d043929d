#pragma once
// SegmentedControlsV2: the kit's tab switch. Equal-width segments with a
// title and an optional badge, a plate that slides under the selected one and
// separators between segments except next to the selected one. Clicks are
// reported to the owner (while subscribed), who then calls SelectControl:
// the control never changes its selection by itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "sdk/ui/elements/segmented_controls_setup.h"
#include "sdk/ui/elements/segmented_controls_v2_parts.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::UI {

class SegmentedControlsV2 : public Engine::Behaviour {
public:
    Engine::GameObject* _root = nullptr;
    Engine::UI::RectTransform* _separatorParent = nullptr;
    Engine::UI::RectTransform* _itemParent = nullptr;
    Engine::UI::RectTransform* _selection = nullptr;
    float _changeSelectionDurationIn = 0.1f;
    float _changeSelectionDuration = 0.3f;
    SegmentedControlsColorSetup _colorSetup;
    // The theme the colours come from (none keeps the colour setup's colours).
    ThemeColorLookup _theme;
    // The kit's switch for the press-shrink of segment titles.
    bool _enableScaleAnimation = false;

    void Init(SegmentedControlsSetupV2 setup);
    // An index outside the segments moves nothing but is remembered.
    void SelectControl(std::int32_t index, bool animated);
    // None hides the badge; an index outside the segments is ignored.
    void SetControlBadge(std::int32_t index, const std::optional<std::string>& value, bool animated);
    void SetPanelState(bool isOn);
    void Subscribe() { _settings.Subscribed = true; }
    void Unsubscribe() { _settings.Subscribed = false; }
    void OnRotate();
    void OnClick(std::int32_t index);

    [[nodiscard]] std::int32_t SelectedIndex() const { return _selectedIndex; }
    [[nodiscard]] const SegmentedControlsV2Items* Items() const { return _itemsController.get(); }
    [[nodiscard]] const SegmentedControlsV2Separators* Separators() const { return _separatorsController.get(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<SegmentedControlsV2Separators> _separatorsController;
    std::unique_ptr<SegmentedControlsV2Items> _itemsController;
    std::unique_ptr<SegmentedControlsV2Selection> _selectionController;
    SegmentedControlsSetupV2 _settings;
    std::int32_t _selectedIndex = -1;
    bool _isLandscape = false;
};

}  // namespace Quillfern::UI
