/*
 * Builds the settings from a JSON file: Load reads the text and FromJson checks and converts it.
 * The root and the three known parts must be objects before any part is built, and the first
 * problem found ends the work with a message that starts with the file name. A part missing from
 * the file leaves its settings member as default construction made it. Only the ui part has keys
 * that are read; for the other two, presence alone creates the object.
 */
#include "sdk/events/core/settings/event_core_settings_scriptable.h"

#include <nlohmann/json.hpp>

#include "engine/platform/file_system.h"

namespace Quillfern::Events::Core {
namespace {

using Json = nlohmann::json;

// Reads `key` of `part` into `value` when present; false with the key's
// path in `error` when it has the wrong type.
template <typename T>
bool Read(const Json& part, const char* partName, const char* key, T& value, std::string& error) {
    const auto found = part.find(key);
    if (found == part.end()) {
        // A missing key counts as success and leaves the caller's default in value.
        return true;
    }
    bool ok = false;
    // Tested first because std::is_unsigned_v is true for bool as well.
    if constexpr (std::is_same_v<T, bool>) {
        ok = found->is_boolean();
    } else if constexpr (std::is_unsigned_v<T>) {
        // The range is checked at 64 bits before narrowing: for a uint8_t, 300 is refused instead
        // of becoming 44. A negative number is refused too, since the parser does not store it as
        // unsigned.
        ok = found->is_number_unsigned() && found->template get<std::uint64_t>() <= std::numeric_limits<T>::max();
    } else {
        ok = found->is_number_integer() && found->template get<std::int64_t>() >= std::numeric_limits<T>::min() &&
             found->template get<std::int64_t>() <= std::numeric_limits<T>::max();
    }
    if (!ok) {
        error = std::string("\"") + partName + "." + key + "\" has the wrong type";
        return false;
    }
    value = found->template get<T>();
    return true;
}

}  // namespace

Engine::Result<EventCoreSettingsScriptable> EventCoreSettingsScriptable::FromJson(const std::string& text,
                                                                                  const std::string& fileName) {
    using Out = Engine::Result<EventCoreSettingsScriptable>;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return Out::Fail(fileName + ": not a JSON object");
    }
    for (const char* part : {"scene", "ui", "avatars"}) {
        // A part set to null is present but no object, so it is refused and not treated as
        // missing.
        if (json.contains(part) && !json[part].is_object()) {
            return Out::Fail(fileName + ": \"" + part + "\" is no object");
        }
    }
    EventCoreSettingsScriptable settings;
    if (json.contains("scene")) {
        settings._scene = std::make_shared<EventCoreSettingsSceneScriptable>();
    }
    if (json.contains("ui")) {
        const Json& ui = json["ui"];
        EventCoreSettingsUiScriptable::Values values;
        std::string error;
        // The chain stops at the first failing key, so error holds that key's message, for example
        // "ui.sorting_index" has the wrong type.
        if (!Read(ui, "ui", "is_override_sorting", values.IsOverrideSorting, error) ||
            !Read(ui, "ui", "sorting_index", values.SortingIndex, error) ||
            !Read(ui, "ui", "is_override_particles_sorting_layer", values.IsOverrideParticlesSortingLayer, error) ||
            !Read(ui, "ui", "particles_sorting_layer", values.ParticlesSortingLayer, error) ||
            !Read(ui, "ui", "system_id", values.SystemId, error)) {
            return Out::Fail(fileName + ": " + error);
        }
        settings._ui = std::make_shared<EventCoreSettingsUiScriptable>(values);
    }
    if (json.contains("avatars")) {
        settings._avatars = std::make_shared<EventCoreSettingsAvatarsScriptable>();
    }
    return settings;
}

Engine::Result<EventCoreSettingsScriptable> EventCoreSettingsScriptable::Load(const std::string& folder) {
    const std::string path = folder + "/" + FileName;
    std::string text;
    const auto read = Engine::FileSystem::ReadAllText(path, text);
    if (!read.Ok()) {
        return Engine::Result<EventCoreSettingsScriptable>::Fail(path + ": " + read.ErrorMessage());
    }
    // The full path is passed as the file name, so parse errors name the same path as read errors.
    return FromJson(text, path);
}

}  // namespace Quillfern::Events::Core
