/*
 * Gathers what the tournament requests and screens need to know about the app from the host's
 * controllers and the module's settings. Each source may be missing, and its getter then answers
 * with an empty value, false, null or a fixed default.
 */
#include "sdk/tournaments/backend/app_info_provider.h"

#include <utility>

#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/config/i_config_controller.h"
#include "sdk/native/config/i_quill_ab_controller.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"

namespace Quillfern::Tournaments {

AppInfoProvider::AppInfoProvider(std::shared_ptr<const TournamentsSettings> settings,
                                 std::shared_ptr<const TournamentsInitializationData> data,
                                 std::function<std::string()> appVersion)
    : _settings(std::move(settings)), _data(std::move(data)), _appVersion(std::move(appVersion)) {
    // The ids are copied once, so a later change in the app controller is not seen here; without
    // that controller both stay empty strings.
    if (_data && _data->AppController) {
        _qaid = _data->AppController->Qaid();
        _quid = _data->AppController->Quid();
    }
}

std::vector<std::string> AppInfoProvider::ActualGroups() const {
    return _data && _data->AbController ? _data->AbController->ActualGroups() : std::vector<std::string>{};
}

std::string AppInfoProvider::DefaultBundleDataName() const {
    return _settings ? _settings->DefaultBundleDataName() : std::string();
}

bool AppInfoProvider::UseSwipeForLeaderboards() const {
    return _settings && _settings->UseSwipeForLeaderboards();
}

// The same 6 hours serve when there is no config controller and as the default handed to the
// config lookup. The value is passed on as configured, even if negative.
int AppInfoProvider::NextUpdateDefaultValueInHours() const {
    constexpr int fallback = 6;
    if (!_data || !_data->ConfigController) return fallback;
    return _data->ConfigController->GetConfigValue<int>(Constants::RemoteNextUpdateHoursKey, fallback);
}

// The caller must handle null, which is the result without settings.
std::shared_ptr<Engine::Font> AppInfoProvider::GetNameFont(bool bold) const {
    if (!_settings) return nullptr;
    return bold ? _settings->MediumEngineFont() : _settings->DefaultEngineFont();
}

}  // namespace Quillfern::Tournaments
