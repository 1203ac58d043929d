#pragma once
// Downloaded font bundles. A bundle is untrusted input, so its format is ours
// and checked before anything is used: a QFR package (bounded reader) no
// larger than MaxBundleBytes holding the manifest "font_bundle.json" with the
// magic "HDFB1", the font set's fonts by style and its font files, each
// listed with its size and CRC-32 and stored as its own asset. Files are
// written out to a folder for the renderer; names are plain file names.
//
//   {"Magic":"HDFB1","FontFile":"cjk",
//    "Fonts":[{"Style":"BodyDefault","Font":"face.ttf","Face":0,"FontSize":34,"LineSpace":0,"CharSpace":0}],
//    "Files":[{"Name":"face.ttf","Size":123456,"Crc32":305419896}]}

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/localization/fonts/rich_text_font.h"

namespace Quillfern::Localization {

struct FontBundle {
    static constexpr const char* ManifestName = "font_bundle.json";
    static constexpr const char* Magic = "HDFB1";
    static constexpr std::uintmax_t MaxBundleBytes = 64u << 20;
    static constexpr std::uint64_t MaxFileBytes = 32u << 20;
    static constexpr std::size_t MaxFiles = 16;
    // The shader the bundle's fonts are drawn with.
    static constexpr const char* ShaderName = "TextMeshPro/Mobile/Distance Field";

    // The bundle's font file with its fonts' files under `extractDir`, or null with `error`.
    static std::shared_ptr<RichTextFontFile> Load(const std::filesystem::path& bundle,
                                                  const std::filesystem::path& extractDir, std::string& error);
    // The bundle bytes for a font set (content tools and tests).
    static std::vector<std::uint8_t> Build(const std::string& fontFileName, const std::string& fontsJson,
                                           const std::map<std::string, std::vector<std::uint8_t>>& files);
};

}  // namespace Quillfern::Localization
