#pragma once
// Checked reads of JSON values that come from outside the stand-in (its
// settings file, the game's request texts): nesting is bounded before a text
// is parsed, and a number is taken only when it fits its field.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace NativeSdk
