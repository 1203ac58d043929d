#pragma once
// SegmentedControls: the kit's older tab switch. Its segments carry a
// numeric counter instead of a text badge; every Init rebuilds the segments
// and separators from their templates; a horizontal layout group places the
// segments, and a plate slides under the selected one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/color.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {

struct SegmentedControlsSetup {
    // Title and counter value, in segment order.
    std::vector<std::pair<std::string, std::int32_t>> Segments;
    std::function<void(std::int32_t)> OnClick;
};

struct SegmentedControlsItemSetup {
    std::function<void()> OnClick;
    std::string Text;
    std::int32_t CounterValue = 0;
    Engine::Anim::Ease SelectionEase = Engine::Anim::Ease::InOutQuart;
    float SelectionDuration = 0.3f;
};

class SegmentedControlsItem : public Engine::Behaviour {
public:
    Engine::UI::Text* _selectedText = nullptr;
    Engine::UI::Text* _deselectedText = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _counterText = nullptr;
    Engine::GameObject* _counterObject = nullptr;

    void Init(SegmentedControlsItemSetup setup);
    // Points the parts at this copy's own objects: the fields copied from
    // `original` name the original's parts.
    void RebindParts(const SegmentedControlsItem& original);
    void SetText(const std::string& text);
    // Zero hides the counter; the animated flag changes nothing.
    void SetCounter(std::int32_t count, bool animated);
    // An animated switch completes a running one first; an instant switch
    // leaves a running one alone.
    void SetSelection(bool selected, bool animated);
    [[nodiscard]] static std::string GetValue(std::int32_t count);
    [[nodiscard]] bool IsSelected() const { return _selectionIsOn; }
    [[nodiscard]] std::int32_t Counter() const { return _counterValue; }

private:
    SegmentedControlsItemSetup _settings;
    std::int32_t _counterValue = -1;
    bool _selectionIsOn = false;
    float _selectionAlpha = 1, _deselectionAlpha = 1;
    Engine::Anim::Tween _sequence;
};

class SegmentedControls : public Engine::Behaviour {
public:
    Engine::GameObject* _root = nullptr;
    SegmentedControlsItem* _itemTemplate = nullptr;
    Engine::UI::Image* _separatorTemplate = nullptr;  // its colour is the separators' normal colour
    Engine::UI::RectTransform* _parentItems = nullptr;
    Engine::UI::RectTransform* _parentSeparators = nullptr;
    Engine::UI::RectTransform* _selectionRT = nullptr;
    Engine::UI::HorizontalLayoutGroup* _layoutGroup = nullptr;
    float _changeSelectionDuration = 0.3f;
    Engine::Anim::Ease _selectionEase = Engine::Anim::Ease::InOutQuart;

    // Destroys every previous segment and separator, clears the selection
    // and builds them again.
    void Init(SegmentedControlsSetup setup);
    void SelectControl(std::int32_t index, bool animated);
    void SetControlsPanelState(bool isOn);
    // Shows or hides a segment and the separator before it (separator 0 for
    // the first). Indexes outside the segments are ignored.
    void SetControlsItemState(std::int32_t index, bool isOn);
    void SetControlsItemCount(std::int32_t index, std::int32_t count, bool animated);

    [[nodiscard]] const std::vector<std::shared_ptr<SegmentedControlsItem>>& Controls() const { return _controls; }
    [[nodiscard]] const std::vector<std::shared_ptr<Engine::UI::Image>>& Separators() const { return _separators; }
    [[nodiscard]] std::int32_t SelectedIndex() const { return _selectedIndex; }

private:
    void UpdateSeparators(std::int32_t oldIndex, std::int32_t newIndex, bool animated);
    void FadeSeparator(std::int32_t index, float alpha, bool animated);
    void MovePlate(bool animated);
    [[nodiscard]] bool IsItem(std::int32_t index) const {
        return index >= 0 && index < static_cast<std::int32_t>(_controls.size());
    }

    SegmentedControlsSetup _settings;
    std::vector<std::shared_ptr<SegmentedControlsItem>> _controls;
    std::vector<std::shared_ptr<Engine::UI::Image>> _separators;
    std::int32_t _selectedIndex = -1;
    Engine::Color _separatorOriginalColor;
    Engine::Anim::Tween _plateTween;
};

}  // namespace Quillfern::UI
