#pragma once
// The rate prompt's own fonts. RateUsFontsSettings lists the font sets
// (RateUsRichTextFontFileMeta: the language codes a set serves and the content
// id of its font bundle). RateUsFontsController follows the prompt's
// localization controller: on a language change it picks the first set that
// lists the language and takes its font file once the bundle is on the device
// (RateUsRichTextFontsProviderExternal asks the content service for it and
// reports when it arrives). Until then, or when no set lists the language, it
// is not ready and the prompt's windows use the app's fonts. It does not
// register itself as the app's font controller. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"

namespace Quillfern::VEXA {
class ResourcesProvider;
}
namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::RateUs {

struct RateUsRichTextFontFileMeta {
    std::vector<std::string> Languages;
    std::string VexaLink;
};

struct RateUsFontsSettings {
    std::vector<std::shared_ptr<RateUsRichTextFontFileMeta>> Fonts;
    // Kept for the settings' layout; the prompt always downloads its fonts.
    bool _useLocalBundles = false;
    [[nodiscard]] bool UseLocalBundles() const { return false; }
    // Content upkeep: prefixes every font's link with "u6_".
    void AddLinksPrefix();
    // The settings from JSON {"Fonts":[{"Languages":["en","de"],"VexaLink":"rate_us_font_latin"}]};
    // null with `error` for text that is not such a list.
    [[nodiscard]] static std::shared_ptr<RateUsFontsSettings> FromJson(const std::string& text, std::string& error);
};

class RateUsRichTextFontsProviderExternal final
    : public std::enable_shared_from_this<RateUsRichTextFontsProviderExternal> {
public:
    explicit RateUsRichTextFontsProviderExternal(std::shared_ptr<VEXA::ResourcesProvider> content)
        : _content(std::move(content)) {}
    Core::Event<const RateUsRichTextFontFileMeta*>& FontDownloaded() { return _fontDownloaded; }
    // Cached: yes. Otherwise a download starts (priority 0), reported by FontDownloaded, and the answer is no.
    bool IsFontDownloaded(const RateUsRichTextFontFileMeta& meta);
    // The font file of the cached bundle; null when it is not cached or cannot be read (then the resource is
    // invalidated and the read failure reported).
    std::shared_ptr<Localization::RichTextFontFile> GetFontFile(const RateUsRichTextFontFileMeta& meta);
    void UnloadFont(const RateUsRichTextFontFileMeta& meta) { _loadedBundles.erase(&meta); }
    [[nodiscard]] bool IsLoaded(const RateUsRichTextFontFileMeta& meta) const { return _loadedBundles.contains(&meta); }

private:
    std::shared_ptr<VEXA::ResourcesProvider> _content;
    std::map<const RateUsRichTextFontFileMeta*, std::shared_ptr<Localization::RichTextFontFile>> _loadedBundles;
    Core::Event<const RateUsRichTextFontFileMeta*> _fontDownloaded;
};

class RateUsRichTextFontsProvider {
public:
    RateUsRichTextFontsProvider(std::vector<std::shared_ptr<RateUsRichTextFontFileMeta>> metas,
                                std::shared_ptr<VEXA::ResourcesProvider> content);
    // Passes every finished download on as FontsUpdated.
    void Initialize();
    Core::Event<const RateUsRichTextFontFileMeta*>& FontsUpdated() { return _fontsUpdated; }
    // The first set listing the code exactly; null when none does.
    [[nodiscard]] std::shared_ptr<RateUsRichTextFontFileMeta> SelectFontFileMeta(const std::string& code) const;
    // The downloaded set's font file; null for no set or while it is not downloaded.
    std::shared_ptr<Localization::RichTextFontFile> GetFontFile(
        const std::shared_ptr<RateUsRichTextFontFileMeta>& meta);
    void UnloadFont(const std::shared_ptr<RateUsRichTextFontFileMeta>& meta);
    // Whether the two codes use one font set: the first set listing either decides.
    [[nodiscard]] bool IsSameFonts(const std::string& currentCode, const std::string& newCode) const;
    [[nodiscard]] RateUsRichTextFontsProviderExternal& External() const { return *_external; }

private:
    std::vector<std::shared_ptr<RateUsRichTextFontFileMeta>> _metas;
    std::shared_ptr<RateUsRichTextFontsProviderExternal> _external;
    Core::Event<const RateUsRichTextFontFileMeta*> _fontsUpdated;
    Core::Subscription _downloaded;
};

class RateUsFontsController final : public Localization::RichTextFontsControllerBase {
    QF_TYPE(RateUsFontsController, Localization::RichTextFontsControllerBase);
    RateUsFontsController(Localization::LocalizationControllerBase* localization,
                          std::shared_ptr<RateUsFontsSettings> settings,
                          std::shared_ptr<VEXA::ResourcesProvider> content);
    void Initialize();
    // The current file's first font of the style; null without a file or such a font.
    std::shared_ptr<Localization::IRichTextFont> GetFont(Localization::ProjectFontStyle style) override;
    [[nodiscard]] bool IsFontReady() const { return _isFontReady; }
    [[nodiscard]] RateUsRichTextFontsProvider& Provider() { return *_provider; }
    [[nodiscard]] const std::shared_ptr<RateUsRichTextFontFileMeta>& CurrentMeta() const { return _currentMeta; }

private:
    void OnLanguageChanged();
    void OnFontsUpdated(const RateUsRichTextFontFileMeta* meta);

    Localization::LocalizationControllerBase* _localization;
    std::unique_ptr<RateUsRichTextFontsProvider> _provider;
    std::shared_ptr<Localization::RichTextFontFile> _currentFile;
    std::shared_ptr<RateUsRichTextFontFileMeta> _currentMeta;
    std::string _currentCode;
    bool _isFontReady = false;
    Core::Subscription _languageToken, _updatedToken;
};

}  // namespace Quillfern::RateUs
