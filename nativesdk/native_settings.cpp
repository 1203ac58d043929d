#include "nativesdk/native_settings.h"

#include <stdexcept>
#include <type_traits>

#include "engine/platform/file_system.h"
#include "nativesdk/internal/json_checks.h"

namespace NativeSdk {

namespace {

[[noreturn]] void Refuse(const std::string& key, const char* why) {
    throw std::invalid_argument("native settings: member \"" + key + "\" " + why);
}

// Reads one member of type T (a text, a flag, a number that fits T, or a map
// of texts); an absent or null member keeps the default.
template <typename T>
void Read(const nlohmann::json& json, const std::string& key, T& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) Refuse(key, "has the wrong type");
        out = it->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!it->is_number()) Refuse(key, "has the wrong type");
        const auto number = JsonNumberAs<T>(*it);
        if (!number) Refuse(key, "is out of range");
        out = *number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) Refuse(key, "has the wrong type");
        out = it->get<std::string>();
    } else {
        if (!it->is_object()) Refuse(key, "has the wrong type");
        T values;
        for (const auto& [name, value] : it->items()) {
            if (!value.is_string()) Refuse(key, "has the wrong type");
            values.emplace(name, value.template get<std::string>());
        }
        out = std::move(values);
    }
}

template <typename T>
void Read(const nlohmann::json& json, const std::string& key, std::optional<T>& out) {
    T value{};
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    Read(json, key, value);
    out = std::move(value);
}

// A member kept as text: a string as it stands, any other value as JSON.
void ReadText(const nlohmann::json& json, const std::string& key, std::string& out) {
    if (auto it = json.find(key); it != json.end()) out = it->is_string() ? it->get<std::string>() : it->dump();
}

// An object member whose own members the stand-in reads later: their types
// and ranges are checked here, so that reading them later cannot fail.
void ReadObject(const nlohmann::json& json, const std::string& key, nlohmann::json& out,
                const std::initializer_list<std::pair<const char*, nlohmann::json::value_t>>& members) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_object()) Refuse(key, "has the wrong type");
    for (const auto& [name, type] : members) {
        const std::string path = key + "." + name;
        auto m = it->find(name);
        if (m == it->end()) continue;
        if (type == nlohmann::json::value_t::number_integer) {
            std::int32_t n = 0;
            Read(*it, name, n);
            if (n < 0) Refuse(path, "is out of range");
        } else if (m->type() != type) {
            Refuse(path, "has the wrong type");
        }
    }
    out = *it;
}

}  // namespace

Engine::Result<NativeSettings> NativeSettings::FromJson(const std::string& text) {
    using Result = Engine::Result<NativeSettings>;
    std::string error;
    const auto parsed = ParseBounded(text, &error);
    if (!parsed) return Result::Fail("native settings: " + error);
    const nlohmann::json& json = *parsed;
    if (!json.is_object()) return Result::Fail("native settings: the text is not a JSON object");
    NativeSettings s;
    try {
        Read(json, "module_version", s.ModuleVersion);
        Read(json, "consent", s.Consent);
        Read(json, "region", s.Region);
        Read(json, "has_privacy_preferences_query", s.HasPrivacyPreferencesQuery);
        Read(json, "privacy_preferences_available", s.PrivacyPreferencesAvailable);
        Read(json, "quid", s.Quid);
        Read(json, "qaid", s.Qaid);
        Read(json, "installation_id", s.InstallationId);
        Read(json, "advertising_id", s.AdvertisingId);
        Read(json, "install_date_ms", s.InstallDateMs);
        Read(json, "session_id", s.SessionId);
        Read(json, "session_ns", s.SessionNs);
        Read(json, "ab_groups", s.AbGroups);
        Read(json, "ab_delay_ms", s.AbDelayMs);
        Read(json, "ab_raw", s.AbRaw);
        Read(json, "config_raw", s.ConfigRaw);
        ReadObject(json, "config", s.Config, {});
        Read(json, "config_matches_app_version", s.ConfigMatchesAppVersion);
        Read(json, "config_delay_ms", s.ConfigDelayMs);
        Read(json, "dark_mode", s.DarkMode);
        Read(json, "device_scale", s.DeviceScale);
        ReadText(json, "launch_parameters", s.LaunchParameters);
        Read(json, "deeplink", s.Deeplink);
        Read(json, "debug_build", s.DebugBuild);
        Read(json, "free_disk_bytes", s.FreeDiskBytes);
        Read(json, "last_crash_seconds", s.LastCrashSeconds);
        Read(json, "last_anr_seconds", s.LastAnrSeconds);
        ReadText(json, "preferred_languages", s.PreferredLanguages);
        Read(json, "notification_permission", s.NotificationPermission);
        Read(json, "rate_dialog_answer", s.RateDialogAnswer);
        Read(json, "rate_dialog_final_state", s.RateDialogFinalState);
        Read(json, "stream_mute", s.StreamMute);
        Read(json, "stream_volume", s.StreamVolume);
        Read(json, "has_vibrator", s.HasVibrator);
        Read(json, "status_bar_height", s.StatusBarHeight);
        Read(json, "keyboard_height", s.KeyboardHeight);
        Read(json, "points_to_pixels_scale", s.PointsToPixelsScale);
        ReadText(json, "tickets_count", s.TicketsCount);
        Read(json, "answer_tickets", s.AnswerTickets);
        Read(json, "desk_focus_ms", s.DeskFocusMs);
        using Type = nlohmann::json::value_t;
        ReadObject(json, "ads", s.Ads,
                   {{"interstitial_ready", Type::boolean},
                    {"rewarded_ready", Type::boolean},
                    {"rewarded_watched", Type::boolean},
                    {"cross_promo", Type::boolean},
                    {"banner_height", Type::number_integer}});
        ReadObject(json, "store", s.Store,
                   {{"products", Type::array},
                    {"load_fails", Type::boolean},
                    {"purchase", Type::string},
                    {"error_code", Type::number_integer},
                    {"pending_ms", Type::number_integer},
                    {"consume_fail_once", Type::boolean},
                    {"consume_fails", Type::boolean},
                    {"script", Type::array}});
        Read(json, "update_ready", s.UpdateReady);
        Read(json, "install_update_answer", s.InstallUpdateAnswer);
    } catch (const std::invalid_argument& e) {
        return Result::Fail(e.what());
    }
    return s;
}

Engine::Result<NativeSettings> NativeSettings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return NativeSettings{};
    // Bounded: a device or a huge file in the settings' place is refused, not read until memory ends.
    std::string text;
    if (auto read = Engine::FileSystem::ReadAllText(file.string(), text, MaxRecordFileBytes); !read) {
        return Engine::Result<NativeSettings>::Fail("native settings: " + read.ErrorMessage());
    }
    auto result = FromJson(text);
    if (!result) {
        return Engine::Result<NativeSettings>::Fail(result.ErrorMessage() + " (" + file.string() + ")");
    }
    return result;
}

Engine::Result<std::filesystem::path> NativeSettings::SetAside(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        auto kept = file;
        kept += n == 1 ? std::string(".bad") : ".bad." + std::to_string(n);
        if (std::filesystem::symlink_status(kept, ec).type() != std::filesystem::file_type::not_found) {
            if (ec && ec != std::errc::no_such_file_or_directory) break;
            continue;
        }
        std::filesystem::rename(file, kept, ec);
        if (ec) break;
        return kept;
    }
    return Engine::Result<std::filesystem::path>::Fail("native settings: cannot move " + file.string() +
                                                       " aside: " + ec.message());
}

}  // namespace NativeSdk
