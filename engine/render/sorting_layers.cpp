/*
 * Keeps one process-wide list of layer names, where a name's index is its drawing value, and a
 * counter that tells holders of looked-up values when to look again. Define replaces the list and
 * raises the counter; the other functions only read.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
std::uint64_t g_generation = 1;

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{std::string(SortingLayers::DefaultName)};
    return layers;
}
}  // namespace

void SortingLayers::Define(const std::vector<std::string>& namesInDrawOrder) {
    std::vector<std::string> layers;
    for (const std::string& name : namesInDrawOrder) {
        if (name.empty()) throw std::invalid_argument("sorting layer names must not be empty");
        if (std::find(layers.begin(), layers.end(), name) != layers.end())
            throw std::invalid_argument("sorting layer \"" + name + "\" is listed twice");
        layers.push_back(name);
    }
    if (std::find(layers.begin(), layers.end(), DefaultName) == layers.end())
        layers.insert(layers.begin(), std::string(DefaultName));
    // Reached only after every name has passed, so a throw leaves the old order and generation in
    // place.
    Layers() = std::move(layers);
    ++g_generation;
}

std::uint64_t SortingLayers::Generation() {
    return g_generation;
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

int SortingLayers::ValueOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // This second search succeeds because the list contains the default name from the start and
    // Define keeps it there.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), DefaultName);
    return static_cast<int>(it - layers.begin());
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

}  // namespace Engine
