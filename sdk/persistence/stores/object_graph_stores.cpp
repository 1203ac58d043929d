/*
 * Keeps one value per file in a folder, as a record stream that the compressed store puts inside
 * gzip. Calls by key go through GetPath, which refuses keys that leave the folder; reading and
 * writing then continue in the calls by full path. Encode and Decode serve both these and the
 * in-memory calls of the compressed store, so files and memory hold the same form. A
 * SerializationException ends in those two helpers, where it is logged, while cast and gzip errors
 * pass on to the caller.
 */
#include "sdk/persistence/stores/object_graph_stores.h"

#include "engine/platform/file_system.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/q_debug.h"
#include "sdk/persistence/stores/gzip_utils.h"

namespace Quillfern::DataManagement {

using Engine::FileSystem;

namespace ObjectGraph {

namespace {
// The fold over || stops at the first type the value holds and gives false when none matches.
template <typename... T>
bool TryFrom(const StoredValue& value, ObjectGraphValue& out) {
    return ((value.Is<T>() ? (out = value.Get<T>(), true) : false) || ...);
}
// Assigns when target and graph value have exactly the same type. There is no widening: a stored
// int32_t does not fill an int64_t target.
template <typename... T>
bool TryTo(const ObjectGraphValue& value, const StoredValueOut& out) {
    return ((out.Is<T>() && std::holds_alternative<T>(value) ? (out.Get<T>() = std::get<T>(value), true) : false) ||
            ...);
}
}  // namespace

ObjectGraphValue FromStored(const StoredValue& value) {
    ObjectGraphValue out;
    // This list and the one in ToStored must name the alternatives of ObjectGraphValue other than
    // monostate; a type left out here could not be stored.
    if (!TryFrom<bool, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double, char,
                 std::string, std::vector<uint8_t>>(value, out)) {
        throw SerializationException("The type is not marked as serializable by the object-graph format.");
    }
    return out;
}

void ToStored(const ObjectGraphValue& value, const StoredValueOut& out) {
    if (std::holds_alternative<std::monostate>(value)) {
        return;  // a stored null leaves the target as it is
    }
    if (!TryTo<bool, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double, char, std::string,
               std::vector<uint8_t>>(value, out)) {
        throw Core::InvalidCastException("Unable to cast the stored object to the requested type.");
    }
}

}  // namespace ObjectGraph

BinaryFileDataProvider::BinaryFileDataProvider(std::string prepath)
    : BinaryFileDataProvider(std::move(prepath), false) {}

BinaryFileDataProvider::BinaryFileDataProvider(std::string prepath, bool compressed)
    : _prepath(std::move(prepath)), _compressed(compressed) {
    // The check looks at the member because the parameter has already been moved from.
    if (_prepath.empty()) {
        throw Core::ArgumentNullException("prepath");
    }
    if (!_compressed) {
        (void)FileSystem::CreateDirectories(_prepath);
    }
}

CompressedBinaryFileDataProvider::CompressedBinaryFileDataProvider(std::string prepath)
    : BinaryFileDataProvider(std::move(prepath), true) {}

namespace {

// The record stream of a value; nothing (logged) for a type the format does not accept.
std::optional<std::vector<uint8_t>> Encode(const StoredValue& value, bool compressed) {
    std::vector<uint8_t> bytes;
    try {
        bytes = ObjectGraphFormat::Write(ObjectGraph::FromStored(value));
    } catch (const SerializationException& e) {
        Core::QDebug::LogError(std::string("Failed to serialize. Reason: ") + e.what());
        return std::nullopt;
    }
    return compressed ? *GZipUtils::Compress(bytes) : bytes;
}

// Decodes a record stream (inside gzip when compressed) into `out`; false (logged) when it does not read.
bool Decode(std::vector<uint8_t> bytes, bool compressed, const StoredValueOut& out) {
    if (compressed) {
        // This stands outside the try, so a GZipException reaches the caller. If decompression
        // returns nothing, the empty vector fails at the first byte Read asks for and ends as a
        // logged false.
        bytes = GZipUtils::DecompressFile(bytes).value_or(std::vector<uint8_t>{});
    }
    try {
        // An InvalidCastException from ToStored is not caught below: asking for the wrong type is
        // an error of the caller, not damaged content.
        ObjectGraph::ToStored(ObjectGraphFormat::Read(bytes), out);
    } catch (const SerializationException& e) {
        Core::QDebug::LogError(std::string("Failed to deserialize. Reason: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace

// An empty result stands for a type the format does not accept; an accepted value yields at least
// a header and an end record before compression.
std::vector<uint8_t> CompressedBinaryFileDataProvider::EncodeCompressed(const StoredValue& value) {
    return Encode(value, true).value_or(std::vector<uint8_t>{});
}

bool CompressedBinaryFileDataProvider::DecodeCompressed(const std::vector<uint8_t>& bytes, const StoredValueOut& out) {
    return Decode(bytes, true, out);
}

std::string BinaryFileDataProvider::GetPath(const std::string& key) const {
    // The key becomes a file name, so it is checked before it is joined to the folder; "../out" is
    // refused, for example.
    if (!IsSafeStoreKey(key)) {
        throw Core::ArgumentException("The key '" + key + "' would name a file outside the store's folder");
    }
    return FileSystem::Combine(_prepath, key);
}

void BinaryFileDataProvider::SetStoredValue(const std::string& key, const StoredValue& value) {
    SetStoredValueByFullPath(GetPath(key), value);
}

void BinaryFileDataProvider::SetStoredValueByFullPath(const std::string& fullPath, const StoredValue& value) {
    const auto bytes = Encode(value, _compressed);
    // Encode has already logged the reason. A file stored earlier under this path stays as it was.
    if (!bytes) {
        return;
    }
    if (auto status = FileSystem::WriteAtomic(fullPath, *bytes); !status.Ok()) {
        throw std::runtime_error(status.ErrorMessage());  // a folder that cannot be opened reaches the caller
    }
}

bool BinaryFileDataProvider::GetStoredValue(const std::string& key, const StoredValueOut& out) {
    return GetStoredValueByFullPath(GetPath(key), out);
}

bool BinaryFileDataProvider::GetStoredValueByFullPath(const std::string& fullPath, const StoredValueOut& out) {
    // A missing file is an ordinary answer and is sorted out before the read, which would log it
    // as an error.
    if (!FileSystem::FileExists(fullPath)) {
        return false;
    }
    std::vector<uint8_t> bytes;
    // The read is bounded by DataFileReadLimit; a failed read is logged and counts as no value.
    if (auto status = FileSystem::ReadAllBytes(fullPath, bytes, FileSystem::DataFileReadLimit); !status.Ok()) {
        Core::QDebug::LogError(status.ErrorMessage());
        return false;
    }
    // A byte vector asked of the plain store receives the whole file, record wrapping included:
    // the two bytes {1, 2} stored as a value read back as their 30-byte stream. The compressed
    // store decodes them as it does other types.
    if (!_compressed && out.Is<std::vector<uint8_t>>()) {
        out.Get<std::vector<uint8_t>>() = std::move(bytes);  // raw bytes, not decoded
        return true;
    }
    return Decode(std::move(bytes), _compressed, out);
}

bool BinaryFileDataProvider::HasStoredKey(const std::string& key) {
    return FileSystem::FileExists(GetPath(key));
}
void BinaryFileDataProvider::DeleteKey(const std::string& key) {
    (void)FileSystem::Delete(GetPath(key));
}

void BinaryFileDataProvider::DeleteAll() {
    // Goes by what the folder lists, not by keys the store has written, so files put there by
    // other means are deleted too.
    for (const auto& file : FileSystem::ListFiles(_prepath)) {
        (void)FileSystem::Delete(file);
    }
}

}  // namespace Quillfern::DataManagement
