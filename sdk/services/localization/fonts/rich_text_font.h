/*
 * Models fonts from the settings down to a single style. The settings list metas, each tying
 * language codes to a lazily loaded font file; the file holds fonts, and each font pairs a style
 * with an asset and its metrics. Objects are passed as shared pointers, so a change to an asset
 * through one holder is seen by the others. Screens work with IRichTextFont, while the bundle and
 * settings code builds the concrete classes.
 */
#pragma once
// Fonts of a language's font set and the font settings: which set serves
// which language codes, packaged or downloaded as a bundle.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/localization/fonts/project_font_style.h"
#include "sdk/services/localization/text_asset.h"

namespace Quillfern::Localization {

// The renderer's font: a font file (face index for collections) and the
// material's shader name, set for fonts that come from a bundle.
struct FontAsset {
    std::string Name;
    // For a bundle font this lies in the folder the bundle was extracted to.
    std::filesystem::path Path;
    int FaceIndex = 0;
    // FontBundle::Load fills this after the font file has been parsed; it is empty until someone
    // sets it.
    std::string ShaderName;
};

// The view of a font that callers get. Style and metrics are read-only here; only the charset
// asset and the two version strings can be replaced.
class IRichTextFont {
public:
    virtual ~IRichTextFont() = default;
    [[nodiscard]] virtual ProjectFontStyle Style() const = 0;
    // Gives the shared asset and not a copy, so writing to it affects every font that holds the
    // same one.
    [[nodiscard]] virtual std::shared_ptr<FontAsset> Asset() const = 0;
    [[nodiscard]] virtual std::shared_ptr<TextAsset> CharsetAsset() const = 0;
    virtual void SetCharsetAsset(std::shared_ptr<TextAsset> asset) = 0;
    [[nodiscard]] virtual std::string UpdateCharsetVersion() const = 0;
    virtual void SetUpdateCharsetVersion(std::string version) = 0;
    [[nodiscard]] virtual std::string UpdateFontVersion() const = 0;
    virtual void SetUpdateFontVersion(std::string version) = 0;
    [[nodiscard]] virtual int Padding() const = 0;
    [[nodiscard]] virtual int FontSize() const = 0;
    [[nodiscard]] virtual float LineSpace() const = 0;
    [[nodiscard]] virtual float CharSpace() const = 0;
};

class RichTextFont : public IRichTextFont {
public:
    RichTextFont() = default;
    // Leaves the charset asset and the versions empty, and padding and sampling size at their
    // defaults.
    RichTextFont(ProjectFontStyle style, std::shared_ptr<FontAsset> asset, int fontSize, float lineSpace,
                 float charSpace)
        : _style(style), _asset(std::move(asset)), _fontSize(fontSize), _lineSpace(lineSpace), _charSpace(charSpace) {}
    // Copies everything; the sampling size only from another RichTextFont.
    explicit RichTextFont(const IRichTextFont& other);

    [[nodiscard]] ProjectFontStyle Style() const override { return _style; }
    [[nodiscard]] std::shared_ptr<FontAsset> Asset() const override { return _asset; }
    [[nodiscard]] std::shared_ptr<TextAsset> CharsetAsset() const override { return _charsetAsset; }
    void SetCharsetAsset(std::shared_ptr<TextAsset> asset) override { _charsetAsset = std::move(asset); }
    [[nodiscard]] std::string UpdateCharsetVersion() const override { return _updateCharsetVersion; }
    void SetUpdateCharsetVersion(std::string version) override { _updateCharsetVersion = std::move(version); }
    [[nodiscard]] std::string UpdateFontVersion() const override { return _updateFontVersion; }
    void SetUpdateFontVersion(std::string version) override { _updateFontVersion = std::move(version); }
    [[nodiscard]] int Padding() const override { return _padding; }
    [[nodiscard]] int FontSize() const override { return _fontSize; }
    [[nodiscard]] float LineSpace() const override { return _lineSpace; }
    [[nodiscard]] float CharSpace() const override { return _charSpace; }
    [[nodiscard]] int SamplingPointSize() const { return _samplingPointSize; }

private:
    ProjectFontStyle _style = ProjectFontStyle::BodyDefault;
    std::shared_ptr<FontAsset> _asset;
    std::shared_ptr<TextAsset> _charsetAsset;
    // There is no setter, so the default of 2 stays unless the font is copied from one with
    // another padding.
    int _padding = 2;
    // Readable only through the concrete class, so code holding an IRichTextFont can't see it.
    int _samplingPointSize = 40;
    int _fontSize = 0;
    float _lineSpace = 0;
    float _charSpace = 0;
    std::string _updateCharsetVersion;
    std::string _updateFontVersion;
};

class RichTextFontFileAbstract {
public:
    virtual ~RichTextFontFileAbstract() = default;
    // Not const, because an implementation may build its list during the call.
    [[nodiscard]] virtual std::vector<std::shared_ptr<IRichTextFont>> Fonts() = 0;
};

class RichTextFontFile : public RichTextFontFileAbstract {
public:
    RichTextFontFile() = default;
    RichTextFontFile(std::string name, std::vector<std::shared_ptr<RichTextFont>> fonts)
        : _name(std::move(name)), _fonts(std::move(fonts)) {}
    [[nodiscard]] const std::string& Name() const { return _name; }
    // The file's own list by reference, with the concrete type. Fonts() returns a new vector of
    // interface pointers to the same objects.
    [[nodiscard]] const std::vector<std::shared_ptr<RichTextFont>>& RichTextFonts() const { return _fonts; }
    // The cached list, built from the fonts when missing or empty.
    [[nodiscard]] std::vector<std::shared_ptr<IRichTextFont>> Fonts() override;

private:
    std::string _name;
    std::vector<std::shared_ptr<RichTextFont>> _fonts;
    // Can't go stale, as nothing in this class changes _fonts after construction. With no fonts it
    // stays empty and is simply rebuilt on each call.
    std::vector<std::shared_ptr<IRichTextFont>> _cachedFonts;
};

// A lazily loaded reference to a packaged font file.
class LazyFontFile {
public:
    using Loader = std::function<std::shared_ptr<RichTextFontFile>()>;
    // Without a loader or a file, Get() gives null.
    LazyFontFile() = default;
    explicit LazyFontFile(Loader loader) : _loader(std::move(loader)) {}
    // Counts as loaded at once, so Get() returns this file, even a null one.
    explicit LazyFontFile(std::shared_ptr<RichTextFontFile> file) : _value(std::move(file)), _loaded(true) {}
    // Runs the loader at most once per object. A copy made before the first call carries its own
    // loader and flag, so it loads separately.
    std::shared_ptr<RichTextFontFile> Get();

private:
    Loader _loader;
    std::shared_ptr<RichTextFontFile> _value;
    bool _loaded = false;
};

// One font set. Providers recognize a set by the address of its meta and not by its contents, so a
// copy counts as a different set.
struct RichTextFontFileMeta {
    // Compared exactly with the current language code, so "en" doesn't match "en_us".
    std::vector<std::string> Languages;
    // Also needed for downloaded sets, as it serves while the bundle isn't cached yet.
    LazyFontFile FontFileReference;
    // false: the set is a downloaded bundle; true: only the packaged file is used.
    bool isDynamic = true;
    // The id under which the bundle is looked up, downloaded and invalidated at the resources
    // provider.
    std::string VexaLink;
};

struct RichTextFontsControllerSettings {
    // Order matters: when two sets list the same code, the first one serves it. Null entries are
    // allowed and skipped by RichTextFontsProvider.
    std::vector<std::shared_ptr<RichTextFontFileMeta>> _fonts;
    [[nodiscard]] const std::vector<std::shared_ptr<RichTextFontFileMeta>>& Fonts() const { return _fonts; }
};

}  // namespace Quillfern::Localization
