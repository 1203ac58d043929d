// localization_packer: turns the JSON sources of the language files into the
// binary container the game loads.
//
//   localization_packer --manifest data/localization/files.json
//       --sources data/localization/sources --output <build>/data/localization/Binary
//   (one command line)
//
// Every file of the manifest must have a source <File>.json that parses (no
// repeated or empty key) and a valid entry (languages, main code in its code
// list); the tool stops with a message naming the file otherwise.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/services/localization/localization_data.h"
#include "sdk/services/localization/packaged_settings.h"

namespace L = Quillfern::Localization;

int main(int argc, char** argv) {
    std::filesystem::path manifest, sources, output;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--manifest") == 0) manifest = argv[i + 1];
        if (std::strcmp(argv[i], "--sources") == 0) sources = argv[i + 1];
        if (std::strcmp(argv[i], "--output") == 0) output = argv[i + 1];
    }
    if (manifest.empty() || sources.empty() || output.empty()) {
        std::fprintf(stderr, "usage: localization_packer --manifest FILE --sources DIR --output DIR\n");
        return 2;
    }
    const auto set = L::PackagedSettings::LoadLocalizationFiles(manifest, output);
    if (set->FilesList.empty()) {
        std::fprintf(stderr, "%s: no language files\n", manifest.string().c_str());
        return 1;
    }
    std::filesystem::create_directories(output);
    for (const auto& file : set->FilesList) {
        std::string error;
        if (!file->IsValid(error)) {
            std::fprintf(stderr, "%s: %s: %s\n", manifest.string().c_str(), file->FileCode().c_str(), error.c_str());
            return 1;
        }
        const auto codes = file->LanguageCodes();
        if (std::find(codes.begin(), codes.end(), file->LanguageCode()) == codes.end()) {
            std::fprintf(stderr, "%s: %s: main code %s is not among its languages\n", manifest.string().c_str(),
                         file->FileCode().c_str(), file->LanguageCode().c_str());
            return 1;
        }
        const auto source = sources / (file->FileCode() + ".json");
        const auto bytes = L::ReadFileBytes(source);
        std::optional<L::LocalizationData> data;
        if (!bytes || !L::LocalizationTextFileUtils::TryParse(std::string(bytes->begin(), bytes->end()), false, false,
                                                              data, error)) {
            std::fprintf(stderr, "%s: %s\n", source.string().c_str(), bytes ? error.c_str() : "can't read the file");
            return 1;
        }
        const auto packed = L::LocalizationDataSerializerFacade::Serialize(*data);
        const auto target = output / (file->FileCode() + ".bytes");
        const auto temporary = target.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
            if (!out) {
                std::fprintf(stderr, "%s: can't write\n", temporary.c_str());
                return 1;
            }
        }
        std::filesystem::rename(temporary, target);
    }
    return 0;
}
