/*
 * Opens a QFR package from a file or from memory and turns its JSON manifest into a list of
 * assets. Both loaders pass an initialized parser to Open, which creates the bundle only after its
 * checks, so a loaded bundle has a parser and unique asset names. Lookups use the list in memory,
 * while Bytes goes back to the parser. Build writes the layout that Open expects.
 */
#include "sdk/net/bundles/event_asset_bundle.h"

#include <set>

#include <nlohmann/json.hpp>

#include "sdk/net/qfr/qfr_package_parser.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::Bundles {

using Quillfern::Core::Result;

// Defined here because the header only forward-declares the parser, and unique_ptr needs the
// complete type to delete it.
EventAssetBundle::~EventAssetBundle() {
    if (_parser) _parser->Dispose();
}

Result<std::shared_ptr<EventAssetBundle>> EventAssetBundle::LoadFromFile(const std::string& path) {
    auto parser = std::make_unique<QFR::QFRPackageParser>();
    if (!parser->Initialize(path)) return Result<std::shared_ptr<EventAssetBundle>>::Fail("not a package: " + path);
    return Open(std::move(parser), path);
}

Result<std::shared_ptr<EventAssetBundle>> EventAssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    auto parser = std::make_unique<QFR::QFRPackageParser>();
    // The empty check runs first, so the parser never sees an empty buffer. The bytes are moved
    // into shared storage, which lets the parser hold on to them without a copy.
    if (bytes.empty() || !parser->Initialize(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)))) {
        return Result<std::shared_ptr<EventAssetBundle>>::Fail("not a package: the bytes in memory");
    }
    return Open(std::move(parser), "the bytes in memory");
}

Result<std::shared_ptr<EventAssetBundle>> EventAssetBundle::Open(std::unique_ptr<QFR::QFRPackageParser> parser,
                                                                 const std::string& path) {
    // Resources are looked up by the hash of their name, the manifest included.
    const std::uint32_t manifestHash = QFR::HashValue::Hash(std::string_view(ManifestName));
    if (!parser->ContainsHash(manifestHash)) {
        return Result<std::shared_ptr<EventAssetBundle>>::Fail("no manifest in " + path);
    }
    const auto manifestBytes = parser->ResourceBytes(manifestHash);
    // Bounds what reaches the JSON parser: 1048576 bytes pass, one more is refused.
    if (!manifestBytes || manifestBytes->size() > MaxManifestBytes) {
        return Result<std::shared_ptr<EventAssetBundle>>::Fail("unreadable manifest in " + path);
    }
    std::vector<Asset> assets;
    // With exceptions turned off, malformed JSON gives a discarded value, which the check below
    // turns into a failure.
    const auto manifest = nlohmann::json::parse(manifestBytes->begin(), manifestBytes->end(), nullptr, false);
    const auto list = manifest.is_object() ? manifest.find("Assets") : manifest.end();
    if (manifest.is_discarded() || !manifest.is_object() || list == manifest.end() || !list->is_array()) {
        return Result<std::shared_ptr<EventAssetBundle>>::Fail("bad manifest in " + path);
    }
    std::set<std::string> names;
    for (const auto& entry : *list) {
        const auto name = entry.is_object() ? entry.find("Name") : entry.end();
        const auto type = entry.is_object() ? entry.find("Type") : entry.end();
        // The order matters: the iterators are checked before they are dereferenced, and
        // get<std::string> would throw on a value that is not a string. The insert comes last and
        // fails for a repeated name, so two entries called "Banner" refuse the whole bundle even
        // if their types differ.
        if (name == entry.end() || type == entry.end() || !name->is_string() || !type->is_string() ||
            !names.insert(name->get<std::string>()).second) {
            return Result<std::shared_ptr<EventAssetBundle>>::Fail("bad asset entry in the manifest of " + path);
        }
        assets.push_back({name->get<std::string>(), type->get<std::string>()});
    }
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<EventAssetBundle> bundle(new EventAssetBundle());
    bundle->_parser = std::move(parser);
    bundle->_assets = std::move(assets);
    return bundle;
}

// Names must be unique and differ from ManifestName, as each asset is stored under its own name. A
// failed build gives an empty vector, which LoadFromMemory refuses.
std::vector<std::uint8_t> EventAssetBundle::Build(
    const std::vector<std::pair<Asset, std::vector<std::uint8_t>>>& assets) {
    QFR::QfrPackageWriter writer;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [asset, bytes] : assets) {
        list.push_back({{"Name", asset.Name}, {"Type", asset.Type}});
        writer.AddResource(asset.Name, bytes);
    }
    const auto manifest = nlohmann::json{{"Assets", list}}.dump();
    writer.AddResource(ManifestName, std::vector<std::uint8_t>(manifest.begin(), manifest.end()));
    auto built = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED);
    return built.Ok() ? std::move(built.Value()) : std::vector<std::uint8_t>{};
}

bool EventAssetBundle::Contains(const std::string& name) const {
    for (const auto& asset : _assets) {
        if (asset.Name == name) return true;
    }
    return false;
}

// The pointer leads into the bundle's own list, so it is valid only while the bundle lives.
const EventAssetBundle::Asset* EventAssetBundle::Find(const std::string& type, const std::string* name) const {
    for (const auto& asset : _assets) {
        if (asset.Type == type && (name == nullptr || asset.Name == *name)) return &asset;
    }
    return nullptr;
}

// Only the name selects the resource; the type plays no part.
std::optional<std::vector<std::uint8_t>> EventAssetBundle::Bytes(const Asset& asset) const {
    if (!_parser) return std::nullopt;
    return _parser->ResourceBytes(std::string_view(asset.Name));
}

// Accepts any bytes, even none, so it never returns null and leaves the error untouched.
std::shared_ptr<TextBundleAsset> TextBundleAsset::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                  std::string& /*error*/) {
    auto asset = std::make_shared<TextBundleAsset>();
    asset->Text.assign(bytes.begin(), bytes.end());
    return asset;
}

std::shared_ptr<BytesBundleAsset> BytesBundleAsset::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                    std::string& /*error*/) {
    auto asset = std::make_shared<BytesBundleAsset>();
    asset->Bytes = std::move(bytes);
    return asset;
}

}  // namespace Quillfern::Bundles
