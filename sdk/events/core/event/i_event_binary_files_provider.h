#pragma once
// The part of an event type's file access that the type's base uses: binding
// it to the type's module directory.
// The packages module's CommonEventBinaryFilesProvider implements it.

#include <string>

namespace Quillfern::Events::Core {

class IEventBinaryFilesProvider {
public:
    virtual ~IEventBinaryFilesProvider() = default;
    // Roots every later file operation at the module directory.
    virtual void Initialize(const std::string& moduleDirectory) = 0;
};

}  // namespace Quillfern::Events::Core
