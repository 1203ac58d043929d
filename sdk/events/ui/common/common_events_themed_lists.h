#pragma once
// The themed lists of event screens: colour graphics, swap sprites and switch
// objects by the keys of one event's theme. A list does nothing until it is
// bound to an event with Initialize (only the first call counts); then it
// applies every entry at once, and again on every change of the app's theme
// (through the themes kit's component). Each lookup asks the framework's
// themes for the event's value with the global and the parts fallbacks on.
// Entries without their target, or whose key the theme lacks, are skipped.

#include <cstdint>
#include <string>

#include "sdk/services/themes/themed_component.h"

namespace Quillfern::Events::Core {

class IEventThemesSource;

// The binding the three lists share.
struct EventThemeBinding {
    bool IsInitialized = false;
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    // Taken from the framework root when bound, unless already set.
    IEventThemesSource* Themes = nullptr;

    // True on the first call, which stores the event.
    bool Bind(std::uint32_t eventType, std::uint32_t eventId);
};

class CommonEventsThemedColorList : public Themes::ThemedColorList {
public:
    static constexpr const char* _Tag = "[themed_component][color]";
    EventThemeBinding Binding;

    void Initialize(std::uint32_t eventType, std::uint32_t eventId);
    using Themes::ThemedComponent::Initialize;

protected:
    void OnApply() override;
    void Apply(Themes::ThemedColorData& element) override;
    using Themes::ThemedColorList::Apply;
};

class CommonEventsThemedSpriteList : public Themes::ThemedSpriteList {
public:
    static constexpr const char* _Tag = "[themed_component][sprite]";
    EventThemeBinding Binding;

    void Initialize(std::uint32_t eventType, std::uint32_t eventId);
    using Themes::ThemedComponent::Initialize;

protected:
    void OnApply() override;
    void Apply(Themes::ThemedSpriteData& element) override;
    using Themes::ThemedSpriteList::Apply;
};

class CommonEventsThemedStateList : public Themes::ThemedStateList {
public:
    static constexpr const char* _Tag = "[themed_component][state]";
    EventThemeBinding Binding;

    void Initialize(std::uint32_t eventType, std::uint32_t eventId);
    using Themes::ThemedComponent::Initialize;

protected:
    void OnApply() override;
    void Apply(Themes::ThemedStateData& element) override;
    using Themes::ThemedStateList::Apply;
};

}  // namespace Quillfern::Events::Core
