#pragma once
// DataProviderValueStore: the session's plain values (int, long, bool and
// text by key) kept in the game's data provider (in the app, the
// DataProviderWrapper over the backed-up save folder). Nothing here throws:
// a missing or undecodable value reads as the default, and a write with an
// empty key stores nothing.

#include <cstdint>
#include <string>

#include "game/session/ports/value_store.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Session {

class DataProviderValueStore final : public IValueStore {
public:
    explicit DataProviderValueStore(Quillfern::DataManagement::IDataProvider& provider) : _provider(provider) {}

    [[nodiscard]] int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    [[nodiscard]] std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
    void SetLong(const std::string& key, std::int64_t value) override;
    [[nodiscard]] bool GetBool(const std::string& key, bool defaultValue) const override;
    void SetBool(const std::string& key, bool value) override;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& value);

    [[nodiscard]] bool HasKey(const std::string& key) const override;
    void Delete(const std::string& key) override;

private:
    template <typename T>
    T Read(const std::string& key, T defaultValue) const;
    template <typename T>
    void Write(const std::string& key, const T& value);

    Quillfern::DataManagement::IDataProvider& _provider;
};

}  // namespace Harrowdeck::Session
