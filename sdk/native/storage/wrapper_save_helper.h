#pragma once
// WrapperSaveHelper: the native-bridge facades' small persistent store. Each
// key has a folder of its own under SaveDirectory/"com.quillfern.wrappers";
// every write goes to one of backupCount + 1 slot files ("0.bytes",
// "1.bytes", ...): the first missing slot, else the one written least
// recently, so the previous value survives a damaged write; a slot that is a
// folder is passed over for the one after the last. Reads take the newest slot
// that holds data. Failures are reported as handled exceptions
// (module "wrapper", source "WrapperSaveHelper") and never thrown.
//
// Keys are folder names: a key that is empty or holds a path separator, ".."
// or NUL is refused (reported, nothing written, reads answer false).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace Quillfern::Native {

class WrapperSaveHelper {
public:
    static constexpr const char* FolderName = "com.quillfern.wrappers";
    static constexpr const char* Source = "WrapperSaveHelper";
    // Slots hold small values; a larger slot (or a device in its place) is
    // damaged and is not read further.
    static constexpr std::size_t MaxSlotBytes = 16u << 20;

    explicit WrapperSaveHelper(std::int32_t backupCount) : _backupCount(backupCount) {}

    // An empty text or array deletes the key; otherwise writes the next slot.
    void Save(const std::string& key, const std::string& text);
    void Save(const std::string& key, const std::vector<std::uint8_t>& bytes);
    // The 8-byte binary date form, little-endian, followed by the CRC-32 of
    // those 8 bytes (4 bytes, little-endian).
    void Save(const std::string& key, const Engine::DateTime& value);
    static constexpr std::size_t CheckedDateBytes = 12;
    // The bare 8-byte form that earlier versions wrote, still read. It has no checksum, so
    // its date must be one such a version could have written: the Unix epoch (a device that
    // knew no install date answered 0), or a day from FirstReleaseYear to today, within a
    // day either way for the time zone of an unspecified or local date.
    static constexpr std::size_t BareDateBytes = 8;
    static constexpr int FirstReleaseYear = 2020;

    bool TryToRead(const std::string& key, std::string& text) const;
    bool TryToRead(const std::string& key, std::vector<std::uint8_t>& bytes) const;
    // The newest slot that holds a date: the checked form with a matching
    // checksum, or the bare form with a date it could hold. Damaged slots are
    // reported (parse_error) and passed over; false with the zero date when
    // no slot holds a date.
    bool TryToRead(const std::string& key, Engine::DateTime& value) const;

    // Deletes every file of the key's folder (the folder stays).
    void Delete(const std::string& key);

    // Reports that the key's value, read back, cannot be used (`message` says why), for a
    // caller that parses what it read.
    void ReportDamaged(const std::string& key, const std::string& message) const;

    // The root folder: SaveDirectory/"com.quillfern.wrappers", computed once;
    // SetRootFolder replaces it (tests, other data folders).
    static std::filesystem::path RootFolder();
    static void SetRootFolder(std::filesystem::path folder);

    // The slot file a write of the key would use now.
    [[nodiscard]] std::filesystem::path NextSlot(const std::string& key) const;

private:
    // The newest "*.bytes" file of the key whose content `accept` takes;
    // empty, unreadable (a folder, a device, over MaxSlotBytes) and refused
    // files met on the way are reported and skipped.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadSlots(
        const std::string& key, const std::function<bool(const std::vector<std::uint8_t>&)>& accept) const;
    void Write(const std::string& key, const std::vector<std::uint8_t>& bytes);
    static bool IsValidKey(const std::string& key);

    std::int32_t _backupCount;
};

}  // namespace Quillfern::Native
