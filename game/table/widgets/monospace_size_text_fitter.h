#pragma once
// Width fitters for counters drawn with monospaced digits: each sizes its
// rich-text label (and the layout element beside it, when there is one) to
// the width its visible characters need, so that the layout around a counter
// follows its number of digits without jittering while the digits change.
//
// Both measure their unit widths in the label's font and size when activated,
// again one frame later (fonts that finish loading in the first frame) and on
// every language change, and re-apply only when the counts or the units
// change. Characters inside rich-text tags ("<" to ">") are not counted.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Text;
class LayoutElement;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Harrowdeck::Widgets {

// Calls `visit` with each code point of `text` outside rich-text tags, and
// whether it stands inside a monospace ("<mspace=...>") tag.
void ForEachVisibleCharacter(std::string_view text, const std::function<void(char32_t, bool)>& visit);

// What both fitters share: the label, the optional layout element, the
// language subscription and the re-measuring.
class MonospaceFitterBase : public Engine::Behaviour {
public:
    MonospaceFitterBase() = default;
    MonospaceFitterBase(const MonospaceFitterBase& other);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Measures the unit widths and sets the dirty mark.
    virtual void Measure() = 0;
    // Sets the width as the layout element's preferred width (if any) and as
    // the label rectangle's width, its height unchanged.
    void ApplyWidth(float width);
    [[nodiscard]] float MeasureWidthOf(std::string_view text) const;
    // The width of a digit: "0", or "0" in the counters' monospace tag for
    // digits inside such a tag, so that the fitted width is the drawn one.
    void MeasureDigits();
    [[nodiscard]] float DigitWidth(bool monospaced) const {
        return monospaced ? _monoWidthPerChar : _preferredWidthPerChar;
    }

    float _preferredWidthPerChar = 0;
    float _monoWidthPerChar = 0;

    std::shared_ptr<Engine::UI::Text> _text;
    std::shared_ptr<Engine::UI::LayoutElement> _layoutElement;
    bool _dirty = false;

private:
    Quillfern::Localization::LocalizationControllerBase* _localization = nullptr;
    Quillfern::Core::Subscription _languageToken;
};

// Every visible character, spaces and separators included, is one digit
// width.
class MonospaceSizeTextFitter : public MonospaceFitterBase {
public:
    [[nodiscard]] int CharCount() const { return _charCountCached; }

protected:
    void Measure() override;
    void Update() override;

private:
    int _charCountCached = -1;
};

// Digits (and any other character) are digit widths; "," and "." widths of
// ","; a space `_spaceSeparatorSize` widths of ",".
class MonospaceSizeTextFitterWithSeparators : public MonospaceFitterBase {
public:
    float _spaceSeparatorSize = 0.65f;

    // The width the label's current text needs; updates the stored counts.
    float GetPreferredWidth();
    [[nodiscard]] int CharsCount() const { return _charsCount; }
    [[nodiscard]] int SeparatorsCount() const { return _separatorsCount; }

protected:
    void Measure() override;
    void Update() override;

private:
    // Counts the label's characters and separators (dirty when either
    // changed) and returns the width they need.
    float UpdateSymbolsCount();

    float _preferredWidthPerSeparator = 0;
    int _charsCount = -1;
    int _separatorsCount = -1;
};

}  // namespace Harrowdeck::Widgets
