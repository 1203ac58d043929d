/*
 * Edits UTF-8 text with a caret, a selection and the keyboard. _caret and _anchor count code
 * points and stay between 0 and Length(); Utf8Offset turns them into byte positions just before
 * the string is cut. Typing and deleting go through ReplaceSelection, SetText replaces everything,
 * and both finish in Changed, which updates the text component and raises onValueChanged. The
 * caret and highlight graphics follow only when UpdateVisuals runs.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/space.h"
#include "engine/ui/text.h"

namespace Engine::UI {

namespace {

// Bytes of the code point starting at `i` (1 for a bad or cut sequence).
std::size_t CodePointBytes(const std::string& text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes, and 0xE2 >> 4 is 14,
    // so three. The fallback is 1, never 0, so the callers' loops move on.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + len > text.size()) return 1;
    for (std::size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return len;
}

}  // namespace

std::size_t Utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += CodePointBytes(text, i)) ++n;
    return n;
}

// Byte offset of a code point index; past the end it gives the text's size. In "aé" index 1 is
// byte 1 and index 2 is byte 3.
std::size_t Utf8Offset(const std::string& text, std::size_t codePoints) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < codePoints && i < text.size(); ++n) i += CodePointBytes(text, i);
    return i;
}

std::size_t InputField::Length() const {
    return Utf8Length(_text);
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0 && Utf8Length(text) > characterLimit) text.resize(Utf8Offset(text, characterLimit));
    // Setting the same text leaves the caret alone and raises nothing.
    if (text == _text) return;
    _text = std::move(text);
    _caret = _anchor = Length();
    Changed();
}

void InputField::SetCaretPosition(std::size_t position) {
    _caret = _anchor = std::min(position, Length());
    _blinkStart = Time::UnscaledTime();
}

// The anchor is the end that stays put while the caret moves, so it may lie after the caret.
void InputField::SelectRange(std::size_t anchor, std::size_t caret) {
    _anchor = std::min(anchor, Length());
    _caret = std::min(caret, Length());
    _blinkStart = Time::UnscaledTime();
}

std::string InputField::SelectedText() const {
    const std::size_t a = std::min(_anchor, _caret), b = std::max(_anchor, _caret);
    const std::size_t from = Utf8Offset(_text, a);
    return _text.substr(from, Utf8Offset(_text, b) - from);
}

bool InputField::CaretVisible() const {
    if (!_focused || _anchor != _caret) return false;
    if (caretBlinkRate <= 0) return true;
    // At a rate of 2 the period is 0.5 seconds, with the caret shown for the first 0.25.
    const double period = 1.0 / caretBlinkRate;
    return std::fmod(Time::UnscaledTime() - _blinkStart, period) < period / 2;
}

void InputField::Changed() {
    if (textComponent) textComponent->SetText(_text);
    _blinkStart = Time::UnscaledTime();
    onValueChanged.Raise(_text);
}

void InputField::ReplaceSelection(const std::string& insert) {
    const std::size_t a = std::min(_anchor, _caret), b = std::max(_anchor, _caret);
    std::string add = insert;
    if (characterLimit > 0) {
        // Selected text makes room: limit 10, length 10 and 3 selected leave 3. The inner min
        // keeps the unsigned subtraction from wrapping if the text is already over the limit.
        const std::size_t room = characterLimit - std::min(characterLimit, Length() - (b - a));
        if (Utf8Length(add) > room) add.resize(Utf8Offset(add, room));
    }
    const std::size_t from = Utf8Offset(_text, a), to = Utf8Offset(_text, b);
    // Backspace at the very start ends here, without raising onValueChanged.
    if (add.empty() && from == to) return;
    _text.replace(from, to - from, add);
    _caret = _anchor = a + Utf8Length(add);
    Changed();
}

void InputField::OnSelect(PointerEventData& e) {
    Selectable::OnSelect(e);
    _focused = true;
    SelectRange(0, Length());
}

void InputField::OnDeselect(PointerEventData& e) {
    Selectable::OnDeselect(e);
    // Keeps onEndEdit to one call per focus.
    if (!_focused) return;
    _focused = false;
    _anchor = _caret;
    onEndEdit.Raise(_text);
}

void InputField::OnPointerDown(PointerEventData& e) {
    // Read before the base handler: if the field gets selected during that call, OnSelect sets
    // _focused, and the first press would then lose its select-all to a caret move.
    const bool wasFocused = _focused;
    Selectable::OnPointerDown(e);
    if (!wasFocused || !textComponent) return;
    // A press inside a focused field moves the caret there.
    auto canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    auto& rt = textComponent->Rect();
    const Vector2 local = canvas->ScreenToLocalPointInRectangle(rt, e.position);
    SetCaretPosition(textComponent->IndexAt(local.x - rt.GetRect().x));
}

void InputField::OnUpdateSelected(PointerEventData&) {
    if (!_focused || !IsInteractable()) return;
    const Input::InputState& in = Input::Current();
    using Input::KeyCode;
    const bool shift = in.GetKey(KeyCode::Shift);
    const bool ctrl = in.GetKey(KeyCode::Control);
    const std::size_t length = Length();
    auto move = [&](std::size_t to) {
        _caret = to;
        if (!shift) _anchor = to;
        _blinkStart = Time::UnscaledTime();
    };
    if (in.GetKeyDown(KeyCode::Left)) {
        // Without Shift a selection collapses to its near end: anchor 2 and caret 5 go to 2 here,
        // and to 5 for Right.
        if (!shift && _anchor != _caret)
            move(std::min(_anchor, _caret));
        else
            move(_caret > 0 ? _caret - 1 : 0);
    }
    if (in.GetKeyDown(KeyCode::Right)) {
        if (!shift && _anchor != _caret)
            move(std::max(_anchor, _caret));
        else
            move(std::min(length, _caret + 1));
    }
    if (in.GetKeyDown(KeyCode::Home)) move(0);
    if (in.GetKeyDown(KeyCode::End)) move(length);
    if (ctrl && in.GetKeyDown(KeyCode::A)) SelectRange(0, length);
    if (!readOnly) {
        if (in.GetKeyDown(KeyCode::Backspace)) {
            // With no selection, one code point is selected so that ReplaceSelection can remove
            // it.
            if (_anchor == _caret && _caret > 0) _anchor = _caret - 1;
            ReplaceSelection("");
        }
        if (in.GetKeyDown(KeyCode::Delete)) {
            // Asks for Length() again, as a Backspace in the same call may have shortened the text
            // since `length` was taken.
            if (_anchor == _caret && _caret < Length()) _anchor = _caret + 1;
            ReplaceSelection("");
        }
        std::string typed;
        for (char c : in.TextInput()) {
            // Going byte by byte keeps longer characters whole, as these three values never occur
            // inside a multi-byte UTF-8 sequence.
            if (c != '\n' && c != '\r' && c != '\t') typed += c;
        }
        if (!typed.empty() && !ctrl) ReplaceSelection(typed);
    }
    if (in.GetKeyDown(KeyCode::Return)) {
        // Raised before the selection is cleared, so listeners get onSubmit ahead of an onEndEdit
        // caused by losing it.
        onSubmit.Raise(_text);
        if (auto* es = EventSystem::Current()) es->SetSelectedGameObject(nullptr);
    }
}

void InputField::UpdateVisuals() {
    if (!textComponent) return;
    auto& textRect = textComponent->Rect();
    const auto r = textRect.GetRect();
    auto place = [&](const std::shared_ptr<Graphic>& g, float x0, float x1, bool show) {
        if (!g) return;
        // Hiding uses a clear tint, so the graphic stays enabled and its layout is left alone.
        g->SetTint(show ? Color::White() : Color::Clear());
        if (!show) return;
        const auto c = textComponent->CaretAt(_caret);
        auto& rt = g->Rect();
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0, 1});
        // The caret passes equal x values and so gets caretWidth.
        rt.SetSizeDelta({std::max(x1 - x0, caretWidth), c.height});
        // Placed in the text rect's space, then carried into the graphic's parent.
        const Vector3 world = TransformPoint(textRect, {r.x + x0, r.YMax() - c.top, 0});
        rt.SetPosition(world);
    };
    const auto caretPlace = textComponent->CaretAt(_caret);
    place(caret, caretPlace.x, caretPlace.x, CaretVisible());
    const std::size_t a = std::min(_anchor, _caret), b = std::max(_anchor, _caret);
    const bool selecting = _focused && a != b;
    place(selectionHighlight, textComponent->CaretAt(a).x, textComponent->CaretAt(b).x, selecting);
}

}  // namespace Engine::UI
