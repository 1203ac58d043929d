#pragma once
// What the desktop stand-in of the native SDK answers, read from a JSON file.
// Every member is optional; the defaults let the game start (consent given,
// A/B groups and a remote config of the app's own version sent shortly after
// start).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/result.h"

namespace NativeSdk {

struct NativeSettings {
    std::string ModuleVersion = "4.20.1";
    // Consent module.
    bool Consent = true;
    std::int32_t Region = 0;  // GetApplies: 0 Other, 1 EU, 2 US_CA
    bool HasPrivacyPreferencesQuery = true;
    bool PrivacyPreferencesAvailable = true;
    // Identification and lifecycle.
    std::string Quid = "desktop-quid";
    std::string Qaid = "desktop-qaid";
    std::string InstallationId = "desktop-installation";
    std::string AdvertisingId = "00000000-0000-0000-0000-000000000000";
    std::int64_t InstallDateMs = -1;  // -1: the module has no date
    std::int32_t SessionId = 1;
    std::int32_t SessionNs = 1;
    // A/B groups and remote config, and when they arrive after their Init call.
    std::map<std::string, std::string> AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    std::int32_t AbDelayMs = 50;
    // Sent instead of the groups when set (damaged data for tests).
    std::optional<std::string> AbRaw;
    nlohmann::json Config = nlohmann::json::object();
    // When true and Config has no "config_app_version", the app's version is
    // put there so that the config is usable at once.
    bool ConfigMatchesAppVersion = true;
    std::int32_t ConfigDelayMs = 100;
    // Sent as the whole "QConfigReceived" data when set (damaged data for tests).
    std::optional<std::string> ConfigRaw;
    // Utilities.
    bool DarkMode = false;
    float DeviceScale = 1.0f;
    std::string LaunchParameters = "{}";
    std::string Deeplink;
    bool DebugBuild = false;
    std::int64_t FreeDiskBytes = -1;  // -1: measure the data folder's volume
    std::int64_t LastCrashSeconds = -1;
    std::int64_t LastAnrSeconds = -1;
    std::string PreferredLanguages = R"({"Languages":[{"Code":"en","Country":"US","Variant":"","Script":""}]})";
    bool NotificationPermission = true;
    bool RateDialogAnswer = true;
    std::string RateDialogFinalState = "closed";
    bool StreamMute = false;
    std::int32_t StreamVolume = 10;
    // The activity's "vibrator" service reports a vibrator.
    bool HasVibrator = true;
    // Core plugin.
    // None: the status bar of the screen the desktop build plays (its safe area's top inset).
    std::optional<std::int32_t> StatusBarHeight;
    std::int32_t KeyboardHeight = 0;
    float PointsToPixelsScale = 1.0f;
    // Support desk.
    std::string TicketsCount = "0";
    // How long a support-desk screen keeps the focus away (FocusSimulator).
    std::int32_t DeskFocusMs = 300;
    // False: "CheckTickets" is never answered (a lost answer).
    bool AnswerTickets = true;
    // Ads module: {"interstitial_ready":true,"rewarded_ready":true,
    // "rewarded_watched":true,"banner_height":150,"cross_promo":false,
    // "window":true (ads shown as windows of the app; false: instant answers),
    // "interstitial_seconds":5,"rewarded_seconds":10 (window countdowns),
    // "interstitial_states"/"rewarded_states":[...] (scripted instant answers),
    // "interstitial_show_fails"/"rewarded_show_fails":false}; see ads_classes.cpp.
    nlohmann::json Ads = nlohmann::json::object();
    // Billing module: {"products":[...store records...] (default: one $0.99
    // product per id asked for),"load_fails":false,"purchase":"purchase"|
    // "pending"|"cancel"|"fail","script":["pending","purchase",...] (answers
    // of the next purchases, before "purchase" applies),"error_code":1,
    // "pending_ms":200,"consume_fail_once":false,"consume_fails":false,
    // "window":true (with the engine running and neither "purchase" nor
    // "script" set, the purchase window asks which answer to give)}.
    nlohmann::json Store = nlohmann::json::object();
    // In-app update.
    bool UpdateReady = false;
    bool InstallUpdateAnswer = false;

    // Reads the settings from JSON text; members that are absent keep their
    // defaults. A member of the wrong type is an error naming it.
    static Engine::Result<NativeSettings> FromJson(const std::string& text);
    // Reads the file; a missing file gives the defaults, an unreadable or
    // invalid one an error naming the file.
    static Engine::Result<NativeSettings> Load(const std::filesystem::path& file);
    // Moves a damaged settings file aside as "<file>.bad" (or "<file>.bad.2",
    // "<file>.bad.3", ... when earlier copies are kept there) and returns
    // where it went.
    static Engine::Result<std::filesystem::path> SetAside(const std::filesystem::path& file);
};

}  // namespace NativeSdk
