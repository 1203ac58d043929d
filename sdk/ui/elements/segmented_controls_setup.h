#pragma once
// The setup a tab switch is built from, and the colours it draws with.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/color.h"

namespace Quillfern::UI {

struct SegmentedControlsSetupItemV2 {
    std::string Title;
    std::optional<std::string> Badge;  // none: no badge
};

struct SegmentedControlsSetupV2 {
    std::vector<SegmentedControlsSetupItemV2> Segments;
    std::function<void(std::int32_t)> OnClick;
    bool Subscribed = false;
    std::int32_t Selection = 0;

    SegmentedControlsSetupV2() = default;
    SegmentedControlsSetupV2(std::vector<SegmentedControlsSetupItemV2> segments,
                             std::function<void(std::int32_t)> onClick, std::int32_t selection, bool subscribed)
        : Segments(std::move(segments)), OnClick(std::move(onClick)), Subscribed(subscribed), Selection(selection) {}
    // One segment per title, none with a badge.
    SegmentedControlsSetupV2(const std::vector<std::string>& titles, std::function<void(std::int32_t)> onClick,
                             std::int32_t selection, bool subscribed)
        : OnClick(std::move(onClick)), Subscribed(subscribed), Selection(selection) {
        for (const auto& title : titles) Segments.push_back({title, std::nullopt});
    }
};

// Looks a colour up by theme key in the current theme.
using ThemeColorLookup = std::function<Engine::Color(const std::string& key)>;

struct SegmentedControlsColorSetup {
    static constexpr const char* DefaultSeparatorKey = "segmented_controls_separator";
    static constexpr const char* DefaultTextSelectedKey = "CalloutText";
    static constexpr const char* DefaultTextDeselectedKey = "segmented_controls_deselect_text";
    static constexpr const char* DefaultBadgeKey = "segmented_controls_counter_bg";
    static constexpr const char* DefaultBadgeTextKey = "segmented_controls_counter_text";

    bool NeedUpdateColors = true;
    bool UseDefaultKeys = true;
    Engine::Color SeparatorColor, TextSelectedColor, TextDeselectedColor, BadgeColor, BadgeTextColor;
    std::string SeparatorKey, TextSelectedKey, TextDeselectedKey, BadgeKey, BadgeTextKey;

    // Fetches the five colours from the theme unless NeedUpdateColors is off
    // or there is no lookup.
    void Apply(const ThemeColorLookup& lookup) {
        if (!NeedUpdateColors || !lookup) return;
        SeparatorColor = lookup(UseDefaultKeys ? DefaultSeparatorKey : SeparatorKey);
        TextSelectedColor = lookup(UseDefaultKeys ? DefaultTextSelectedKey : TextSelectedKey);
        TextDeselectedColor = lookup(UseDefaultKeys ? DefaultTextDeselectedKey : TextDeselectedKey);
        BadgeColor = lookup(UseDefaultKeys ? DefaultBadgeKey : BadgeKey);
        BadgeTextColor = lookup(UseDefaultKeys ? DefaultBadgeTextKey : BadgeTextKey);
    }
};

}  // namespace Quillfern::UI
