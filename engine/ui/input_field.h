#pragma once
// InputField: single-line text entry. Selecting it (a press) focuses it and
// selects all; while selected it takes the frame's typed text and keys:
// Backspace and Delete, Left and Right (with Shift to extend the
// selection), Home and End, Ctrl+A, Return to submit. Positions are code
// points of the UTF-8 text. The caret blinks at caretBlinkRate (times a
// second, on unscaled time) and is shown by `caret`, a graphic moved to
// the caret; `selectionHighlight` spans the selection. characterLimit 0
// means no limit.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/ui/selectable.h"

namespace Engine::UI {

class Text;
class RectTransform;

class InputField : public Selectable, public IUpdateSelectedHandler {
public:
    std::shared_ptr<Text> textComponent;
    std::shared_ptr<Graphic> caret;
    std::shared_ptr<Graphic> selectionHighlight;
    std::size_t characterLimit = 0;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;
    float caretWidth = 2;

    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;
    CallbackList<const std::string&> onSubmit;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    // Cut to the limit; the caret moves to the end. Raises onValueChanged
    // when the text changes.
    void SetText(std::string text);
    [[nodiscard]] bool IsFocused() const { return _focused; }
    [[nodiscard]] std::size_t CaretPosition() const { return _caret; }
    [[nodiscard]] std::size_t SelectionAnchor() const { return _anchor; }
    void SetCaretPosition(std::size_t position);
    void SelectRange(std::size_t anchor, std::size_t caret);
    [[nodiscard]] std::string SelectedText() const;
    [[nodiscard]] bool CaretVisible() const;

    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnUpdateSelected(PointerEventData& eventData) override;

protected:
    void LateUpdate() override { UpdateVisuals(); }

private:
    [[nodiscard]] std::size_t Length() const;
    void ReplaceSelection(const std::string& insert);
    void Changed();
    void UpdateVisuals();
    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
    bool _focused = false;
    double _blinkStart = 0;
};

// UTF-8 helpers of the field: code points counted, and byte offsets of code
// point positions (invalid bytes count as one code point each).
[[nodiscard]] std::size_t Utf8Length(const std::string& text);
[[nodiscard]] std::size_t Utf8Offset(const std::string& text, std::size_t codePoints);

}  // namespace Engine::UI
