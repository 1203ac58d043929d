/*
 * Compares and hashes an identifier by its four numbers; the std::hash specialisation forwards to
 * Hash, so the identifier can key unordered containers.
 */
#pragma once
// QuillId: a four-part numeric identifier.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Quillfern::Core {

struct QuillId {
    std::uint32_t SystemId = 0;
    std::uint32_t SubsystemId = 0;
    std::uint32_t ItemId = 0;
    std::uint32_t PartId = 0;

    constexpr QuillId() = default;
    constexpr QuillId(std::uint32_t system, std::uint32_t subsystem, std::uint32_t item, std::uint32_t part = 0)
        : SystemId(system), SubsystemId(subsystem), ItemId(item), PartId(part) {}

    friend constexpr bool operator==(const QuillId&, const QuillId&) = default;

    [[nodiscard]] std::size_t Hash() const {
        // Multiplying before adding makes the position of a part count: where std::hash returns
        // the integer itself, all zeros give 17 * 31^4 = 15699857, a PartId of 1 adds 1 and an
        // ItemId of 1 adds 31.
        std::size_t h = 17;
        for (std::uint32_t part : {SystemId, SubsystemId, ItemId, PartId})
            h = h * 31 + std::hash<std::uint32_t>{}(part);
        return h;
    }
};

}  // namespace Quillfern::Core

template <>
struct std::hash<Quillfern::Core::QuillId> {
    std::size_t operator()(const Quillfern::Core::QuillId& id) const noexcept { return id.Hash(); }
};
