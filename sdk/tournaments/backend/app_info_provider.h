#pragma once
// AppInfoProvider: the player's ids (read once), the app version and A/B
// groups (read at each use) and a few settings values of the module.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Font;
}

namespace Quillfern::Tournaments {

class TournamentsSettings;
class TournamentsInitializationData;

class AppInfoProvider {
public:
    // How long after a tournament's end its next-time popup may still show.
    static constexpr std::int64_t NextTimePopUpSkipInSeconds = 172800;

    // Reads Qaid and Quid from the app controller now; `appVersion` gives
    // the application's version at each use.
    AppInfoProvider(std::shared_ptr<const TournamentsSettings> settings,
                    std::shared_ptr<const TournamentsInitializationData> data, std::function<std::string()> appVersion);

    [[nodiscard]] const std::shared_ptr<const TournamentsSettings>& Settings() const { return _settings; }
    [[nodiscard]] const std::string& Qaid() const { return _qaid; }
    // The module's user token.
    [[nodiscard]] const std::string& Quid() const { return _quid; }
    [[nodiscard]] std::string AppVersion() const { return _appVersion ? _appVersion() : std::string(); }
    // The A/B controller's current groups, in its order.
    [[nodiscard]] std::vector<std::string> ActualGroups() const;
    [[nodiscard]] std::string DefaultBundleDataName() const;
    [[nodiscard]] bool UseSwipeForLeaderboards() const;
    // Remote config "tournaments_next_update_h", default 6 (the sender counts a negative as 0).
    [[nodiscard]] int NextUpdateDefaultValueInHours() const;
    // The medium font when bold, else the default font.
    [[nodiscard]] std::shared_ptr<Engine::Font> GetNameFont(bool bold) const;

private:
    std::shared_ptr<const TournamentsSettings> _settings;
    std::shared_ptr<const TournamentsInitializationData> _data;
    std::function<std::string()> _appVersion;
    std::string _qaid;
    std::string _quid;
};

}  // namespace Quillfern::Tournaments
