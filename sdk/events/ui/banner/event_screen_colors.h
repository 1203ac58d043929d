#pragma once
// The colour sets an event type fills from its theme for the game's screens:
// EventWinScreenData for the event's win screen, EventActionSheetData for
// its level action sheet. An event type's UI provider answers none when the
// event has no custom look or a colour is missing; the public API passes
// them on to the game. Colours are RGBA in four floats.

#include <cstdint>
#include <memory>

#include "engine/ui/color.h"
#include "sdk/ui/widgets/abstract_widget_controller.h"

namespace Quillfern::Events::Core {

class IFastThemesAccess;

struct EventActionSheetData {
    Engine::Color TextDefault{};
    Engine::Color TextDisabled{};
    Engine::Color SheetBackground{};
    Engine::Color BackgroundPressed{};
    Engine::Color Separator{};
};

struct EventWinScreenData {
    Engine::Color GradientTop{};
    Engine::Color GradientCenter{};
    Engine::Color GradientBottom{};
    Engine::Color OverlayTop{};
    Engine::Color OverlayBottom{};
    Engine::Color ButtonFill{};
    Engine::Color Shadow{};
    // The event's theme for the win screen's own lookups; may be none.
    std::shared_ptr<IFastThemesAccess> ThemesAccess;
};

// How an event's win-screen widget plays its entrance: the widget kit's
// animation types (Isolated 0, Shared 1), which EventWinScreenWidgetBase
// reads and writes.
using EventWinScreenWidgetAnimationType = Ui::Widgets::WidgetAnimationType;

}  // namespace Quillfern::Events::Core
