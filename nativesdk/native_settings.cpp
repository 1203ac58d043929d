#include "nativesdk/native_settings.h"

#include <fstream>
#include <sstream>

namespace NativeSdk {

namespace {

template <typename T>
void Read(const nlohmann::json& json, const char* key, T& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(std::string("native settings: member \"") + key + "\" has the wrong type");
    }
}

void Read(const nlohmann::json& json, const char* key, std::optional<std::string>& out) {
    std::string text;
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    Read(json, key, text);
    out = std::move(text);
}

}  // namespace

Engine::Result<NativeSettings> NativeSettings::FromJson(const std::string& text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return Engine::Result<NativeSettings>::Fail(std::string("native settings: ") + e.what());
    }
    if (!json.is_object()) {
        return Engine::Result<NativeSettings>::Fail("native settings: the text is not a JSON object");
    }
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
        if (auto it = json.find("config"); it != json.end()) {
            if (!it->is_object()) throw std::invalid_argument("native settings: member \"config\" has the wrong type");
            s.Config = *it;
        }
        Read(json, "config_matches_app_version", s.ConfigMatchesAppVersion);
        Read(json, "config_delay_ms", s.ConfigDelayMs);
        Read(json, "dark_mode", s.DarkMode);
        Read(json, "device_scale", s.DeviceScale);
        if (auto it = json.find("launch_parameters"); it != json.end()) {
            s.LaunchParameters = it->is_string() ? it->get<std::string>() : it->dump();
        }
        Read(json, "deeplink", s.Deeplink);
        Read(json, "debug_build", s.DebugBuild);
        Read(json, "free_disk_bytes", s.FreeDiskBytes);
        Read(json, "last_crash_seconds", s.LastCrashSeconds);
        Read(json, "last_anr_seconds", s.LastAnrSeconds);
        if (auto it = json.find("preferred_languages"); it != json.end()) {
            s.PreferredLanguages = it->is_string() ? it->get<std::string>() : it->dump();
        }
        Read(json, "notification_permission", s.NotificationPermission);
        Read(json, "rate_dialog_answer", s.RateDialogAnswer);
        Read(json, "rate_dialog_final_state", s.RateDialogFinalState);
        Read(json, "stream_mute", s.StreamMute);
        Read(json, "stream_volume", s.StreamVolume);
        Read(json, "status_bar_height", s.StatusBarHeight);
        Read(json, "keyboard_height", s.KeyboardHeight);
        Read(json, "points_to_pixels_scale", s.PointsToPixelsScale);
        if (auto it = json.find("tickets_count"); it != json.end()) {
            s.TicketsCount = it->is_string() ? it->get<std::string>() : it->dump();
        }
        Read(json, "answer_tickets", s.AnswerTickets);
        Read(json, "desk_focus_ms", s.DeskFocusMs);
        for (auto [key, target] : {std::pair{"ads", &s.Ads}, std::pair{"store", &s.Store}}) {
            if (auto it = json.find(key); it != json.end()) {
                if (!it->is_object()) throw std::invalid_argument(std::string("native settings: member \"") + key + "\" has the wrong type");
                *target = *it;
            }
        }
        Read(json, "update_ready", s.UpdateReady);
        Read(json, "install_update_answer", s.InstallUpdateAnswer);
    } catch (const std::invalid_argument& e) {
        return Engine::Result<NativeSettings>::Fail(e.what());
    }
    return s;
}

Engine::Result<NativeSettings> NativeSettings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return NativeSettings{};
    std::ifstream in(file, std::ios::binary);
    if (!in) return Engine::Result<NativeSettings>::Fail("native settings: cannot read " + file.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto result = FromJson(buffer.str());
    if (!result) {
        return Engine::Result<NativeSettings>::Fail(result.ErrorMessage() + " (" + file.string() + ")");
    }
    return result;
}

}  // namespace NativeSdk
