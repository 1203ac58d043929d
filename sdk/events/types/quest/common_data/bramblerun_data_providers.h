#pragma once
// The quest's three save files, each a lazily read logical file of the
// backed-up local storage under the module directory:
//   BramblerunCommonDataProvider  "common_data"
//   BramblerunFinishDataProvider  "finish_data"
//   BramblerunEventDataProvider   "progresses/<event id>"
// A record read from disk has all its collections and nested records
// present (re-created after the read); a fresh event record has its inner
// collections absent until the event fills them.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/events/types/quest/common_data/bramblerun_data_provider.h"
#include "sdk/events/types/quest/data/bramblerun_serializers.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunCommonDataProvider final
    : public BramblerunDataProvider<BramblerunCommonData, BramblerunCommonDataSerializer> {
public:
    static constexpr const char* NoVersion = "0.0.0";

    // `moduleDirectory` is the module's full folder path.
    static std::shared_ptr<BramblerunCommonDataProvider> CreateWrapper(LocalData::LocalStorage& storage,
                                                                       const std::string& moduleDirectory);

    // The stored module version; an absent one becomes "0.0.0" (stored and
    // saved).
    std::string Version();
    // Stores and saves a different version; the same one changes nothing.
    void SetVersion(const std::string& version);

protected:
    BramblerunCommonData Create() override;
    void ValidateDataAfterRead(BramblerunCommonData& data) override;
    [[nodiscard]] std::string ClassName() const override { return "BramblerunCommonDataProvider"; }
    [[nodiscard]] std::string Label() const override { return Constants::Path::CommonDataPath; }
};

class BramblerunFinishDataProvider final
    : public BramblerunDataProvider<BramblerunFinishData, BramblerunCommonDataSerializer> {
public:
    static std::shared_ptr<BramblerunFinishDataProvider> CreateWrapper(LocalData::LocalStorage& storage,
                                                                       const std::string& moduleDirectory);

protected:
    BramblerunFinishData Create() override;
    void ValidateDataAfterRead(BramblerunFinishData& data) override;
    [[nodiscard]] std::string ClassName() const override { return "BramblerunFinishDataProvider"; }
    [[nodiscard]] std::string Label() const override { return Constants::Path::FinishDataPath; }
};

class BramblerunEventDataProvider final
    : public BramblerunDataProvider<BramblerunEventData, BramblerunEventDataSerializer> {
public:
    // Reports of this provider carry the source "event_data".
    static constexpr const char* ReportLabel = "event_data";

    static std::shared_ptr<BramblerunEventDataProvider> CreateWrapper(LocalData::LocalStorage& storage,
                                                                      const std::string& moduleDirectory,
                                                                      std::uint32_t eventId);

    // Stores the onboarding position and saves.
    void SetOnboarding(std::uint32_t value);

protected:
    BramblerunEventData Create() override;
    void ValidateDataAfterRead(BramblerunEventData& data) override;
    [[nodiscard]] std::string ClassName() const override { return "BramblerunEventDataProvider"; }
    [[nodiscard]] std::string Label() const override { return ReportLabel; }
};

}  // namespace Quillfern::Events::Bramblerun
