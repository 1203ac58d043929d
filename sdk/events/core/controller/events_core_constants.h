#pragma once
// The live-event framework's module constants, shared by all its parts.

namespace Quillfern::Events::Core {

struct EventsCoreConstants {
    // Analytics `module`, prefix of the log tags.
    static constexpr const char* ModuleName = "events.core";
    // Analytics `module_ver` of the framework's events, header of its requests.
    static constexpr const char* ModuleVersion = "1.12.0";
    // The remote switch: only EnabledValue enables the framework; an absent
    // key counts as EnabledDefault.
    static constexpr const char* EnabledConfigKey = "events_core_enabled";
    static constexpr int EnabledDefault = 1;
    static constexpr int EnabledValue = 1;
    // The framework's folder under the downloadable content root.
    static constexpr const char* ModuleDirectory = "com.quillfern.events.core";
};

}  // namespace Quillfern::Events::Core
