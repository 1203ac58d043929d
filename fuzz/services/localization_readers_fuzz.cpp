// The localization readers of packaged and downloaded files: a language file
// in its JSON and binary forms, the language list (files.json), the culture
// settings (culture.json), the font settings (fonts.json), a font set's
// file and a downloaded font bundle (the rate prompt's fonts). A file that is not what its reader wants gives no
// result; any crash, sanitizer report or escaping exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/common/fuzz_input.h"
#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/services/localization/fonts/font_bundle.h"
#include "sdk/services/localization/localization_data.h"
#include "sdk/services/localization/packaged_settings.h"

namespace {

using namespace Quillfern::Localization;

void LanguageFile(const HdFuzz::Input& in, bool binary) {
    std::optional<LocalizationData> data;
    std::string error;
    const bool ok = binary ? LocalizationTextFileUtils::TryParse(in.Bytes, false, false, data, error)
                           : LocalizationTextFileUtils::TryParse(in.Text(), true, false, data, error);
    if (ok != data.has_value()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The readers report damaged files; the reports go nowhere here.
    FuzzRecords::InstallDroppingAnalytics();
    const auto in = HdFuzz::Pick(data, size, 7);
    if (!in) return 0;
    const auto noFont = [](const std::string&) { return std::filesystem::path(); };
    switch (in->Reader) {
        case 0:
            LanguageFile(*in, false);
            break;
        case 1:
            LanguageFile(*in, true);
            break;
        case 2: {
            const auto manifest = HdFuzz::WriteTemp("localization", "files.json", in->Bytes);
            (void)PackagedSettings::LoadLocalizationFiles(manifest, manifest.parent_path());
            break;
        }
        case 3:
            (void)PackagedSettings::LoadCultureInfoConfig(HdFuzz::WriteTemp("localization", "culture.json", in->Bytes));
            break;
        case 4: {
            const auto file = HdFuzz::WriteTemp("localization", "fonts.json", in->Bytes);
            (void)PackagedSettings::LoadFontSettings(file, file.parent_path(), noFont);
            break;
        }
        case 5: {
            std::string error;
            (void)PackagedSettings::ParseFontFile("latin", in->Text(), noFont, error);
            break;
        }
        default: {
            const auto bundle = HdFuzz::WriteTemp("localization", "fonts.bundle", in->Bytes);
            const auto extracted = bundle.parent_path() / "extracted";
            std::filesystem::remove_all(extracted);
            std::string error;
            if (!FontBundle::Load(bundle, extracted, error) && error.empty()) std::abort();
            break;
        }
    }
    return 0;
}
