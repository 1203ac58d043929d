#pragma once
// Turns a storage key into the name of its file in the save folder.
//
// Keys are mostly fixed names ("player_settings", "Random"), but some carry
// text that came from a server (level ids inside "Event_..." keys, event ids
// in "liveops_booster_save_..."). Such text must never name a file outside
// the save folder. Every key made only of printable characters other than
// '/', '\\' and '%' keeps its name byte for byte, so the files that older
// versions wrote are still found; any other byte is written as "%XX", the
// names "." and ".." are escaped whole, and a name too long for the file
// system keeps a readable prefix followed by a hash of the whole key.

#include <string>
#include <string_view>

namespace Harrowdeck::Core::Data {

struct SaveKeyEncoding {
    // Longest file name produced; leaves room for the storage's copy suffix
    // ("_back00") and a temporary-file suffix within the usual 255 bytes.
    static constexpr std::size_t MaxFileNameLength = 200;

    // The file name of `key` (not empty for a non-empty key). Never contains
    // '/', '\\' or NUL and is never "." or "..".
    [[nodiscard]] static std::string ToFileName(std::string_view key);
};

}  // namespace Harrowdeck::Core::Data
