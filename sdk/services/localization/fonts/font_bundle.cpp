/*
 * Reads font bundles into usable font files and builds such bundles. Load goes from the outside
 * in: bundle size, package, manifest, then each listed file, which is checked before it is written
 * to the extract folder. Only then are the manifest's fonts resolved to the written paths. Build
 * produces the same layout from bytes in memory, computing the sizes and checksums that Load
 * compares.
 */
#include "sdk/services/localization/fonts/font_bundle.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "engine/platform/file_system.h"
#include "sdk/net/qfr/qfr_package_parser.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/services/localization/packaged_settings.h"

namespace Quillfern::Localization {
namespace {

// zlib takes the length as uInt. Load gets here only after the size has matched a declared size of
// at most MaxFileBytes, so the cast keeps the value there.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

// The name is joined to the extract folder, so it must stay a single path component: "face.ttf"
// passes, "a/face.ttf" and ".." don't. A NUL is refused because a C string path would end at it.
bool PlainName(const std::string& name) {
    return !name.empty() && name.size() <= 128 && name.find_first_of("/\\") == std::string::npos && name != "." &&
           name != ".." && name.find('\0') == std::string::npos;
}

}  // namespace

std::shared_ptr<RichTextFontFile> FontBundle::Load(const std::filesystem::path& bundle,
                                                   const std::filesystem::path& extractDir, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(bundle, ec);
    if (ec) {
        error = "can't read the bundle";
        return nullptr;
    }
    if (size > MaxBundleBytes) {
        error = "the bundle is larger than the limit";
        return nullptr;
    }
    QFR::QFRPackageParser parser;
    if (!parser.Initialize(bundle.string())) {
        error = "not a package";
        return nullptr;
    }
    const auto manifestBytes = parser.ResourceBytes(ManifestName);
    // The manifest may take up to 1 MiB (1u << 20 = 1,048,576 bytes). A missing and an oversized
    // one give the same error.
    if (!manifestBytes || manifestBytes->size() > (1u << 20)) {
        error = "no manifest";
        return nullptr;
    }
    // Parsing, at() and get() throw on bad syntax, missing keys and wrong types. The catch at the
    // end turns these into an error and a null result.
    try {
        const auto manifest = nlohmann::json::parse(manifestBytes->begin(), manifestBytes->end());
        if (manifest.value("Magic", std::string()) != Magic) {
            error = "wrong magic";
            return nullptr;
        }
        const auto& files = manifest.at("Files");
        if (!files.is_array() || files.empty() || files.size() > MaxFiles) {
            error = "bad file list";
            return nullptr;
        }
        // Serves twice: it reveals repeated names, and it later gives the path for each font's
        // file name.
        std::map<std::string, std::filesystem::path> written;
        std::filesystem::create_directories(extractDir, ec);
        for (const auto& f : files) {
            const auto name = f.at("Name").get<std::string>();
            const auto declared = f.at("Size").get<std::uint64_t>();
            const auto crc = f.at("Crc32").get<std::uint32_t>();
            // Checked before the bytes are fetched. A repeated name is refused because the second
            // file would replace the first at the same path.
            if (!PlainName(name) || declared > MaxFileBytes || written.contains(name)) {
                error = "bad file entry " + name;
                return nullptr;
            }
            const auto bytes = parser.ResourceBytes(name);
            // The order matters: presence before the dereference, and the cheap size comparison
            // before the checksum runs over all the bytes.
            if (!bytes || bytes->size() != declared || Crc32(*bytes) != crc) {
                error = "file " + name + " is missing or damaged";
                return nullptr;
            }
            const auto target = extractDir / name;
            // Staged: a font extracted by an earlier start stays whole until the new bytes are on disk.
            if (!Engine::FileSystem::WriteAtomic(target.string(), *bytes)) {
                error = "can't write " + target.string();
                return nullptr;
            }
            written[name] = target;
        }
        nlohmann::json fonts;
        fonts["Fonts"] = manifest.at("Fonts");
        // Each font must name a file written above, so the lookup passed to the parser below finds
        // a path for those names.
        for (const auto& font : fonts["Fonts"]) {
            if (!written.contains(font.at("Font").get<std::string>())) {
                error = "a font names a file the bundle lacks";
                return nullptr;
            }
        }
        auto file = PackagedSettings::ParseFontFile(
            manifest.value("FontFile", std::string()), fonts.dump(),
            [&](const std::string& name) { return written.at(name); }, error);
        if (!file) return nullptr;
        // Asset() returns a shared pointer, so the shader name set here stays with the font that
        // is returned.
        for (const auto& font : file->Fonts()) font->Asset()->ShaderName = ShaderName;
        return file;
    } catch (const std::exception& e) {
        error = std::string("bad manifest: ") + e.what();
        return nullptr;
    }
}

// `fontsJson` must be an object with a "Fonts" key; otherwise the JSON library throws to the
// caller. The limits on names, sizes and file count are applied by Load, not here.
std::vector<std::uint8_t> FontBundle::Build(const std::string& fontFileName, const std::string& fontsJson,
                                            const std::map<std::string, std::vector<std::uint8_t>>& files) {
    nlohmann::json manifest;
    manifest["Magic"] = Magic;
    manifest["FontFile"] = fontFileName;
    manifest["Fonts"] = nlohmann::json::parse(fontsJson).at("Fonts");
    manifest["Files"] = nlohmann::json::array();
    QFR::QfrPackageWriter writer;
    for (const auto& [name, bytes] : files) {
        // Three pairs with string keys become one JSON object, giving an entry in the form Load
        // reads.
        manifest["Files"].push_back({{"Name", name}, {"Size", bytes.size()}, {"Crc32", Crc32(bytes)}});
        writer.AddResource(name, bytes);
    }
    const auto text = manifest.dump();
    writer.AddResource(ManifestName, std::vector<std::uint8_t>(text.begin(), text.end()));
    auto built = writer.Build(QFR::QFRDataType::TYPE_COMPRESSED);
    // A failed build gives an empty vector, so callers must test for that before using the bytes.
    return built.Ok() ? built.Value() : std::vector<std::uint8_t>{};
}

}  // namespace Quillfern::Localization
