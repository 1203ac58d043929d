#pragma once
// The plain values the session services keep in the game's key/value store.
// The game's data provider answers it in the app; tests use the in-memory
// store of game/session/testing. No operation throws: a missing key gives
// the default.

#include <cstdint>
#include <string>

namespace Harrowdeck::Session {

class IValueStore {
public:
    virtual ~IValueStore() = default;

    [[nodiscard]] virtual std::int32_t GetInt(const std::string& key, std::int32_t def) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    [[nodiscard]] virtual std::int64_t GetLong(const std::string& key, std::int64_t def) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    [[nodiscard]] virtual bool GetBool(const std::string& key, bool def) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    [[nodiscard]] virtual bool HasKey(const std::string& key) = 0;
    virtual void Delete(const std::string& key) = 0;
};

// A stored record of type T under one key (the game's binary records).
template <typename T>
class IRecordStore {
public:
    virtual ~IRecordStore() = default;
    // The record under `key`, or false when none is stored (or it does not
    // decode; the store reports that itself).
    [[nodiscard]] virtual bool TryGet(const std::string& key, T& out) = 0;
    virtual void Set(const std::string& key, const T& value) = 0;
    virtual void Delete(const std::string& key) = 0;
};

}  // namespace Harrowdeck::Session
