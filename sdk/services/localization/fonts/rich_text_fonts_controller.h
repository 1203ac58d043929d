/*
 * Splits font selection into layers. RichTextFontsController follows the language and answers
 * requests by style, RichTextFontsProvider chooses the set and its source, and
 * RichTextFontsProviderExternal handles bundles through IFontResourcesProvider. Requests go down
 * these layers, and finished downloads come back up as events carrying the set's address.
 * Initialize must run on the controller before it can give out fonts.
 */
#pragma once
// Fonts per language: the font set of the loaded language, from the packaged
// font file or, for sets served as downloaded bundles, from the bundle once
// it is on the device (the packaged file serves until then).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/type_key.h"
#include "sdk/services/localization/fonts/rich_text_font.h"

namespace Quillfern::Localization {

class LocalizationControllerBase;

// What the fonts need of the content-delivery service.
class IFontResourcesProvider {
public:
    using PathCallback = std::function<void(const std::string&)>;
    virtual ~IFontResourcesProvider() = default;
    [[nodiscard]] virtual bool IsResourceCached(const std::string& id) const = 0;
    // Callers here use the path only if the result is true and `path` holds a value.
    virtual bool GetResourcePath(const std::string& id, std::optional<std::string>& path) = 0;
    // RichTextFontsProviderExternal passes one callback for both kinds of success, so an
    // implementation that calls both would raise its event twice.
    virtual void GetResourcePathAsync(const std::string& id, PathCallback onSuccess, std::function<void()> onFailure,
                                      PathCallback onRetrySuccess, int priority) = 0;
    virtual void InvalidateResource(const std::string& id) = 0;
};

struct RichTextFontsControllerSetup {
    // May be null; sets meant for download then use their packaged file.
    std::shared_ptr<IFontResourcesProvider> ResourcesProvider;
};

// Must be owned by a shared_ptr, because the download callback takes a weak reference to the
// object. Without such an owner that reference is empty and FontDownloaded is never raised.
class RichTextFontsProviderExternal : public std::enable_shared_from_this<RichTextFontsProviderExternal> {
public:
    explicit RichTextFontsProviderExternal(std::shared_ptr<IFontResourcesProvider> resources)
        : _resourcesProvider(std::move(resources)) {}
    Core::Event<const RichTextFontFileMeta*>& FontDownloaded() { return _fontDownloaded; }
    // Cached: yes. Otherwise a download starts (priority 0) and the answer is no.
    bool IsFontDownloaded(const RichTextFontFileMeta& meta);
    // Starts no download. Gives null if the bundle has no path yet or can't be loaded.
    std::shared_ptr<RichTextFontFile> GetFontFile(const RichTextFontFileMeta& meta);
    // If the set is already loaded, `path` isn't looked at; call UnloadFont first to read a new
    // file.
    std::shared_ptr<RichTextFontFile> LoadFont(const RichTextFontFileMeta& meta, const std::string& path);
    void UnloadFont(const RichTextFontFileMeta& meta);
    void InvalidateFontAndSendException(const RichTextFontFileMeta& meta);
    [[nodiscard]] bool IsLoaded(const RichTextFontFileMeta& meta) const { return _loadedBundles.contains(&meta); }

private:
    std::shared_ptr<IFontResourcesProvider> _resourcesProvider;
    // Keyed by address, so a meta must stay alive while its entry exists. RichTextFontsProvider
    // holds its metas in _fontsMetas for its own lifetime.
    std::map<const RichTextFontFileMeta*, std::shared_ptr<RichTextFontFile>> _loadedBundles;
    Core::Event<const RichTextFontFileMeta*> _fontDownloaded;
};

class RichTextFontsProvider {
public:
    RichTextFontsProvider(std::shared_ptr<RichTextFontsControllerSettings> settings,
                          const RichTextFontsControllerSetup& setup);
    // Until this has run, no set counts as external and GetFontFile uses packaged files only.
    void Initialize();
    // Null when no set lists the code; GetFontFile accepts that null and returns null in turn.
    [[nodiscard]] std::shared_ptr<RichTextFontFileMeta> SelectFontFileMeta(const std::string& code) const;
    [[nodiscard]] std::shared_ptr<RichTextFontFileMeta> GetFontFileMeta(const std::string& code) const {
        return SelectFontFileMeta(code);
    }
    std::shared_ptr<RichTextFontFile> GetFontFile(const std::shared_ptr<RichTextFontFileMeta>& meta);
    void UnloadFont(const std::shared_ptr<RichTextFontFileMeta>& meta);
    [[nodiscard]] bool IsSameFonts(const std::string& code1, const std::string& code2) const;
    [[nodiscard]] bool IsExternal(const std::shared_ptr<RichTextFontFileMeta>& meta) const;
    // Passes on the external provider's FontDownloaded with the same address.
    Core::Event<const RichTextFontFileMeta*>& FontsUpdated() { return _fontsUpdated; }
    // Still owned by this provider, so the pointer is valid only as long as the provider is.
    [[nodiscard]] RichTextFontsProviderExternal* External() const { return _providerExternal.get(); }

private:
    std::shared_ptr<RichTextFontsProviderExternal> _providerExternal;
    std::vector<std::shared_ptr<RichTextFontFileMeta>> _fontsMetas;
    // The metas whose isDynamic was false when Initialize ran. A later change to that flag has no
    // effect until Initialize runs again.
    std::vector<std::shared_ptr<RichTextFontFileMeta>> _fontsMetasExternal;
    Core::Event<const RichTextFontFileMeta*> _fontsUpdated;
    // Its handler captures `this`, so the subscription belongs to the provider and must not be
    // handed to a longer-lived owner.
    Core::Subscription _downloadedToken;
};

class RichTextFontsControllerBase {
    QF_TYPE(RichTextFontsControllerBase);
    virtual ~RichTextFontsControllerBase();
    // Null until a controller has been initialized, and again once the registered one is
    // destroyed.
    static RichTextFontsControllerBase* Instance();
    // Carries no data: listeners should call GetFont again, as fonts they got earlier may belong
    // to the previous set.
    Core::Event<>& FontsUpdated() { return _fontsUpdated; }
    virtual std::shared_ptr<IRichTextFont> GetFont(ProjectFontStyle style) = 0;
    virtual void InvokeFontsUpdated() { _fontsUpdated.Raise(); }

protected:
    // The last registered controller wins.
    static void RegisterInstance(RichTextFontsControllerBase* controller);

private:
    Core::Event<> _fontsUpdated;
};

class RichTextFontsController final : public RichTextFontsControllerBase {
    QF_TYPE(RichTextFontsController, RichTextFontsControllerBase);
    RichTextFontsController(LocalizationControllerBase* localization,
                            std::shared_ptr<RichTextFontsControllerSettings> settings,
                            const RichTextFontsControllerSetup& setup);
    // Registers this controller as the instance, connects the events and selects the first font
    // set.
    void Initialize();
    std::shared_ptr<IRichTextFont> GetFont(ProjectFontStyle style) override;
    // A reference to the member, so its content changes with the next language change or finished
    // download. Copy the shared pointer to keep one file.
    [[nodiscard]] const std::shared_ptr<RichTextFontFile>& CurrentFontFile() const { return _currentFontFile; }
    [[nodiscard]] RichTextFontsProvider& Provider() { return *_fontsProvider; }

private:
    void OnLanguageChanged();
    void OnFontUpdated(const RichTextFontFileMeta* meta);

    // Not owned and may be null. The language code is then empty, and no later language change is
    // followed.
    LocalizationControllerBase* _localization;
    std::unique_ptr<RichTextFontsProvider> _fontsProvider;
    // Null when no set lists the language or its file couldn't be loaded.
    std::shared_ptr<RichTextFontFile> _currentFontFile;
    // Kept along with the file to unload the right set on a language change and to recognize
    // updates meant for it.
    std::shared_ptr<RichTextFontFileMeta> _currentFontFileMeta;
    // The code seen at the last language change, also updated when the set stayed the same, so the
    // next comparison starts from the right language.
    std::string _currentCode;
    Core::Subscription _languageToken, _updatedToken;
};

}  // namespace Quillfern::Localization
