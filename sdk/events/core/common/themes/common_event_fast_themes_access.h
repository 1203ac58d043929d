#pragma once
// Theme lookups bound to one event (and optionally one part) with fixed
// fallback flags, handed to widgets as IFastThemesAccess. A bound part uses
// the part form of each lookup (the second flag is then useLocalRootFallback),
// otherwise the whole-event form (the second flag is usePartsFallback).
//
// (IFastThemesAccess is in i_fast_themes_access.h.)
//
// CommonEventFastThemesAccessRoot asks the framework's SubControllerThemes
// (which outlives every event); CommonEventFastThemesAccessSub asks the event
// type's CommonEventThemesController and keeps it alive.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/events/core/common/themes/common_event_themes_controller.h"
#include "sdk/events/core/common/themes/i_fast_themes_access.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Events::Core {

// The binding both accessors share: the event, the optional part and the flags.
class CommonEventFastThemesAccessBase : public IFastThemesAccess {
protected:
    CommonEventFastThemesAccessBase(std::uint32_t eventId, std::optional<std::uint32_t> part, bool useGlobalFallback,
                                    bool secondFallback)
        : _eventId(eventId), _part(part), _useGlobalFallback(useGlobalFallback), _secondFallback(secondFallback) {}

    std::uint32_t _eventId;
    std::optional<std::uint32_t> _part;
    bool _useGlobalFallback;
    bool _secondFallback;
};

class CommonEventFastThemesAccessRoot final : public CommonEventFastThemesAccessBase {
public:
    CommonEventFastThemesAccessRoot(SubControllerThemes& themes, std::uint32_t eventTypeId, std::uint32_t eventId,
                                    std::optional<std::uint32_t> part, bool useGlobalFallback, bool secondFallback)
        : CommonEventFastThemesAccessBase(eventId, part, useGlobalFallback, secondFallback),
          _themes(themes),
          _eventTypeId(eventTypeId) {}

    bool GetColor(const std::string& key, Themes::Color& color) override;
    bool GetSprite(const std::string& key, Themes::SpritePtr& sprite) override;
    bool GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite, float& pixelsPerUnit) override;
    bool GetState(const std::string& key, bool& state) override;

private:
    SubControllerThemes& _themes;
    std::uint32_t _eventTypeId;
};

class CommonEventFastThemesAccessSub final : public CommonEventFastThemesAccessBase {
public:
    // A null controller answers every lookup with the defaults.
    CommonEventFastThemesAccessSub(std::shared_ptr<CommonEventThemesController> controller, std::uint32_t eventId,
                                   std::optional<std::uint32_t> part, bool useGlobalFallback, bool secondFallback)
        : CommonEventFastThemesAccessBase(eventId, part, useGlobalFallback, secondFallback),
          _controller(std::move(controller)) {}

    bool GetColor(const std::string& key, Themes::Color& color) override;
    bool GetSprite(const std::string& key, Themes::SpritePtr& sprite) override;
    bool GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite, float& pixelsPerUnit) override;
    bool GetState(const std::string& key, bool& state) override;

private:
    std::shared_ptr<CommonEventThemesController> _controller;
};

}  // namespace Quillfern::Events::Core
