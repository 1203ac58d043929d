#pragma once
// AppVersion: the version the player first installed and the running one.
// Init stores "installed_version" once: "2.9.0" for a player of a build that
// recorded no version but counted sessions ("number_session"), else the
// running version. A stored text that is not a version (damaged data) reads
// as "2.9.0" and is reported, so a damaged value never stops the start.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::App {

// A version number of one to four numeric parts ("2.9", "4.0.1.7").
struct VersionNumber {
    std::vector<std::int32_t> Parts;

    [[nodiscard]] static std::optional<VersionNumber> Parse(const std::string& text);
    [[nodiscard]] std::int32_t Major() const { return Parts.empty() ? 0 : Parts.front(); }
    [[nodiscard]] std::string ToString() const;
    // Missing trailing parts count as 0.
    [[nodiscard]] std::strong_ordering operator<=>(const VersionNumber& other) const;
    [[nodiscard]] bool operator==(const VersionNumber& other) const { return (*this <=> other) == 0; }
};

class AppVersion {
public:
    static constexpr const char* OldVersion = "2.9.0";
    static constexpr const char* InstalledVersionKey = "installed_version";
    static constexpr const char* NumberSessionKey = "number_session";

    // `report` receives what could not be read (the key and the reason).
    using Report = std::function<void(const std::string& key, const std::string& what)>;

    // `runningVersion` must be a version (it comes from the build): throws
    // std::invalid_argument otherwise.
    void Init(Quillfern::DataManagement::IDataProvider& provider, const std::string& runningVersion,
              const Report& report = {});

    [[nodiscard]] const VersionNumber& InstalledVersion() const { return _installed; }
    [[nodiscard]] const VersionNumber& CurrentVersion() const { return _current; }

private:
    VersionNumber _installed;
    VersionNumber _current;
};

}  // namespace Harrowdeck::App
