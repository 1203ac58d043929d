#pragma once
// EventTypeControllerBase: the base every event type derives from. It keeps
// the framework's initialization data, binds the type's files provider to its
// module directory and holds the type's features. A type whose
// CheckIsEnabled answers false stays disabled: no files, no OnInitialize, no
// features.

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "sdk/events/core/event/i_event_binary_files_provider.h"
#include "sdk/events/core/event/i_event_type_controller.h"

namespace Quillfern::Events::Core {

class EventTypeControllerBase : public IEventTypeController {
public:
    [[nodiscard]] bool IsEnabled() const final { return _isEnabled; }

    // Keeps the data; when CheckIsEnabled agrees, binds the files provider to
    // ModuleDirectory and calls OnInitialize, else answers no need to clear.
    void Initialize(const EventInitializationData& initializationData, bool& needClearConfig) final;

    // Stores the feature under M, replacing an earlier one.
    template <typename M>
    void AddFeature(std::shared_ptr<M> feature) {
        static_assert(std::is_base_of_v<IEventTypeFeature, M>);
        _features[typeid(M)] = std::move(feature);
    }

    [[nodiscard]] const EventInitializationData& CoreInitializationData() const { return _coreInitializationData; }
    [[nodiscard]] IEventBinaryFilesProvider& BinaryFilesProvider() const { return *_binaryFilesProvider; }

protected:
    // `binaryFilesProvider` is the type's file access; it is bound to the
    // module directory only when the type is enabled.
    explicit EventTypeControllerBase(std::unique_ptr<IEventBinaryFilesProvider> binaryFilesProvider);

    // The type's folder name under the file roots.
    [[nodiscard]] virtual std::string ModuleDirectory() const = 0;
    [[nodiscard]] virtual bool CheckIsEnabled() { return true; }
    virtual void OnInitialize(bool& needClearConfig) { needClearConfig = false; }

    [[nodiscard]] std::shared_ptr<IEventTypeFeature> FindFeature(std::type_index feature) const override;

private:
    EventInitializationData _coreInitializationData;
    std::unique_ptr<IEventBinaryFilesProvider> _binaryFilesProvider;
    std::map<std::type_index, std::shared_ptr<IEventTypeFeature>> _features;
    bool _isEnabled = false;
};

}  // namespace Quillfern::Events::Core
