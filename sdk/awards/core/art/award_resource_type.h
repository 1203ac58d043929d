#pragma once
// The two pictures of an award and where each one lives: the path suffix
// after the catalog record's "res" folder and the index of its CRC in the
// record's "crc" list.

#include <cstdint>
#include <map>
#include <string>

namespace Quillfern::Awards {

enum class AwardResourceType : std::int32_t { Thumbnail = 0, Fullscreen = 1 };

// Path suffix per kind: "thumbnail", "full_screen".
const std::map<AwardResourceType, std::string>& AwardResourceTypes();
// CRC index per kind: 0, 1.
const std::map<AwardResourceType, int>& AwardResourceCrcIndex();

}  // namespace Quillfern::Awards
