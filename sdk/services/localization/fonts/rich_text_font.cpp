/*
 * Implements copying a font through its interface, caching a file's font list and loading a font
 * file on first use.
 */
#include "sdk/services/localization/fonts/rich_text_font.h"

namespace Quillfern::Localization {

RichTextFont::RichTextFont(const IRichTextFont& other)
    : _style(other.Style()),
      _asset(other.Asset()),
      _charsetAsset(other.CharsetAsset()),
      _padding(other.Padding()),
      _fontSize(other.FontSize()),
      _lineSpace(other.LineSpace()),
      _charSpace(other.CharSpace()),
      _updateCharsetVersion(other.UpdateCharsetVersion()),
      _updateFontVersion(other.UpdateFontVersion()) {
    // The interface has no sampling size, so a font of another class leaves the default of 40.
    if (const auto* rich = dynamic_cast<const RichTextFont*>(&other)) _samplingPointSize = rich->_samplingPointSize;
}

std::vector<std::shared_ptr<IRichTextFont>> RichTextFontFile::Fonts() {
    if (_cachedFonts.empty()) _cachedFonts.assign(_fonts.begin(), _fonts.end());
    return _cachedFonts;
}

std::shared_ptr<RichTextFontFile> LazyFontFile::Get() {
    if (!_loaded) {
        // Set before the loader runs, so a null result is remembered too and the loader isn't
        // tried again.
        _loaded = true;
        if (_loader) _value = _loader();
    }
    return _value;
}

}  // namespace Quillfern::Localization
