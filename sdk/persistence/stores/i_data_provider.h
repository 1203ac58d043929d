#pragma once
// IDataProvider: the key/value store every module saves small values
// through. Callers name a value by a text key and its type by the template
// argument; every read passes the default that it returns when the key holds
// nothing (missing, or the empty text).
//
//   provider.SetValue("coins", 120);
//   int coins = provider.GetValue("coins", 0);
//   provider.SetValue("ThemeManager.Data", themeData);   // a record: JSON
//
// Implementations see the value type-erased (StoredValue / StoredValueOut),
// so a store may keep some record types in its own form (binary files, say)
// while the rest go through the value text of value_text.h.

#include <string>
#include <typeindex>
#include <typeinfo>

#include "sdk/persistence/stores/value_text.h"

namespace Quillfern::DataManagement {

// A value to store, of any type.
class StoredValue {
public:
    template <typename T>
    explicit StoredValue(const T& value)
        : _type(typeid(T)),
          _value(&value),
          _isSimple(IsSimpleType<T>),
          _toText([](const void* v, const Json::IJsonProvider& json) {
              return ValueText::ToText(*static_cast<const T*>(v), json);
          }) {}

    [[nodiscard]] std::type_index Type() const { return _type; }
    [[nodiscard]] bool IsSimple() const { return _isSimple; }
    template <typename T>
    [[nodiscard]] bool Is() const {
        return _type == typeid(T);
    }
    // The value itself; only for the type it holds (check with Is<T>).
    template <typename T>
    [[nodiscard]] const T& Get() const {
        return *static_cast<const T*>(_value);
    }
    // Its value text: invariant-culture text of a simple value, else JSON.
    [[nodiscard]] std::string ToText(const Json::IJsonProvider& json) const { return _toText(_value, json); }

private:
    std::type_index _type;
    const void* _value;
    bool _isSimple;
    std::string (*_toText)(const void*, const Json::IJsonProvider&);
};

// Where a read puts the value it found.
class StoredValueOut {
public:
    template <typename T>
    explicit StoredValueOut(T& target)
        : _type(typeid(T)),
          _target(&target),
          _isSimple(IsSimpleType<T>),
          _fromText([](void* t, std::string_view text, const Json::IJsonProvider& json) {
              *static_cast<T*>(t) = ValueText::FromText<T>(text, json);
          }) {}

    [[nodiscard]] std::type_index Type() const { return _type; }
    [[nodiscard]] bool IsSimple() const { return _isSimple; }
    template <typename T>
    [[nodiscard]] bool Is() const {
        return _type == typeid(T);
    }
    template <typename T>
    [[nodiscard]] T& Get() const {
        return *static_cast<T*>(_target);
    }
    // Converts a value text into the target; throws FormatException,
    // OverflowException or the codec's error when it does not convert.
    void FromText(std::string_view text, const Json::IJsonProvider& json) const { _fromText(_target, text, json); }

private:
    std::type_index _type;
    void* _target;
    bool _isSimple;
    void (*_fromText)(void*, std::string_view, const Json::IJsonProvider&);
};

class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    template <typename T>
    void SetValue(const std::string& key, const T& value) {
        SetStoredValue(key, StoredValue(value));
    }
    // The stored value, or defaultValue when the key holds nothing. A stored
    // text that does not convert to T throws (FormatException,
    // OverflowException, or the JSON codec's error).
    template <typename T>
    T GetValue(const std::string& key, T defaultValue) {
        T value = std::move(defaultValue);
        GetStoredValue(key, StoredValueOut(value));
        return value;
    }
    // T is only for symmetry with the other operations.
    template <typename T = void>
    void Delete(const std::string& key) {
        DeleteKey(key);
    }
    virtual void DeleteAll() = 0;
    template <typename T = void>
    bool HasKey(const std::string& key) {
        return HasStoredKey(key);
    }
    virtual void ForceSave() = 0;

protected:
    virtual void SetStoredValue(const std::string& key, const StoredValue& value) = 0;
    // Fills `out` and answers true when the key holds a value; leaves it and
    // answers false otherwise.
    virtual bool GetStoredValue(const std::string& key, const StoredValueOut& out) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual bool HasStoredKey(const std::string& key) = 0;
};

}  // namespace Quillfern::DataManagement
