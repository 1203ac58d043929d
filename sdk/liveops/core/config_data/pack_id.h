#pragma once
// The kinds of an event's packages and the id of one package.

#include <cstdint>

namespace LiveOps {

enum class LiveOpsResourceType : std::int32_t { ResourcePack = 0, LevelsPack = 1, Localization = 2, Banner = 3 };

struct PackId {
    LiveOpsResourceType Type = LiveOpsResourceType::ResourcePack;
    int Id = 0;
    friend bool operator==(const PackId&, const PackId&) = default;
};

}  // namespace LiveOps
