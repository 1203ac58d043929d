/*
 * Wraps a package parser as a bundle: both loaders create a bundle only after the parser has
 * accepted its input, and the getters pass lookups on to it. A null parser is the unloaded state,
 * which each getter checks for.
 */
#include "sdk/net/qfcs/asset_bundle.h"

namespace Quillfern::QFCS {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    auto parser = std::make_unique<QFR::QFRPackageParser>();
    if (!parser->Initialize(path)) {
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_parser = std::move(parser);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    auto parser = std::make_unique<QFR::QFRPackageParser>();
    // The bytes are moved into a shared constant buffer, so the parser can hold on to them without
    // a copy.
    if (!parser->Initialize(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)))) {
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_parser = std::move(parser);
    return bundle;
}

std::optional<std::vector<std::uint8_t>> AssetBundle::GetAsset(const std::string& name) {
    if (_parser == nullptr) {
        return std::nullopt;
    }
    return _parser->ResourceBytes(name);
}

std::vector<std::uint32_t> AssetBundle::GetAllAssetHashes() const {
    std::vector<std::uint32_t> hashes;
    if (_parser != nullptr) {
        // Hashes keep the order of the parser's resource list, and each can be passed to the
        // GetAsset overload below.
        for (const auto& resource : _parser->Resources()) {
            hashes.push_back(resource.hash_name);
        }
    }
    return hashes;
}

std::optional<std::vector<std::uint8_t>> AssetBundle::GetAsset(std::uint32_t nameHash) {
    if (_parser == nullptr) {
        return std::nullopt;
    }
    return _parser->ResourceBytes(nameHash);
}

void AssetBundle::Unload() {
    // A second Unload finds a null parser and does nothing.
    if (_parser != nullptr) {
        _parser->Dispose();
        _parser.reset();
    }
}

}  // namespace Quillfern::QFCS
