#pragma once
// How the public API asks the registered event types: in registration order,
// only enabled ones, optionally skipping the temporarily disabled ones and
// those without a feature; and how it finds one type by id.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"

namespace Quillfern::Events::Core::Internal {

enum class TemporarilyDisabled { Ask, Skip };

// The framework is on and at least one type is registered.
[[nodiscard]] inline bool CanAsk(const ISubControllerEventsProcessor& processor) {
    return EventsController::IsEnabled() && !processor.AreSubsEmpty();
}

// Calls ask(type) for every registered, enabled type in order (skipping the
// temporarily disabled ones when told). An ask that answers bool stops the
// walk with true at the first true answer. Does not check CanAsk.
template <typename Ask>
bool AskTypes(const ISubControllerEventsProcessor& processor, TemporarilyDisabled temporarily, Ask&& ask) {
    // A copy of the list: a type may be asked to do things that reach back.
    const EventTypeControllerList types = processor.Subs();
    for (const auto& type : types) {
        if (type == nullptr || !type->IsEnabled()) {
            continue;
        }
        if (temporarily == TemporarilyDisabled::Skip && processor.IsTemporarilyDisabled(type->EventTypeId())) {
            continue;
        }
        if constexpr (std::is_same_v<std::invoke_result_t<Ask&, IEventTypeController&>, bool>) {
            if (ask(*type)) {
                return true;
            }
        } else {
            ask(*type);
        }
    }
    return false;
}

// As AskTypes, over the types that have the feature M; ask(feature, type).
template <typename M, typename Ask>
bool AskFeature(const ISubControllerEventsProcessor& processor, TemporarilyDisabled temporarily, Ask&& ask) {
    return AskTypes(processor, temporarily, [&ask](IEventTypeController& type) {
        const auto feature = type.GetFeature<M>();
        if constexpr (std::is_same_v<std::invoke_result_t<Ask&, M&, IEventTypeController&>, bool>) {
            return feature != nullptr && ask(*feature, type);
        } else {
            if (feature != nullptr) {
                ask(*feature, type);
            }
        }
    });
}

// The registered, enabled type with this id while the framework is on; null
// otherwise.
[[nodiscard]] inline IEventTypeController* Lookup(const ISubControllerEventsProcessor& processor,
                                                  std::uint32_t eventTypeId) {
    if (!EventsController::IsEnabled()) {
        return nullptr;
    }
    IEventTypeController* type = processor.GetSub(eventTypeId);
    return type != nullptr && type->IsEnabled() ? type : nullptr;
}

// Appends a present, non-empty answer.
template <typename T>
void Append(std::vector<T>& to, std::optional<std::vector<T>> answer) {
    if (answer.has_value()) {
        to.insert(to.end(), std::make_move_iterator(answer->begin()), std::make_move_iterator(answer->end()));
    }
}

}  // namespace Quillfern::Events::Core::Internal
