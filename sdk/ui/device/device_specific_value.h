#pragma once
// Device-specific values: three values of one type (phone, tablet portrait,
// tablet landscape), the one that fits the device and the live orientation
// answered at each read. Bundles of layout values can write themselves onto
// their layout component; the device-specific components do that when they
// wake and again at each orientation change of their windows manager.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/ui/layout_group.h"
#include "sdk/core/event.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/windows/find_windows_manager.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

template <typename T>
class DeviceSpecificValue {
public:
    T _phoneValue{}, _tabletPortraitValue{}, _tabletLandscapeValue{};

    DeviceSpecificValue() = default;
    DeviceSpecificValue(T phone, T tabletPortrait, T tabletLandscape)
        : _phoneValue(phone), _tabletPortraitValue(tabletPortrait), _tabletLandscapeValue(tabletLandscape) {}
    virtual ~DeviceSpecificValue() = default;

    [[nodiscard]] const T& Value() const {
        if (!Core::ScreenUtils::IsTablet()) return _phoneValue;
        return Core::ScreenUtils::IsLandscape() ? _tabletLandscapeValue : _tabletPortraitValue;
    }
};

using DeviceSpecificFloat = DeviceSpecificValue<float>;
using DeviceSpecificInt = DeviceSpecificValue<std::int32_t>;
using DeviceSpecificVector2 = DeviceSpecificValue<Engine::Vector2>;

struct LayoutElementSettings {
    float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
    float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
    std::int32_t layoutPriority = 0;
};

struct LayoutGroupSettings {
    float spacing = 0;
    Engine::UI::RectOffset padding;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
};

struct GridSettings {
    Engine::UI::RectOffset padding;
    Engine::Vector2 cellSize{100, 100};
    Engine::Vector2 spacing{};
    Engine::UI::GridLayoutGroup::Corner startCorner = Engine::UI::GridLayoutGroup::Corner::UpperLeft;
    Engine::UI::GridLayoutGroup::StartAxis startAxis = Engine::UI::GridLayoutGroup::StartAxis::Horizontal;
    Engine::UI::TextAnchor childAlignment = Engine::UI::TextAnchor::UpperLeft;
    Engine::UI::GridLayoutGroup::Constraint constraint = Engine::UI::GridLayoutGroup::Constraint::Flexible;
    std::int32_t constraintCount = 2;
};

struct RectTransformSettings {
    Engine::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Engine::Vector2 sizeDelta{}, anchoredPosition{};
};

class DeviceSpecificLayoutElementSettings : public DeviceSpecificValue<LayoutElementSettings> {
public:
    using DeviceSpecificValue::DeviceSpecificValue;
    void Apply(Engine::UI::LayoutElement& element) const;
};
class DeviceSpecificLayoutGroupSettings : public DeviceSpecificValue<LayoutGroupSettings> {
public:
    using DeviceSpecificValue::DeviceSpecificValue;
    void Apply(Engine::UI::HorizontalOrVerticalLayoutGroup& group) const;
};
class DeviceSpecificGridLayoutSettings : public DeviceSpecificValue<GridSettings> {
public:
    using DeviceSpecificValue::DeviceSpecificValue;
    void Apply(Engine::UI::GridLayoutGroup& group) const;
};
class DeviceSpecificRectTransform : public DeviceSpecificValue<RectTransformSettings> {
public:
    using DeviceSpecificValue::DeviceSpecificValue;
    void Apply(Engine::UI::RectTransform& rect) const;
};

// Follows its windows manager's orientation changes from when it wakes to
// when it is destroyed. Without a manager it applies once.
class DeviceSpecificComponent : public Engine::Behaviour {
public:
    IWindowsManager* _manager = nullptr;

protected:
    virtual void OnAwake() {}
    // The manager this element's window belongs to, unless one was set.
    virtual void SetupWindowManager();
    virtual void OnOrientationChanged(QuillScreenOrientation /*orientation*/) {}

    void Awake() override;
    void OnDestroy() override;

private:
    OrientationSubscription _orientation;
};

// Applies `Value` to the layout component `TTarget` of its own object.
template <typename TAsset, typename TTarget>
class DeviceSpecificApplier : public DeviceSpecificComponent {
public:
    std::shared_ptr<TAsset> Value;

protected:
    void OnAwake() override {
        _target = FindTarget();
        Value->Apply(*_target);
    }
    void OnOrientationChanged(QuillScreenOrientation /*orientation*/) override { Value->Apply(*_target); }
    virtual TTarget* FindTarget() { return GetComponent<TTarget>().get(); }

    TTarget* _target = nullptr;
};

class DeviceSpecificLayoutElementComponent
    : public DeviceSpecificApplier<DeviceSpecificLayoutElementSettings, Engine::UI::LayoutElement> {};
class DeviceSpecificLayoutGroupComponent
    : public DeviceSpecificApplier<DeviceSpecificLayoutGroupSettings, Engine::UI::HorizontalOrVerticalLayoutGroup> {};
class DeviceSpecificRectTransformComponent
    : public DeviceSpecificApplier<DeviceSpecificRectTransform, Engine::UI::RectTransform> {
protected:
    Engine::UI::RectTransform* FindTarget() override;
};

}  // namespace Quillfern::UI
