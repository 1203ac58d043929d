/*
 * Splits the work of the switch between three controllers, for the separators, the segments and
 * the plate. Init creates them on its first call and reuses them on later ones, passing on the new
 * settings. SelectControl and OnRotate then forward to them, while clicks travel the other way,
 * from a segment through OnClick to the owner's callback.
 */
#include "sdk/ui/elements/segmented_controls_v2.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::UI {

void SegmentedControlsV2::Init(SegmentedControlsSetupV2 setup) {
    _settings = std::move(setup);
    bool rebuild = false;
    // The orientation can change between two calls of Init. The flag is flipped to match, and
    // rebuild forces a new layout even when the number of segments is the same.
    if (Core::ScreenUtils::IsTablet() && Core::ScreenUtils::IsLandscape() != _isLandscape) {
        _isLandscape = !_isLandscape;
        rebuild = true;
    }
    // Must come before the Build calls, which hand these colours to the parts.
    _colorSetup.Apply(_theme);
    const auto count = static_cast<std::int32_t>(_settings.Segments.size());

    if (!_separatorsController)
        _separatorsController =
            std::make_unique<SegmentedControlsV2Separators>(*_separatorParent, _changeSelectionDuration);
    _separatorsController->Build(count, _settings.Selection, _colorSetup.SeparatorColor, rebuild);

    if (!_itemsController)
        _itemsController = std::make_unique<SegmentedControlsV2Items>(*_itemParent, _changeSelectionDuration,
                                                                      _changeSelectionDurationIn);
    _itemsController->Build(
        _settings.Segments, _settings.Selection, [this](std::int32_t i) { OnClick(i); }, _colorSetup, rebuild,
        _enableScaleAnimation);

    if (!_selectionController)
        _selectionController = std::make_unique<SegmentedControlsV2Selection>(*_selection, _changeSelectionDuration);
    // The order is fixed: Layout derives the plate's width from the count, and Move multiplies
    // that width by the selected index.
    _selectionController->Set(_settings.Selection, count);
    _selectionController->Layout();
    _selectionController->Move(false);
}

void SegmentedControlsV2::SelectControl(std::int32_t index, bool animated) {
    if (index == _selectedIndex) return;
    // Stored before the range check. With three segments and 1 selected, SelectControl(5) records
    // 5 and moves nothing; a following SelectControl(1) passes the first test but finds the
    // controllers already at 1.
    _selectedIndex = index;
    const auto count = static_cast<std::int32_t>(_settings.Segments.size());
    if (index < 0 || index >= count || !_itemsController) return;
    if (_separatorsController->IsActive() && _separatorsController->Current() != index)
        _separatorsController->Select(index, animated);
    if (_itemsController->Current() != index) _itemsController->Select(index, animated);
    if (_selectionController->Current() != index) _selectionController->Select(index, animated);
}

void SegmentedControlsV2::SetControlBadge(std::int32_t index, const std::optional<std::string>& value, bool animated) {
    if (_itemsController) _itemsController->SetBadge(index, value, animated);
}

void SegmentedControlsV2::SetPanelState(bool isOn) {
    if (_root) _root->SetActive(isOn);
}

void SegmentedControlsV2::OnRotate() {
    // Records the orientation handled here, so the next Init does not lay out again for the same
    // change.
    if (Core::ScreenUtils::IsTablet()) _isLandscape = Core::ScreenUtils::IsLandscape();
    if (_separatorsController && _separatorsController->IsActive()) _separatorsController->Layout();
    if (_itemsController) _itemsController->Layout();
    if (_selectionController) {
        _selectionController->Layout();
        // Placed at once, because the plate's x depends on the width that Layout has just changed.
        _selectionController->Move(false);
    }
}

void SegmentedControlsV2::OnClick(std::int32_t index) {
    // Unsubscribing silences the callback without discarding it, so Subscribe can turn it on
    // again.
    if (_settings.Subscribed && _settings.OnClick) _settings.OnClick(index);
}

void SegmentedControlsV2::OnDestroy() {
    if (_separatorsController) _separatorsController->KillAll();
    _selectionController.reset();
}

}  // namespace Quillfern::UI
