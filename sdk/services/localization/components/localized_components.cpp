/*
 * Keeps text elements in step with the current language. The base class captures the element's
 * layout at start, fetches both controllers, applies the font and then the text, and subscribes to
 * later changes. The derived classes fetch the value for their key again on each event, or leave
 * the string alone and treat just font and direction. Mirroring is computed from the captured
 * layout, so repeated updates give the same result. The plain text field at the end stands outside
 * this hierarchy and handles its own subscription.
 */
#include "sdk/services/localization/components/localized_components.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Localization {

// ---- base ---------------------------------------------------------------------

void LocalizedRichTextComponent::FindText() {
    _textField = GetComponent<IRichText>();
    _rect = GetComponent<ILayoutRect>();
}

// The flag is set before the work, so a call through OnStarted and the engine's later Start set
// the component up once. The layout is captured before Init, because Init may mirror the element
// at once; captured afterwards, the mirrored state would count as the default.
void LocalizedRichTextComponent::Start() {
    if (_isInitialized) return;
    _isInitialized = true;
    FindText();
    _defaultScale = GetTransform().LocalScale();
    if (_textField) _defaultAnchor = _textField->Alignment();
    if (_rect) {
        _anchoredPosition = _rect->AnchoredPosition();
        _pivots = _rect->Pivot();
    }
    Init();
    Subscribe();
}

// The controllers come first because both updates read them. The font goes in before the text, so
// that a line-order fix during the text update measures with the font of the current language.
void LocalizedRichTextComponent::Init() {
    _localizationController = CreateLocalizationController();
    _fontsController = CreateFontsController();
    UpdateFonts();
    OnLanguageChange();
}

void LocalizedRichTextComponent::Subscribe() {
    // The callbacks reach the component through a handle and do nothing once it has been
    // destroyed.
    Engine::Handle<LocalizedRichTextComponent> self(*this);
    if (_localizationController) {
        _languageToken = _localizationController->OnLanguageChange().Subscribe([self] {
            if (auto s = self.Get()) s->OnLanguageChange();
        });
        _textToken = _localizationController->TextComponentsUpdate().Subscribe([self] {
            if (auto s = self.Get()) s->OnTextComponentsUpdate();
        });
    }
    if (_fontsController) {
        _fontsToken = _fontsController->FontsUpdated().Subscribe([self] {
            if (auto s = self.Get()) s->UpdateFonts();
        });
    }
}

void LocalizedRichTextComponent::Unsubscribe() {
    if (_localizationController) {
        _languageToken.Reset();
        _textToken.Reset();
    }
    _fontsToken.Reset();
}

void LocalizedRichTextComponent::UpdateFontSettings(const IRichTextFont& font) {
    if (!_textField) return;
    _textField->SetFont(font.Asset());
    // With this off, just the font asset changes; spacing and sizes stay as they were set on the
    // text.
    if (NeedUpdateFontStyleSettings) {
        _textField->SetCharacterSpacing(font.CharSpace());
        _textField->SetLineSpacing(font.LineSpace());
        _textField->SetFontSize(static_cast<float>(font.FontSize()));
        _textField->SetFontSizeMax(static_cast<float>(font.FontSize()));
    }
}

void LocalizedRichTextComponent::UpdateFonts() {
    if (!_fontsController) return;
    const auto font = _fontsController->GetFont(GetProjectFontStyle());
    // A style without a font in the current language keeps the font already shown, and Changed is
    // not raised.
    if (!font) return;
    UpdateFontSettings(*font);
    InvokeChanged();
}

// Starts from the values captured in Start, not the current ones, so calling it twice doesn't turn
// the element back. Scale x 2 becomes -2 and pivot x 0.25 becomes 0.75; position x 10 becomes -10
// if the caller asks for it and stays 10 otherwise.
void LocalizedRichTextComponent::SetInversed(bool needInversePosition) {
    if (_textField) _textField->SetAlignment(ArabicRichTextHelper::InvertHorizontalTextAlignment(_defaultAnchor));
    auto scale = _defaultScale;
    scale.x = -scale.x;
    GetTransform().SetLocalScale(scale);
    if (_rect) {
        _rect->SetPivot({1 - _pivots.x, _pivots.y});
        _rect->SetAnchoredPosition(
            {needInversePosition ? -_anchoredPosition.x : _anchoredPosition.x, _anchoredPosition.y});
    }
}

// Writes back the values from Start, which also overwrites any alignment, scale, pivot or position
// that other code has set since.
void LocalizedRichTextComponent::SetDirect() {
    if (_textField) _textField->SetAlignment(_defaultAnchor);
    GetTransform().SetLocalScale(_defaultScale);
    if (_rect) {
        _rect->SetPivot(_pivots);
        _rect->SetAnchoredPosition(_anchoredPosition);
    }
}

// ---- LocalizedRichTextField -----------------------------------------------------

void LocalizedRichTextField::Awake() {
    // The older field fills in when Key is empty; a Key that is set wins.
    if (!_key.empty() && Key.empty()) Key = _key;
}

// Before Start the key is merely stored, and Start shows it.
void LocalizedRichTextField::SetKeyProperty(std::string key) {
    Key = std::move(key);
    if (_isInitialized) UpdateTextValue();
}

void LocalizedRichTextField::SetProjectFontStyle(ProjectFontStyle style) {
    // The same style returns early, so no font is fetched and Changed is not raised.
    if (style == FontStyle) return;
    FontStyle = style;
    if (_isInitialized) UpdateFonts();
}

// Sets the raw value first, then reads it back from the text element, shapes it and sets it again.
// Each update begins with a fresh value from the controller, so already shaped text is not shaped
// twice.
void LocalizedRichTextField::UpdateTextValue() {
    if (!_textField || !_localizationController) return;
    _textField->SetText(_localizationController->GetValueByKey(Key, true));
    // A field that may not use Hindu digits keeps Latin ones, also where the screens draw digits Arabic-Indic.
    _textField->SetLatinDigits(!UseHinduIfPossible);
    if (IsArabic()) {
        if (NeedArabicScaleInverse) SetInversed(NeedInversePosition);
        if (NeedArabicFix) {
            if (NeedPreserveTags) {
                // The tagged string is kept as a member because the line-order fix needs it again,
                // possibly much later, when the rectangle changes.
                _taggedString.emplace(_textField->Text());
                _textField->SetText(_taggedString->ApplyAndSplitLtr());
            } else {
                // Both the field and the language must allow Hindu digits; if either refuses, 12
                // stays 12.
                const bool hindu = UseHinduIfPossible && _localizationController->UseHindu();
                _textField->SetText(ArabicShaper::Shape(_textField->Text(), false, hindu, true, false));
            }
            if (NeedFixLinesOrder) {
                _arabicTextWithoutBreaks = _textField->Text();
                // A width of 0.1 or less means there is no room to break lines in yet, so the fix
                // waits for OnRectTransformDimensionsChange.
                if (_rect && _rect->Width() > _RectTransformSizeDelta) {
                    FixArabicLinesOrder();
                } else {
                    _hasDelayedLinesOrderFix = true;
                }
            }
        }
    } else if (NeedArabicScaleInverse) {
        SetDirect();
    }
    InvokeChanged();
}

void LocalizedRichTextField::FixArabicLinesOrder(const std::string& text) {
    if (!_textField) return;
    // The line fixes work on the lines as laid out, so the layout has to be rebuilt for the text
    // just set before they run.
    _textField->ForceMeshUpdate();
    if (NeedPreserveTags) {
        RichTextExt::FixArabicLinesTagged(*_textField, _taggedString ? &*_taggedString : nullptr);
    } else {
        // The text is empty on a first fix and holds the stored, unbroken text when the width has
        // changed. The tagged branch works from the tagged string instead.
        RichTextExt::FixArabicLines(*_textField, true, text);
    }
}

bool LocalizedRichTextField::IsNeedDelayedLinesOrderFix() const {
    return _hasDelayedLinesOrderFix && _rect && _rect->Width() > _RectTransformSizeDelta;
}

bool LocalizedRichTextField::IsNeedDynamicLinesOrderFix() const {
    // Compares with the width of the last dynamic fix: after 50, a width of 50.05 is ignored and
    // 50.25 counts as a change.
    return NeedFixLinesOrderDynamically && !_arabicTextWithoutBreaks.empty() && IsArabic() && _rect &&
           std::fabs(_rect->Width() - _previousTransformWidth) > _RectTransformSizeDelta;
}

void LocalizedRichTextField::OnRectTransformDimensionsChange() {
    if (!_isInitialized || !IsActiveAndEnabled() || !NeedArabicFix || !NeedFixLinesOrder) return;
    if (IsNeedDelayedLinesOrderFix()) {
        // The mark is dropped even if the language is no longer Arabic, since the text it was
        // meant for has been replaced.
        _hasDelayedLinesOrderFix = false;
        if (IsArabic()) {
            FixArabicLinesOrder();
            // One fix per event is enough. As the width isn't stored here, the next event may
            // still run the dynamic fix at the same width.
            return;
        }
    }
    if (IsNeedDynamicLinesOrderFix()) {
        _previousTransformWidth = _rect->Width();
        FixArabicLinesOrder(_arabicTextWithoutBreaks);
    }
}

// ---- LocalizedRichTextFieldV2 ---------------------------------------------------

void LocalizedRichTextFieldV2::SetKey(std::string key) {
    _key = std::move(key);
    if (_isInitialized) UpdateTextValue();
}

void LocalizedRichTextFieldV2::SetProjectFontStyle(ProjectFontStyle style) {
    if (style == FontStyle) return;
    FontStyle = style;
    if (_isInitialized) UpdateFonts();
}

void LocalizedRichTextFieldV2::FixArabicText() {
    if (_textField) _textField->SetText(ArabicShaper::Shape(_textField->Text(), false, false, false, NeedPreserveTags));
}

// Arabic text is shaped whether or not the element is mirrored; NeedScaleInverse decides about the
// mirroring alone. The right-to-left mode is set for both directions, so a change back from Arabic
// clears it.
void LocalizedRichTextFieldV2::UpdateTextValue() {
    if (!_textField || !_localizationController) return;
    _textField->SetText(_localizationController->GetValueByKey(_key, true));
    const bool rtl = IsArabic();
    _textField->SetRightToLeft(rtl);
    if (NeedScaleInverse) {
        if (rtl) {
            SetInversedScale();
            if (NeedArabicFix) FixArabicText();
        } else {
            SetDirectScale();
        }
    } else if (rtl && NeedArabicFix) {
        FixArabicText();
    }
    InvokeChanged();
}

// ---- LocalizedRichTextFont ------------------------------------------------------

void LocalizedRichTextFont::FindText() {
    LocalizedRichTextComponent::FindText();
    // The search in the children is for an inactive object without a text of its own. An active
    // one keeps a null text, which the other methods check for.
    if (!_textField && !GetGameObject().ActiveInHierarchy()) {
        _textField = GetGameObject().GetComponentInChildren<IRichText>(Engine::IncludeInactive::Yes);
    }
}

void LocalizedRichTextFont::SetProjectFontStyle(ProjectFontStyle style) {
    if (style == FontStyle) return;
    FontStyle = style;
    if (_isInitialized) UpdateFonts();
}

// The reading direction and the mirroring are switched by separate flags, and the string itself is
// not touched.
void LocalizedRichTextFont::UpdateArabic() {
    if (!_textField) return;
    const bool rtl = IsArabic();
    if (NeedArabicRtlSet) _textField->SetRightToLeft(rtl);
    if (NeedArabicScaleInverse) {
        if (rtl) {
            SetInversed(NeedInversePosition);
        } else {
            SetDirect();
        }
    }
}

// ---- LocalizedTextField ---------------------------------------------------------

void LocalizedTextField::Start() {
    _controller = LocalizationControllerBase::Instance();
    _text = GetComponent<IPlainText>();
    // Scale and anchor have to be read before the first update, which may already mirror them.
    _defaultScale = GetTransform().LocalScale();
    if (_text) _defaultAnchor = _text->Anchor();
    UpdateTextValue();
    if (_controller) {
        Engine::Handle<LocalizedTextField> self(*this);
        _token = _controller->OnLanguageChange().Subscribe([self] {
            if (auto s = self.Get()) s->UpdateTextValue();
        });
    }
}

void LocalizedTextField::OnDestroy() {
    _token.Reset();
}

void LocalizedTextField::UpdateTextValue() {
    if (!_text || !_controller) return;
    _text->SetText(_controller->GetValueByKey(Key, true));
    const bool rtl = _controller->IsArabic();
    if (NeedArabicScaleInverse) {
        auto scale = _defaultScale;
        if (rtl) scale.x = -scale.x;
        _text->SetAnchor(rtl ? ArabicTextHelper::InvertHorizontalTextAnchor(_defaultAnchor) : _defaultAnchor);
        GetTransform().SetLocalScale(scale);
    }
    if (rtl && NeedArabicFix) _text->SetText(ArabicShaper::Shape(_text->Text(), false, true, true, false));
}

}  // namespace Quillfern::Localization
