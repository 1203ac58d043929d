#include "sdk/ui/standard/language_font.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/structure_revision.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/ui/text.h"
#include "sdk/core/q_debug.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"

namespace Quillfern::UI {

namespace L10n = Quillfern::Localization;

Localization::LocalizedRichTextFont* ApplyLanguageFont(Engine::UI::Text* label, Localization::ProjectFontStyle style,
                                                       bool styleSizes) {
    if (!label) return nullptr;
    auto& object = label->GetGameObject();
    if (!object.GetComponent<Localization::UiRichText>()) object.AddComponent<Localization::UiRichText>();
    auto font = object.GetComponent<Localization::LocalizedRichTextFont>();
    if (!font) {
        font = object.AddComponent<Localization::LocalizedRichTextFont>();
        font->FontStyle = style;
    }
    font->NeedUpdateFontStyleSettings = styleSizes;
    // A started component applies a changed style itself; a new one applies its style when started.
    font->SetProjectFontStyle(style);
    font->OnStarted();
    return font.get();
}

namespace {

std::shared_ptr<L10n::FontAsset> AssetOf(L10n::RichTextFontsControllerBase& fonts, L10n::ProjectFontStyle style) {
    auto font = fonts.GetFont(style);
    return font ? font->Asset() : nullptr;
}

std::string KeyOf(const std::shared_ptr<L10n::FontAsset>& asset) {
    return asset ? asset->Path.string() + "#" + std::to_string(asset->FaceIndex) : std::string();
}

// A face file loaded once; null (reported once) when it cannot be read.
std::shared_ptr<Engine::FontFace> FaceOf(const std::shared_ptr<L10n::FontAsset>& asset) {
    static std::map<std::string, std::shared_ptr<Engine::FontFace>> faces;
    if (!asset) return nullptr;
    const auto key = KeyOf(asset);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    std::string error;
    auto face = Engine::FontFace::Load(asset->Path.string(), error, asset->FaceIndex);
    if (!face) Core::QDebug::LogWarning("language fonts: " + asset->Path.string() + " cannot be read: " + error);
    faces[key] = face;
    return face;
}

}  // namespace

std::shared_ptr<const Engine::Font> LanguageFontChain() {
    auto* fonts = L10n::RichTextFontsControllerBase::Instance();
    if (!fonts) return nullptr;
    using Style = L10n::ProjectFontStyle;
    const auto regular = AssetOf(*fonts, Style::BodyDefault);
    if (!regular) return nullptr;
    const auto bold = AssetOf(*fonts, Style::BodyBold);
    const auto italic = AssetOf(*fonts, Style::BodyItalic);
    const auto boldItalic = AssetOf(*fonts, Style::BodyBoldItalic);
    static std::map<std::string, std::shared_ptr<const Engine::Font>> chains;
    const auto key = KeyOf(regular) + "|" + KeyOf(bold) + "|" + KeyOf(italic) + "|" + KeyOf(boldItalic);
    if (auto it = chains.find(key); it != chains.end()) return it->second;
    std::shared_ptr<Engine::Font> chain;
    if (auto face = FaceOf(regular)) {
        chain = std::make_shared<Engine::Font>();
        // A style whose face is the regular one's is left to the engine to embolden or slant.
        const auto own = [&](const std::shared_ptr<L10n::FontAsset>& asset) {
            return KeyOf(asset) == KeyOf(regular) ? nullptr : FaceOf(asset);
        };
        chain->AddFamily(Engine::FontFamily{face, own(bold), own(italic), own(boldItalic)});
        std::string error;
        if (auto fallback = Engine::Font::Default(error))
            for (std::size_t i = 0; i < fallback->FamilyCount(); ++i) chain->AddFamily(fallback->Family(i));
    }
    chains[key] = chain;
    return chain;
}

namespace {

enum class Texts { All, WithoutFont };

// Whether there was a chain to apply.
bool ApplyChain(Engine::GameObject& root, Texts which) {
    const auto chain = LanguageFontChain();
    if (!chain) return false;
    for (const auto& text : root.GetComponentsInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)) {
        if (which == Texts::WithoutFont && text->font) continue;
        if (text->GetGameObject().GetComponent<L10n::LocalizedRichTextComponent>()) continue;
        text->SetFont(chain);
    }
    return true;
}

}  // namespace

void ApplyLanguageFonts(Engine::GameObject& root) {
    (void)ApplyChain(root, Texts::All);
}

void LanguageFonts::OnEnable() {
    if (auto* fonts = L10n::RichTextFontsControllerBase::Instance()) {
        Engine::Handle<LanguageFonts> self(*this);
        _fontsToken = fonts->FontsUpdated().Subscribe([self] {
            if (auto root = self.Get()) root->_pending = true;
        });
    }
    Apply();
    _pending = true;
}

void LanguageFonts::OnDisable() {
    _fontsToken.Reset();
    _pending = false;
}

void LanguageFonts::LateUpdate() {
    // A text comes under the root only with a change of the tree's shape: while it keeps the shape
    // of the last pass, there is nothing new to look at.
    const std::uint64_t revision = Engine::StructureRevision();
    if (!_pending) {
        if (revision == _passedRevision) return;
        // Texts added since the last pass that have no font of their own yet.
        if (ApplyChain(GetGameObject(), Texts::WithoutFont)) _passedRevision = revision;
        return;
    }
    _pending = false;
    if (ApplyChain(GetGameObject(), Texts::All)) _passedRevision = revision;
}

void LanguageFonts::Apply() {
    ApplyLanguageFonts(GetGameObject());
}

}  // namespace Quillfern::UI
