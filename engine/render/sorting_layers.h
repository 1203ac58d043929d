#pragma once
// SortingLayers: the named sorting layers in drawing order. "Default" always
// exists; the game defines the others and their order once at start-up.
// A layer's value is its position in that order (earlier draws first).
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    static constexpr std::string_view DefaultName = "Default";

    // Replaces the layer order. "Default" is added at the front when the list
    // lacks it. Throws std::invalid_argument for an empty or repeated name.
    static void Define(const std::vector<std::string>& namesInDrawOrder);
    // The names in drawing order.
    [[nodiscard]] static const std::vector<std::string>& Names();
    // The value of a named layer; an unknown name gives the value of
    // "Default" (as assigning an unknown layer name does).
    [[nodiscard]] static int ValueOf(std::string_view name);
    [[nodiscard]] static bool Exists(std::string_view name);
    // Changes with every Define, so a value looked up once can be kept until then.
    [[nodiscard]] static std::uint64_t Generation();
};

}  // namespace Engine
