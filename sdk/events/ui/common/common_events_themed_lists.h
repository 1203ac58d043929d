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

// Binds one of the themes kit's lists to an event: nothing applies before
// Initialize, every entry at once on it, and again whenever the kit applies.
template <typename TList>
class CommonEventsThemedList : public TList {
public:
    EventThemeBinding Binding;

    void Initialize(std::uint32_t eventType, std::uint32_t eventId) {
        if (Binding.Bind(eventType, eventId)) TList::OnApply();
    }
    using Themes::ThemedComponent::Initialize;

protected:
    void OnApply() override {
        if (Binding.IsInitialized) TList::OnApply();
    }
    using TList::Apply;
};

class CommonEventsThemedColorList : public CommonEventsThemedList<Themes::ThemedColorList> {
public:
    static constexpr const char* _Tag = "[themed_component][color]";

protected:
    void Apply(Themes::ThemedColorData& element) override;
    using CommonEventsThemedList::Apply;
};

class CommonEventsThemedSpriteList : public CommonEventsThemedList<Themes::ThemedSpriteList> {
public:
    static constexpr const char* _Tag = "[themed_component][sprite]";

protected:
    void Apply(Themes::ThemedSpriteData& element) override;
    using CommonEventsThemedList::Apply;
};

class CommonEventsThemedStateList : public CommonEventsThemedList<Themes::ThemedStateList> {
public:
    static constexpr const char* _Tag = "[themed_component][state]";

protected:
    void Apply(Themes::ThemedStateData& element) override;
    using CommonEventsThemedList::Apply;
};

}  // namespace Quillfern::Events::Core
