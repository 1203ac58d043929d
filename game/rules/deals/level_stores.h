#pragma once
// Deal stores over level packages: the packaged package is copied to the
// device once per version, and single level records are read from it. A
// missing or broken record never fails a game: it is reported and a built-in
// full deck is dealt instead.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/deals/level_data_provider.h"
#include "game/rules/model/rules_services.h"
#include "game/rules/model/value_store.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Core::GameDataProvider {

// An error that is reported, not raised.
struct GameHandledException {
    std::string ErrorSource;
    ExceptionReason Reason = ExceptionReason::invalid_value;
    std::string Object;
    std::string Message;
};

struct QfrResourceMeta {
    std::string Name;  // package name without extension
    int Version = 0;
};

// Makes each packaged package available as a file on the device, once per version.
class LocalQfrPathProvider {
public:
    static constexpr const char* VersionKeyPrefix = "qfr_resource_version_";

    // `packagedFolder`: the read-only app data folder; `persistentFolder`: the device's data folder.
    LocalQfrPathProvider(std::vector<QfrResourceMeta> packages, std::string packagedFolder,
                         std::string persistentFolder, IValueStore& store, IGameAnalytics* analytics = nullptr);
    // The path to read, or nothing for a package that was not given.
    [[nodiscard]] std::optional<std::string> GetPath(const std::string& name) const;
    [[nodiscard]] bool AreAllPathsReady() const { return _ready; }
    Quillfern::Core::Event<> OnAllPathReady;

private:
    std::map<std::string, std::string> _paths;
    bool _ready = false;
};

class QfrResources {
public:
    // The bytes of one named resource of a package file; false with the error on failure.
    static bool TryGetSerializedResource(const std::string& packagePath, const std::string& resourceName,
                                         std::vector<std::uint8_t>& bytes, std::optional<GameHandledException>& error);
};

// Klondike deals: resource "klondike_level_{id}" of "KlondikeLevels", exactly 52 bytes.
class DBRandomLevels : public ILevelDB {
public:
    static constexpr const char* PackageName = "KlondikeLevels";
    static constexpr int MaxLevelId = 27334;

    DBRandomLevels(const LocalQfrPathProvider& paths, IGameAnalytics* analytics = nullptr)
        : _paths(paths), _analytics(analytics) {}

    std::vector<std::uint8_t> GetLevel(int id) override { return GetLevel(id, false); }
    std::vector<std::uint8_t> GetLevel(int id, bool suppressExceptions);
    // Every level 0 to 9999 present in the package, in id order.
    std::vector<std::pair<int, std::vector<std::uint8_t>>> GetAllLevels();
    // The smallest level id from 0 to 27334 whose record equals the bytes, or nothing.
    std::optional<int> FindLevelId(const std::vector<std::uint8_t>& bytes);
    // The built-in deal: a full 52-card deck (every suit's ace to king, no jokers).
    static std::vector<std::uint8_t> FallbackDeal();

protected:
    virtual std::string ResourceName(int id) const { return "klondike_level_" + std::to_string(id); }
    virtual std::size_t RecordLength() const { return 52; }
    virtual std::string Package() const { return PackageName; }
    virtual std::vector<std::uint8_t> Fallback() const { return FallbackDeal(); }

private:
    const LocalQfrPathProvider& _paths;
    IGameAnalytics* _analytics;
};

// Spider deals: resource "spider_level_{id}" of "SpiderLevels", exactly 104 bytes.
class DBSpiderRandomLevels final : public DBRandomLevels {
public:
    using DBRandomLevels::DBRandomLevels;

protected:
    std::string ResourceName(int id) const override { return "spider_level_" + std::to_string(id); }
    std::size_t RecordLength() const override { return 104; }
    std::string Package() const override { return "SpiderLevels"; }
    std::vector<std::uint8_t> Fallback() const override;
};

}  // namespace Harrowdeck::Core::GameDataProvider
