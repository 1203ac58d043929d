#pragma once
// Checked reads of JSON values that come from outside the stand-in (its
// settings file, the game's request texts): nesting is bounded before a text
// is parsed, and a number is taken only when it fits its field.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace NativeSdk {

// Deepest nesting of arrays and objects a text may have; deeper texts are
// refused before parsing (copying or printing a deeper value would recurse
// that deep).
inline constexpr std::size_t MaxJsonNesting = 64;

// True when the text's arrays and objects nest at most `limit` deep (brackets
// inside strings do not count).
bool NestingWithin(std::string_view text, std::size_t limit = MaxJsonNesting);

// Parses the text; null when it is not JSON, nests too deep, or holds a
// number JSON cannot represent (1e400).
std::optional<nlohmann::json> ParseBounded(std::string_view text, std::string* error = nullptr);

// The largest record file or settings file the stand-in reads; a larger one
// (or a device in its place) is refused as damaged.
inline constexpr std::size_t MaxRecordFileBytes = 16u << 20;

// The stand-in's own record files: the file's value, null when it is missing,
// is larger than MaxRecordFileBytes or does not read (ParseBounded). Written
// through the staged write (Engine::FileSystem::WriteAtomic), so a process
// killed mid-write or a full disk keeps the old file (and a refusing folder
// is said once, Engine::StorageNotice); false when the write failed.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);
bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value);

// The value as T when it is a number that fits T (Engine::JsonNumberAs).
using Engine::JsonNumberAs;

// The member `key` of `object` as T (a text, or a number that fits T);
// `fallback` when `object` is not an object or the member is missing or of
// another kind. Never throws, unlike json::value.
template <typename T>
T FieldOr(const nlohmann::json& object, const char* key, T fallback) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        return JsonNumberAs<T>(*it).value_or(fallback);
    }
}

// True when `object` is an object whose member `key`, if it has one, is of
// the kind FieldOr reads as T.
template <typename T>
bool FieldKindFits(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string();
    } else {
        return JsonNumberAs<T>(*it).has_value();
    }
}

}  // namespace NativeSdk
