#pragma once
// The plain values the session services keep in the game's key/value store:
// the rules engine's value store plus key tests and deletion. The game's data
// provider answers it in the app; tests use the in-memory store of
// game/session/testing. No operation throws: a missing key gives the default.

#include <cstdint>
#include <string>

#include "game/rules/model/value_store.h"

namespace Harrowdeck::Session {

class IValueStore : public Core::IValueStore {
public:
    [[nodiscard]] virtual bool HasKey(const std::string& key) const = 0;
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
