#pragma once
// The narrow key/value store the rules engine keeps its few persisted values
// in (recycle count, daily date, package versions, statistics switches). The
// game binds its data provider behind it; MemoryValueStore serves tools and tests.

#include <cstdint>
#include <map>
#include <string>

namespace Harrowdeck::Core {

class IValueStore {
public:
    virtual ~IValueStore() = default;
    [[nodiscard]] virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    [[nodiscard]] virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    [[nodiscard]] virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
};

class MemoryValueStore final : public IValueStore {
public:
    [[nodiscard]] int GetInt(const std::string& key, int def) const override {
        return static_cast<int>(GetLong(key, def));
    }
    void SetInt(const std::string& key, int value) override { _values[key] = value; }
    [[nodiscard]] std::int64_t GetLong(const std::string& key, std::int64_t def) const override {
        auto it = _values.find(key);
        return it == _values.end() ? def : it->second;
    }
    void SetLong(const std::string& key, std::int64_t value) override { _values[key] = value; }
    [[nodiscard]] bool GetBool(const std::string& key, bool def) const override {
        return GetLong(key, def ? 1 : 0) != 0;
    }
    void SetBool(const std::string& key, bool value) override { _values[key] = value ? 1 : 0; }
    [[nodiscard]] bool Has(const std::string& key) const { return _values.count(key) != 0; }

private:
    std::map<std::string, std::int64_t> _values;
};

}  // namespace Harrowdeck::Core
