#pragma once
// The base of the player profile's record wrappers: one record kept in
// memory under a fixed key, loaded at construction and written whole by
// `Save`. Property setters change memory only.

#include <string>
#include <utility>

#include "game/save/data_provider_wrapper.h"

namespace Harrowdeck::Core::Data {

template <typename TRecord>
class PlayerRecordWrapper {
public:
    // Writes the record under its key (a synchronous whole-record write).
    void Save() { _dataProvider.SetValue(_key, _data); }

    [[nodiscard]] const TRecord& Data() const { return _data; }
    // Direct access for owners that change several fields before a Save.
    [[nodiscard]] TRecord& MutableData() { return _data; }
    [[nodiscard]] const std::string& Key() const { return _key; }

protected:
    PlayerRecordWrapper(DataProviderWrapper& dataProvider, std::string key, TRecord defaultRecord)
        : _dataProvider(dataProvider), _key(std::move(key)) {
        _data = _dataProvider.GetValue(_key, std::move(defaultRecord));
    }

    DataProviderWrapper& _dataProvider;
    std::string _key;
    TRecord _data;
};

// A plain property: `Name()` reads the field, `SetName(v)` writes memory.
#define HD_RECORD_PROPERTY(Type, Name) \
    [[nodiscard]] Type Name() const {  \
        return _data.Name;             \
    }                                  \
    void Set##Name(Type value) {       \
        _data.Name = value;            \
    }

// A property whose field stores an enumeration as its 32-bit value.
#define HD_RECORD_ENUM_PROPERTY(Enum, Name, Field)      \
    [[nodiscard]] Enum Name() const {                   \
        return static_cast<Enum>(_data.Field);          \
    }                                                   \
    void Set##Name(Enum value) {                        \
        _data.Field = static_cast<std::int32_t>(value); \
    }

}  // namespace Harrowdeck::Core::Data
