#pragma once
// The device-specific layout set of the in-game booster buttons: each setting
// in a default variant and a small one (the small ones end in 5), and four
// layouts of the middle group. The small variants apply once the high-score
// multipliers tutorial is done, when the bar carries more buttons.

#include <memory>

#include "sdk/ui/device/device_specific_value.h"

namespace Harrowdeck::Core::Tutorial {
class TutorialProvider;
}  // namespace Harrowdeck::Core::Tutorial

namespace Harrowdeck::Core::Data {

class BoosterButtonsSettingsContainer {
public:
    using LayoutElement = Quillfern::UI::DeviceSpecificLayoutElementSettings;
    using RectTransform = Quillfern::UI::DeviceSpecificRectTransform;
    using Float = Quillfern::UI::DeviceSpecificFloat;
    using LayoutGroup = Quillfern::UI::DeviceSpecificLayoutGroupSettings;

    // The asset's values, set where the asset is made.
    LayoutElement _buttonSettings5, _buttonSettingsDefault;
    RectTransform _iconRT5, _iconRTDefault;
    LayoutElement _counterSettings5, _counterSettingsDefault;
    Float _counterPosX5, _counterPosXDefault;
    Float _counterPosY5, _counterPosYDefault;
    RectTransform _adBadgeRectTransform5, _adBadgeRectTransformDefault;
    RectTransform _adIconRectTransform5, _adIconRectTransformDefault;
    RectTransform _disabledCounterRectTransform5, _disabledCounterRectTransformDefault;
    Float _counterFontSize5, _counterFontSizeDefault;
    LayoutElement _heightSettings5, _heightSettingsDefault;
    LayoutGroup _middleSettings2, _middleSettings3, _middleSettings4, _middleSettings5;
    // The tutorial state to read, set by the owner of the session's configs; when
    // null, the default variants apply.
    const Tutorial::TutorialProvider* _tutorialProvider = nullptr;

    // The game's own asset: the booster bar's layouts for phones and tablets.
    [[nodiscard]] static BoosterButtonsSettingsContainer Shipped();

    [[nodiscard]] const Tutorial::TutorialProvider* TutorialProvider() const { return _tutorialProvider; }
    // True once the multipliers tutorial is done; false without a tutorial state.
    [[nodiscard]] bool SmallElement() const;

    // The small variant while `SmallElement`, else the default one.
    [[nodiscard]] const LayoutElement& ButtonSettings() const { return Pick(_buttonSettings5, _buttonSettingsDefault); }
    [[nodiscard]] const RectTransform& IconRectTransform() const { return Pick(_iconRT5, _iconRTDefault); }
    [[nodiscard]] const LayoutElement& CounterSettings() const {
        return Pick(_counterSettings5, _counterSettingsDefault);
    }
    [[nodiscard]] const Float& ActiveCounterPosX() const { return Pick(_counterPosX5, _counterPosXDefault); }
    [[nodiscard]] const Float& ActiveCounterPosY() const { return Pick(_counterPosY5, _counterPosYDefault); }
    [[nodiscard]] const RectTransform& AdBadgeRectTransform() const {
        return Pick(_adBadgeRectTransform5, _adBadgeRectTransformDefault);
    }
    [[nodiscard]] const RectTransform& AdIconRectTransform() const {
        return Pick(_adIconRectTransform5, _adIconRectTransformDefault);
    }
    [[nodiscard]] const RectTransform& DisabledCounterRectTransform() const {
        return Pick(_disabledCounterRectTransform5, _disabledCounterRectTransformDefault);
    }
    [[nodiscard]] const Float& CounterFontSize() const { return Pick(_counterFontSize5, _counterFontSizeDefault); }
    [[nodiscard]] const LayoutElement& BottomHeight() const { return Pick(_heightSettings5, _heightSettingsDefault); }
    // The three-part middle layout once the multipliers tutorial is done, else the two-part one.
    [[nodiscard]] const LayoutGroup& Middle() const { return Pick(_middleSettings3, _middleSettings2); }

    // Plain reads of each field.
    [[nodiscard]] const LayoutElement& ButtonSmall() const { return _buttonSettings5; }
    [[nodiscard]] const LayoutElement& ButtonDefault() const { return _buttonSettingsDefault; }
    [[nodiscard]] const RectTransform& IconRT5() const { return _iconRT5; }
    [[nodiscard]] const RectTransform& IconRTDefault() const { return _iconRTDefault; }
    [[nodiscard]] const LayoutElement& CounterSmall() const { return _counterSettings5; }
    [[nodiscard]] const LayoutElement& CounterDefault() const { return _counterSettingsDefault; }
    [[nodiscard]] const Float& CounterPosX5() const { return _counterPosX5; }
    [[nodiscard]] const Float& CounterPosXDefault() const { return _counterPosXDefault; }
    [[nodiscard]] const Float& CounterPosY5() const { return _counterPosY5; }
    [[nodiscard]] const Float& CounterPosYDefault() const { return _counterPosYDefault; }
    [[nodiscard]] const RectTransform& AdBadgeSmall() const { return _adBadgeRectTransform5; }
    [[nodiscard]] const RectTransform& AdBadgeDefault() const { return _adBadgeRectTransformDefault; }
    [[nodiscard]] const RectTransform& AdIconRT5() const { return _adIconRectTransform5; }
    [[nodiscard]] const RectTransform& AdIconRTDefault() const { return _adIconRectTransformDefault; }
    [[nodiscard]] const RectTransform& DisabledCounterSmall() const { return _disabledCounterRectTransform5; }
    [[nodiscard]] const RectTransform& DisabledCounterDefault() const { return _disabledCounterRectTransformDefault; }
    [[nodiscard]] const Float& CounterFontSize5() const { return _counterFontSize5; }
    [[nodiscard]] const Float& CounterFontSizeDefault() const { return _counterFontSizeDefault; }
    [[nodiscard]] const LayoutElement& BottomHeight5() const { return _heightSettings5; }
    [[nodiscard]] const LayoutElement& BottomHeightDefault() const { return _heightSettingsDefault; }
    [[nodiscard]] const LayoutGroup& Middle2() const { return _middleSettings2; }
    [[nodiscard]] const LayoutGroup& Middle3() const { return _middleSettings3; }
    [[nodiscard]] const LayoutGroup& Middle4() const { return _middleSettings4; }
    [[nodiscard]] const LayoutGroup& Middle5() const { return _middleSettings5; }

private:
    template <typename T>
    [[nodiscard]] const T& Pick(const T& small, const T& normal) const {
        return SmallElement() ? small : normal;
    }
};

}  // namespace Harrowdeck::Core::Data
