#pragma once
// The rate prompt's own texts as its downloaded bundle carries them: the asset
// of type "RateUsLocalizationConfig", JSON in the layout of the app's event
// text files (one entry per language file):
//
//   {"UseHindu":false,"UseHijriCalendar":false,
//    "Files":[{"LanguageCode":"en,en_us","IsDefault":true,
//              "Texts":{"LocalizationList":[{"Key":"rate_us_title","Value":"Enjoying the game?"}]}}]}
//
// RateUsLocalizationTextFiles is the file set the prompt's text provider reads.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/localization/localization_files.h"

namespace Quillfern::RateUs {

class RateUsLocalizationConfig {
public:
    static constexpr std::string_view BundleAssetType = "RateUsLocalizationConfig";

    std::vector<std::shared_ptr<Localization::LocalizationTextFile>> FilesList;
    bool UseHindu = false;
    bool UseHijriCalendar = false;

    // A new list holding the same entries.
    [[nodiscard]] std::vector<std::shared_ptr<Localization::ILocalizationFile>> Files() const {
        return {FilesList.begin(), FilesList.end()};
    }

    // The asset read from its bytes; null with `error` when they are not a file list whose every entry has a
    // language code and texts that parse.
    [[nodiscard]] static std::shared_ptr<RateUsLocalizationConfig> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                   std::string& error);
};

class RateUsLocalizationTextFiles final : public Localization::ILocalizationFiles {
public:
    RateUsLocalizationTextFiles(std::vector<std::shared_ptr<Localization::ILocalizationFile>> files, bool useHindu,
                                bool useHijriCalendar)
        : _files(std::move(files)), _useHindu(useHindu), _useHijriCalendar(useHijriCalendar) {}
    explicit RateUsLocalizationTextFiles(const RateUsLocalizationConfig& config)
        : RateUsLocalizationTextFiles(config.Files(), config.UseHindu, config.UseHijriCalendar) {}

    [[nodiscard]] std::vector<std::shared_ptr<Localization::ILocalizationFile>> Files() const override {
        return _files;
    }
    [[nodiscard]] bool UseHindu() const override { return _useHindu; }
    [[nodiscard]] bool UseHijriCalendar() const override { return _useHijriCalendar; }

private:
    std::vector<std::shared_ptr<Localization::ILocalizationFile>> _files;
    bool _useHindu;
    bool _useHijriCalendar;
};

}  // namespace Quillfern::RateUs
