/*
 * Keeps a label as wide as its visible characters need by adding up unit widths measured
 * beforehand. Measure refreshes the units and sets the dirty mark; Update walks the text each
 * frame but touches the layout only when a count differs or the mark is set. The base class
 * decides when to measure, the two fitters decide what each character weighs.
 */
#include "game/table/widgets/monospace_size_text_fitter.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Widgets {

using Quillfern::Localization::LocalizationControllerBase;

// Keeps a depth of open monospace tags while it walks the text. "<mspace=0.65em>12</mspace>,3"
// visits 1 and 2 as monospaced, then the comma and 3 as plain.
void ForEachVisibleCharacter(std::string_view text, const std::function<void(char32_t, bool)>& visit) {
    const std::u32string chars = Engine::DecodeUtf8(text);
    int monospaced = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] != U'<') {
            visit(chars[i], monospaced > 0);
            continue;
        }
        const std::size_t end = chars.find(U'>', i);
        if (end == std::u32string::npos) break;  // the rest is an unclosed tag
        const std::u32string tag = chars.substr(i + 1, end - i - 1);
        if (tag.rfind(U"mspace", 0) == 0) ++monospaced;
        // A stray closing tag must not push the depth below zero, or the next opening tag would
        // only bring it back to 0.
        if (tag == U"/mspace" && monospaced > 0) --monospaced;
        // The loop's own increment then steps past the ">".
        i = end;
    }
}

// A copy must not size the source's label, so both pointers start empty until its own Awake fills
// them. The measured widths, the dirty mark and the language subscription are not copied either.
MonospaceFitterBase::MonospaceFitterBase(const MonospaceFitterBase& other)
    : Engine::Behaviour(other), _text(nullptr), _layoutElement(nullptr) {}

void MonospaceFitterBase::Awake() {
    _text = GetGameObject().GetComponent<Engine::UI::Text>();
    _layoutElement = GetGameObject().GetComponent<Engine::UI::LayoutElement>();
    _localization = LocalizationControllerBase::Instance();
    // The callback holds a bare this, which is why OnDestroy has to end the subscription.
    if (_localization) _languageToken = _localization->OnLanguageChange().Subscribe([this] { Measure(); });
}

void MonospaceFitterBase::OnDestroy() {
    // The controller may have been replaced since; only ours is unsubscribed.
    if (_localization && _localization == LocalizationControllerBase::Instance()) _languageToken.Reset();
    _localization = nullptr;
}

void MonospaceFitterBase::OnEnable() {
    Measure();
    // The wait goes through a handle because the fitter may be destroyed before the next frame.
    StartRoutine([](Engine::Handle<MonospaceFitterBase> self) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        if (auto fitter = self.Get()) fitter->Measure();
    }(Engine::Handle<MonospaceFitterBase>(*this)));
}

float MonospaceFitterBase::MeasureWidthOf(std::string_view text) const {
    return _text ? _text->PreferredWidthOf(text) : 0;
}

void MonospaceFitterBase::ApplyWidth(float width) {
    if (_layoutElement) _layoutElement->SetPreferredWidth(width);
    if (!_text) return;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_text->GetTransform()))
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width);
}

void MonospaceFitterBase::MeasureDigits() {
    _preferredWidthPerChar = MeasureWidthOf("0");
    _monoWidthPerChar =
        MeasureWidthOf(std::string(NumbersFormatter::MonoSpaceOpen) + "0" + NumbersFormatter::MonoSpaceClose);
}

void MonospaceSizeTextFitter::Measure() {
    MeasureDigits();
    _dirty = true;
}

void MonospaceSizeTextFitter::Update() {
    if (!_text) return;
    int count = 0;
    float width = 0;
    ForEachVisibleCharacter(_text->GetText(), [&](char32_t, bool monospaced) {
        ++count;
        width += DigitWidth(monospaced);
    });
    // Going from "99" to "88" keeps the count and so the width. The cached count starts at -1, so
    // even an empty text differs from it at first.
    if (count == _charCountCached && !_dirty) return;
    ApplyWidth(width);
    _charCountCached = count;
    _dirty = false;
}

void MonospaceSizeTextFitterWithSeparators::Measure() {
    MeasureDigits();
    _preferredWidthPerSeparator = MeasureWidthOf(",");
    _dirty = true;
}

// "1 234.5" gives 5 digit widths, 0.65 of a comma for the space and one comma for the point. A
// separator weighs the same inside a monospace tag as outside it.
float MonospaceSizeTextFitterWithSeparators::UpdateSymbolsCount() {
    if (!_text) return 0;
    float width = 0;
    int chars = 0, separators = 0;
    ForEachVisibleCharacter(_text->GetText(), [&](char32_t c, bool monospaced) {
        if (c == U' ') {
            width += _preferredWidthPerSeparator * _spaceSeparatorSize;
            ++separators;
        } else if (c == U',' || c == U'.') {
            width += _preferredWidthPerSeparator;
            ++separators;
        } else {
            width += DigitWidth(monospaced);
            ++chars;
        }
    });
    if (chars != _charsCount || separators != _separatorsCount) {
        _charsCount = chars;
        _separatorsCount = separators;
        // The mark is set here but cleared only in Update, so a GetPreferredWidth call between
        // frames cannot swallow a change.
        _dirty = true;
    }
    return width;
}

float MonospaceSizeTextFitterWithSeparators::GetPreferredWidth() {
    return UpdateSymbolsCount();
}

void MonospaceSizeTextFitterWithSeparators::Update() {
    const float width = UpdateSymbolsCount();
    if (!_dirty) return;
    ApplyWidth(width);
    _dirty = false;
}

}  // namespace Harrowdeck::Widgets
