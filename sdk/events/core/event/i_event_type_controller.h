#pragma once
// IEventTypeController: what the framework calls on every registered event
// type. Type ids are unique among the registered types.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "sdk/events/core/event/event_initialization_data.h"
#include "sdk/events/core/event/i_event_type_features.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/native/app/quill_app_types.h"

namespace Quillfern::Events::Core {

class IEventTypeController {
public:
    virtual ~IEventTypeController() = default;

    // The type's name in analytics (`lo_type`).
    [[nodiscard]] virtual std::string EventTypeName() const = 0;
    // The key of the type's events in the master configuration.
    [[nodiscard]] virtual std::uint32_t EventTypeId() const = 0;
    // The type's module version.
    [[nodiscard]] virtual std::string Version() const = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;

    // Available from construction on, before Initialize.
    virtual IEventTypeProviderBanner& ProviderBanner() = 0;
    virtual IEventTypeProviderUi& ProviderUi() = 0;
    virtual IEventTypeProviderLevels& ProviderLevels() = 0;
    virtual IEventTypeProviderEventsStates& ProviderEventsStates() = 0;

    // Called once by the events controller; `needClearConfig` true makes the
    // framework forget its cached master configuration.
    virtual void Initialize(const EventInitializationData& initializationData, bool& needClearConfig) = 0;

    // The feature object registered for the feature interface M, or null.
    // Throws std::bad_cast when the object stored under M is not an M.
    template <typename M>
    [[nodiscard]] std::shared_ptr<M> GetFeature() const {
        static_assert(std::is_base_of_v<IEventTypeFeature, M>);
        auto stored = FindFeature(typeid(M));
        if (stored == nullptr) {
            return nullptr;
        }
        auto feature = std::dynamic_pointer_cast<M>(stored);
        if (feature == nullptr) {
            throw std::bad_cast();
        }
        return feature;
    }

    // The type's events of a master configuration; nullopt when the
    // configuration holds none of this type.
    virtual void SetEvents(const std::optional<std::vector<MasterConfigEvent>>& events) = 0;
    // Ids of the events the type keeps stored.
    [[nodiscard]] virtual std::vector<std::uint32_t> GetCachedEvents() const = 0;
    virtual void OnSessionStateChanged(Native::QuillSessionState /*state*/) {}

protected:
    // The object stored for a feature interface; types without a feature map
    // have none.
    [[nodiscard]] virtual std::shared_ptr<IEventTypeFeature> FindFeature(std::type_index /*feature*/) const {
        return nullptr;
    }
};

}  // namespace Quillfern::Events::Core
