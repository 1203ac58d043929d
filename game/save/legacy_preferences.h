#pragma once
// The preference store of older app versions: one text per key. The engine
// platform's preference store answers it in the app
// (engine_preferences_adapter.h); tests use an in-memory map or a file.

#include <optional>
#include <string>

namespace Harrowdeck::Core::Data {

class ILegacyPreferences {
public:
    virtual ~ILegacyPreferences() = default;
    [[nodiscard]] virtual std::optional<std::string> GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    [[nodiscard]] virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the store to disk.
    virtual void Save() = 0;
};

}  // namespace Harrowdeck::Core::Data
