/*
 * Runs a multi-line text field inside a scroll area: it holds the text and caret itself and draws
 * them through engine parts. Init finds the parts and has to run first. Update turns input into
 * edits, and each accepted or restored text goes through Changed, which lays it out, sizes the
 * field, places the caret and tells the handler. LateUpdate then lets either a drag or the caret
 * decide the scroll position, and redraws the fades and the handle. Both work only while
 * subscribed, and typing also needs the field to be selected.
 */
#include "sdk/ui/rateus/feedback_window_input_field.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/rateus/feedback_input_scroll.h"
#include "sdk/ui/rateus/rate_us_theme_keys.h"
#include "sdk/ui/rateus/rate_us_windows.h"

namespace Quillfern::RateUs {

namespace Scroll = FeedbackInputScroll;

namespace {

// Drops the error text; a failure shows as a null chain, which both callers check.
std::shared_ptr<const Engine::Font> DefaultChain() {
    std::string error;
    return Engine::Font::Default(error);
}

}  // namespace

// One set of callbacks shared by all fields, returned by reference so that either can be replaced
// before Init. The names come from the engine's default font chain.
FeedbackWindowInputField::SystemFonts& FeedbackWindowInputField::InstalledFonts() {
    static SystemFonts fonts{[] {
                                 std::vector<std::string> names;
                                 if (auto chain = DefaultChain()) {
                                     for (std::size_t i = 0; i < chain->FamilyCount(); ++i)
                                         names.push_back(chain->Family(i).regular->FamilyName());
                                 }
                                 return names;
                             },
                             [](const std::string& name) -> std::shared_ptr<const Engine::Font> {
                                 auto chain = DefaultChain();
                                 if (!chain) return nullptr;
                                 // Builds a new chain with the wanted family first and the others
                                 // behind it in their old order, so characters it lacks can still
                                 // be found. From A, B, C the name B gives B, A, C. An unknown
                                 // name gives null, and Init then leaves the fonts alone.
                                 auto font = std::make_shared<Engine::Font>();
                                 for (std::size_t i = 0; i < chain->FamilyCount(); ++i)
                                     if (chain->Family(i).regular->FamilyName() == name)
                                         font->AddFamily(chain->Family(i));
                                 if (font->FamilyCount() == 0) return nullptr;
                                 for (std::size_t i = 0; i < chain->FamilyCount(); ++i)
                                     if (chain->Family(i).regular->FamilyName() != name)
                                         font->AddFamily(chain->Family(i));
                                 return font;
                             }};
    return fonts;
}

void FeedbackWindowInputField::Init() {
    auto rectOf = [this](const char* name) {
        return dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(GetTransform(), name));
    };
    ScrollAreaRect = rectOf("Scroll");
    ScrollArea =
        ScrollAreaRect ? ScrollAreaRect->GetGameObject().GetComponent<Engine::UI::ScrollRect>().get() : nullptr;
    Rect = rectOf("Field");
    TextComponent = Engine::FindPart<Engine::UI::Text>(*this, "Message");
    TextRect = TextComponent ? dynamic_cast<Engine::UI::RectTransform*>(&TextComponent->GetTransform()) : nullptr;
    Placeholder = Engine::FindPart<Engine::UI::Text>(*this, "Placeholder");
    // Searched for under the text, so the caret's position is relative to the text's own
    // rectangle.
    Caret = TextComponent ? Engine::FindPart<Engine::UI::Image>(*TextComponent, "Caret") : nullptr;
    Scrollbar = Engine::FindPartObject(*this, "Scrollbar");
    ScrollbarHandle = rectOf("Handle");
    FadeTop = Engine::FindPartObject(*this, "FadeTop");
    FadeBottom = Engine::FindPartObject(*this, "FadeBottom");
    if (ScrollArea && Rect) {
        ScrollArea->content = std::static_pointer_cast<Engine::UI::RectTransform>(Rect->shared_from_this());
        ScrollArea->horizontal = false;
        ScrollArea->vertical = true;
        ScrollArea->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    }
    if (auto canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>()) _scaleFactor = canvas->ScaleFactor();
    // A canvas without a usable scale counts as unscaled.
    if (_scaleFactor <= 0) _scaleFactor = 1;
    if (Caret) {
        Caret->SetColor(RateThemeColor(RateThemeColorsKey::RateFeedbackInputFieldCaretColor, Caret->GetColor()));
        Caret->GetGameObject().SetActive(false);
    }
    if (TextComponent) {
        // Typed text is shown as typed: no tags.
        auto settings = TextComponent->Settings();
        settings.richText = false;
        TextComponent->SetSettings(settings);
    }
    // The device's font; with no installed font names the template's fonts stay.
    auto& fonts = InstalledFonts();
    const auto name = Scroll::PickFontName(fonts.Names ? fonts.Names() : std::vector<std::string>{});
    auto font = name.empty() || !fonts.Make ? nullptr : fonts.Make(name);
    if (font) {
        // Both texts get the same font and size, so the typed text starts out looking like the
        // placeholder it replaces. The font is set first, then the size in a fresh copy of the
        // settings.
        for (auto* text : {TextComponent, Placeholder}) {
            if (!text) continue;
            text->SetFont(font);
            auto settings = text->Settings();
            settings.fontSize = FontSize;
            text->SetSettings(settings);
        }
    }
    // Hidden until the text has been measured: ResizeInput decides on the scrollbar, and
    // UpdateScroll on the fades from it.
    for (auto* fade : {FadeTop, FadeBottom, Scrollbar})
        if (fade) fade->SetActive(false);
}

// Sets the text from code. It is saved at once as well, so a later change with the keyboard hidden
// does not bring back an older one. The text is taken as it is, without the filter used for
// typing.
void FeedbackWindowInputField::SetText(std::string text) {
    _text = std::move(text);
    _savedText = _text;
    // The caret counts characters, not bytes, and has to stay within 0 and the text's length;
    // Utf8Offset turns it into a byte position for edits.
    _caret = Engine::UI::Utf8Length(_text);
    Changed();
}

void FeedbackWindowInputField::Subscribe(std::function<void(const std::string&)> onChanged) {
    _subscribed = true;
    // There is one handler at a time: a new subscription replaces the last, and an empty one
    // leaves none.
    _changed.clear();
    if (onChanged) _changed.push_back(std::move(onChanged));
}

void FeedbackWindowInputField::Unsubscribe() {
    _subscribed = false;
    _changed.clear();
    // The caret is hidden through the deselection, and Update ignores input from here on.
    Deselect();
}

void FeedbackWindowInputField::Select() {
    _selected = true;
    UpdateCaret();
}

void FeedbackWindowInputField::Deselect() {
    _selected = false;
    UpdateCaret();
}

bool FeedbackWindowInputField::KeyboardShows() const {
    return KeyboardVisible ? KeyboardVisible() : _selected;
}

void FeedbackWindowInputField::SetLocalization(Localization::ILocalizationController* controller) {
    if (!Placeholder) return;
    std::string text;
    if (controller) {
        try {
            text = controller->GetValueByKey(PlaceholderKey);
        } catch (const std::exception&) {
            // A missing translation leaves the placeholder empty instead of stopping the window
            // from opening.
            text.clear();
        }
        // Thai has no placeholder.
        if (controller->GetActual() == "th") text.clear();
    }
    Placeholder->SetText(text);
    auto settings = Placeholder->Settings();
    const bool rightToLeft = controller && controller->IsArabic();
    settings.rightToLeft = rightToLeft;
    settings.horizontal = rightToLeft ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left;
    Placeholder->SetSettings(settings);
    // The window is mirrored as a whole in a right-to-left language: the field's texts read unmirrored.
    for (auto* label : {Placeholder, TextComponent}) {
        if (!label) continue;
        auto scale = label->GetTransform().LocalScale();
        // The parent's -1 times this -1 gives 1, so the letters read the right way round. Writing
        // 1 in the other case undoes it after a change of language.
        scale.x = rightToLeft ? -1.0f : 1.0f;
        label->GetTransform().SetLocalScale(scale);
    }
}

void FeedbackWindowInputField::Update() {
    // Input is read only for a selected field in a subscribed window, so typing meant for
    // something else does not land here.
    if (!_subscribed || !_selected) return;
    auto& input = Engine::Input::Current();
    const auto typed = WithoutRefusedFeedbackCharacters(input.TextInput());
    std::string insert = typed;
    // Return is taken from the key, as a line break added after the characters typed in the same
    // frame.
    if (input.GetKeyDown(Engine::Input::KeyCode::Return)) insert += '\n';
    bool changed = false;
    if (input.GetKeyDown(Engine::Input::KeyCode::Backspace) && _caret > 0) {
        // Finds the bytes of the one character before the caret. In "añ" with the caret at 2 the
        // offsets are 1 and 3, so both bytes of "ñ" go. This runs before the insertion, so a
        // backspace in the same frame removes old text and not what was just typed.
        const auto from = Engine::UI::Utf8Offset(_text, _caret - 1), to = Engine::UI::Utf8Offset(_text, _caret);
        _text.erase(from, to - from);
        --_caret;
        changed = true;
    }
    if (!insert.empty()) {
        _text.insert(Engine::UI::Utf8Offset(_text, _caret), insert);
        _caret += Engine::UI::Utf8Length(insert);
        changed = true;
    }
    if (changed) OnValueChanged();
}

void FeedbackWindowInputField::OnValueChanged() {
    // A change while the keyboard is hidden is not the player's: the saved text comes back.
    if (KeyboardShows()) {
        _savedText = _text;
    } else {
        _text = _savedText;
        // The saved text may be shorter than the edited one, so the caret is pulled back to its
        // end.
        _caret = std::min(_caret, Engine::UI::Utf8Length(_text));
    }
    Changed();
}

void FeedbackWindowInputField::Changed() {
    // The text is set first, because the resize and the caret below measure its layout.
    if (TextComponent) TextComponent->SetText(_text);
    if (Placeholder) Placeholder->GetGameObject().SetActive(_text.empty());
    ResizeInput();
    UpdateCaret();
    // Goes over a copy, as a handler may subscribe or unsubscribe and so clear the list in the
    // middle of the loop. Handlers come last and see the field fully updated.
    for (const auto& handler : std::vector(_changed)) handler(_text);
}

void FeedbackWindowInputField::OnApplicationPause(bool paused) {
    if (paused) {
        // Saved before the deselection, so whatever changes the text while the app is away is
        // undone on return. The field stays deselected then, until it is selected again.
        _savedText = _text;
        Deselect();
    } else if (_text != _savedText) {
        SetText(_savedText);
    }
}

std::size_t FeedbackWindowInputField::LineCount() {
    const auto* layout = TextComponent ? TextComponent->Layout() : nullptr;
    // At least 1, even for an empty text or before there is a layout, so callers can divide by it.
    return layout ? std::max<std::size_t>(layout->LineCount(), 1) : 1;
}

std::size_t FeedbackWindowInputField::LinesUpTo(std::size_t caret) {
    const auto* layout = TextComponent ? TextComponent->Layout() : nullptr;
    if (!layout) return 1;
    std::size_t count = 0;
    for (const auto& line : layout->Lines())
        if (line.firstCharacterIndex <= caret) ++count;
    // A caret after a final line break stands on the empty line below.
    if (caret > 0 && caret == Engine::UI::Utf8Length(_text) && !_text.empty() && _text.back() == '\n' &&
        count == layout->LineCount())
        ++count;
    return std::max<std::size_t>(count, 1);
}

// Measures the text and fits the scrolled rectangle to it. With 10 lines of 190 in all and a
// height offset of -10, 200 is needed; if 100 is visible, a line is 19 high, 90 / 19 gives 4 whole
// lines, and 3 is kept.
void FeedbackWindowInputField::ResizeInput() {
    if (!TextComponent || !TextRect) return;
    const std::size_t lines = LineCount();
    const float preferred = TextComponent->PreferredHeight();
    const float offset = TextRect->SizeDelta().y;
    const float needed = preferred - offset;
    const float visible = ScrollAreaRect ? ScrollAreaRect->Size().y : needed;
    // A negative result means the text fits; the last count then stays as it was.
    if (const int most = Scroll::MostVisibleLines(visible, needed, offset, preferred, lines); most >= 0)
        _mostVisibleLines = most;
    if (Rect) {
        // Never lower than the visible part, so a short text still fills the scroll area. The
        // small tolerance below avoids setting the size again over rounding.
        const float height = std::max(needed, visible);
        if (std::abs(Rect->Size().y - height) > 0.01f) Rect->SetSizeDelta({Rect->SizeDelta().x, height});
    }
    // The half unit keeps the bar from appearing when text and area differ by rounding alone.
    if (Scrollbar) Scrollbar->SetActive(needed > visible + 0.5f);
    // A line break typed at the very end opens an empty line, so the area goes straight to the
    // bottom to show it.
    if (!_text.empty() && _text.back() == '\n' && _caret == Engine::UI::Utf8Length(_text)) SetScrollPosition(0);
}

float FeedbackWindowInputField::ScrollPosition() const {
    // Without a scroll area the text counts as standing at its top.
    return ScrollArea ? ScrollArea->NormalizedPosition().y : 1.0f;
}

void FeedbackWindowInputField::SetScrollPosition(float y) {
    if (!ScrollArea) return;
    // Motion left over from a drag would otherwise carry the text away from the position set here.
    ScrollArea->StopMovement();
    ScrollArea->SetVerticalNormalizedPosition(std::clamp(y, 0.0f, 1.0f));
}

void FeedbackWindowInputField::LateUpdate() {
    if (!_subscribed) return;
    std::size_t lines = LineCount();
    const bool dragging = ScrollArea && ScrollArea->Dragging();
    if (dragging) {
        // The caret goes to the line the drag brought to the top, once the field is typed in again.
        const auto top = Scroll::TopLine(ScrollPosition(), lines, _mostVisibleLines);
        const auto* layout = TextComponent ? TextComponent->Layout() : nullptr;
        // LineCount reports at least 1, so the layout's own count is checked before its lines are
        // indexed.
        if (layout && top < layout->LineCount()) _rememberedCaret = layout->Lines()[top].firstCharacterIndex;
        // Stays set while the field is not selected, so a drag made then still moves the caret on
        // the first frame after Select.
        _applyCaret = true;
    } else if (_selected) {
        if (_wasDragging || _applyCaret) {
            // The text may have become shorter since the drag, so the remembered place is limited
            // to its length.
            _caret = std::min(_rememberedCaret, Engine::UI::Utf8Length(_text));
            _applyCaret = false;
            UpdateCaret();
        } else {
            // Follows the caret while nothing is dragged, so it is up to date when the next drag
            // starts.
            _rememberedCaret = _caret;
        }
        const auto caretLine = LinesUpTo(_caret);
        // Set on every selected frame without a drag, so the view keeps following the caret. The
        // call also lowers the local line count, which is not used after this.
        SetScrollPosition(Scroll::PositionForCaret(caretLine, lines, _mostVisibleLines));
    }
    _wasDragging = dragging;
    UpdateScroll();
}

void FeedbackWindowInputField::UpdateScroll() {
    const bool active = Scrollbar && Scrollbar->ActiveSelf();
    std::size_t lines = LineCount();
    // The same reduction as in PositionForCaret, so the fades go by the number of scroll steps.
    // With 10 lines and 3 most visible, 7 steps remain and a fade goes out within 1/21 of its end.
    if (_mostVisibleLines > 0 && static_cast<std::size_t>(_mostVisibleLines) < lines)
        lines -= static_cast<std::size_t>(_mostVisibleLines);
    const float y = ScrollPosition();
    const auto fades = Scroll::FadesAt(y, lines, active);
    if (FadeTop) FadeTop->SetActive(fades.top);
    if (FadeBottom) FadeBottom->SetActive(fades.bottom);
    // The handle spans the visible share of the text, placed by the position.
    if (!active || !ScrollbarHandle || !Rect || !ScrollAreaRect) return;
    // At least 1, so an empty rectangle does not cause a division by zero.
    const float content = std::max(Rect->Size().y, 1.0f);
    // An area of 100 over a content of 200 gives 0.5: the handle spans 0.5 to 1 at the top and 0
    // to 0.5 at the bottom. The lower limit of 0.1 keeps it visible for a very long text.
    const float share = std::clamp(ScrollAreaRect->Size().y / content, 0.1f, 1.0f);
    ScrollbarHandle->SetAnchorMin({0, (1 - share) * y});
    ScrollbarHandle->SetAnchorMax({1, (1 - share) * y + share});
}

void FeedbackWindowInputField::UpdateCaret() {
    if (!Caret || !TextComponent) return;
    Caret->GetGameObject().SetActive(_selected);
    // Asks the layout for the place of the character index, so the text has to be set before this
    // runs.
    const auto place = TextComponent->CaretAt(_caret);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&Caret->GetTransform())) {
        // The place is measured downwards from the top while anchored y grows upwards, hence the
        // minus sign. The caret takes the height given for its place and a fixed width of 2.
        rect->SetAnchoredPosition({place.x, -place.top});
        rect->SetSizeDelta({2, place.height});
    }
}

}  // namespace Quillfern::RateUs
