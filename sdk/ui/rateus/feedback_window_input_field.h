#pragma once
// FeedbackWindowInputField: the feedback window's multi-line text input. It
// takes the frame's typed text while selected (a tap on the field selects it),
// refuses Arabic and Thai letters, inserts at its caret, grows its own
// rectangle with the text inside a vertically scrolling area, keeps the
// caret's line in view, and shows a scrollbar and fades at the ends while the
// text is taller than the area. Its text and placeholder use a font made
// from the device's installed fonts at size 16.
//
// Parts under its object (found by Init; a missing one leaves its step out):
//   "Scroll"      the scroll area (ScrollRect) with its content "Field" (the
//                 field's own rectangle), which holds the text "Message" with
//                 the caret "Caret";
//   "Placeholder" shown while the text is empty;
//   "Scrollbar"   with its "Handle"; "FadeTop" and "FadeBottom".

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/text/font.h"

namespace Engine::UI {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine::UI
namespace Quillfern::Localization {
class ILocalizationController;
}

namespace Quillfern::RateUs {

class FeedbackWindowInputField : public Engine::Behaviour {
public:
    static constexpr float FontSize = 16;
    static constexpr const char* PlaceholderKey = "rate_us_feedback_placeholder";

    // The device's installed fonts: their names in the platform's order, and a font made of one (null when it
    // cannot be). By default the regular faces of the game's default font chain, each made in front of that chain.
    struct SystemFonts {
        std::function<std::vector<std::string>()> Names;
        std::function<std::shared_ptr<const Engine::Font>(const std::string& name)> Make;
    };
    static SystemFonts& InstalledFonts();

    Engine::UI::RectTransform* Rect = nullptr;  // "Field": grows with the text
    Engine::UI::Text* TextComponent = nullptr;  // "Message"
    Engine::UI::RectTransform* TextRect = nullptr;
    Engine::UI::Text* Placeholder = nullptr;
    Engine::UI::Image* Caret = nullptr;
    Engine::UI::ScrollRect* ScrollArea = nullptr;
    Engine::UI::RectTransform* ScrollAreaRect = nullptr;
    Engine::GameObject* Scrollbar = nullptr;
    Engine::UI::RectTransform* ScrollbarHandle = nullptr;
    Engine::GameObject* FadeTop = nullptr;
    Engine::GameObject* FadeBottom = nullptr;
    // Whether the on-screen keyboard shows; none: the field's own selection (a desktop keyboard types while
    // the field is selected).
    std::function<bool()> KeyboardVisible;

    [[nodiscard]] const std::string& Text() const { return _text; }
    // Replaces the text (not a typed change: it is kept as the saved text too), the caret at its end.
    void SetText(std::string text);
    // Finds the parts, takes the canvas's scale factor, the caret's theme colour and the system font.
    void Init();
    // Listens to typing and text changes (`onChanged` after the field's own handling); Unsubscribe ends both.
    void Subscribe(std::function<void(const std::string&)> onChanged);
    void Unsubscribe();
    // The placeholder's text (none in Thai) and direction from `controller`.
    void SetLocalization(Localization::ILocalizationController* controller);
    // Sizes the field's rectangle for the text and notes how many lines the area shows.
    void ResizeInput();
    void Select();
    void Deselect();
    [[nodiscard]] bool IsSelected() const { return _selected; }
    [[nodiscard]] bool IsSubscribed() const { return _subscribed; }
    [[nodiscard]] std::size_t CaretPosition() const { return _caret; }
    [[nodiscard]] int MostVisibleLines() const { return _mostVisibleLines; }
    [[nodiscard]] float CanvasScaleFactor() const { return _scaleFactor; }
    // The scroll area's vertical position (1 top, 0 bottom); 1 without one.
    [[nodiscard]] float ScrollPosition() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnValueChanged();
    void Changed();
    void UpdateCaret();
    void UpdateScroll();
    void SetScrollPosition(float y);
    [[nodiscard]] std::size_t LineCount();
    [[nodiscard]] std::size_t LinesUpTo(std::size_t caret);
    [[nodiscard]] bool KeyboardShows() const;

    std::string _text;
    std::string _savedText;
    std::size_t _caret = 0;
    std::size_t _rememberedCaret = 0;
    bool _applyCaret = false;
    bool _selected = false;
    bool _subscribed = false;
    bool _wasDragging = false;
    int _mostVisibleLines = -1;
    float _scaleFactor = 1;
    std::vector<std::function<void(const std::string&)>> _changed;
};

}  // namespace Quillfern::RateUs
