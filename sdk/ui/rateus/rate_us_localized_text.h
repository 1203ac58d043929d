#pragma once
// RateUsLocalizedText: a text of the rate prompt's windows that shows its
// key's text from the prompt's localization controller (the app's unless the
// window is given another) and follows its language changes. In a
// right-to-left language the windows are mirrored as a whole (scale x -1):
// the text undoes the mirror on itself, swaps left and right alignment and
// lets the text engine shape and order the line from the right. A text
// without a key (a sign such as the close button's) keeps its own text and
// only follows the direction. With a fonts controller (the prompt's own,
// downloaded) the text takes that controller's body font while it has one,
// else the font the template gave it.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "sdk/core/subscription.h"

namespace Quillfern::Localization {
class ILocalizationController;
class RichTextFontsControllerBase;
}  // namespace Quillfern::Localization

namespace Quillfern::RateUs {

class RateUsLocalizedText : public Engine::Behaviour {
public:
    RateUsLocalizedText() = default;
    RateUsLocalizedText(const RateUsLocalizedText& other)
        : Engine::Behaviour(other),
          Key(other.Key),
          _alignment(other._alignment),
          _scaleX(other._scaleX),
          _templateFont(other._templateFont),
          _read(other._read) {}

    std::string Key;

    // Takes its texts from `controller` (null: the app's) and its font from `fonts` (null: its own) from now on.
    void SetController(Localization::ILocalizationController* controller,
                       Localization::RichTextFontsControllerBase* fonts = nullptr);
    // Re-reads the key's text and the direction.
    void Refresh();

    // Gives every text under `root` the controller `controller` (null: the app's).
    static void Localize(Engine::GameObject& root, Localization::ILocalizationController* controller,
                         Localization::RichTextFontsControllerBase* fonts = nullptr);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Localization::ILocalizationController* Controller() const;
    void Listen();

    void ApplyFont();

    Localization::ILocalizationController* _controller = nullptr;
    Localization::RichTextFontsControllerBase* _fonts = nullptr;
    Core::Subscription _languageChange, _fontsChange;
    Engine::HorizontalAlignment _alignment = Engine::HorizontalAlignment::Center;
    float _scaleX = 1;
    std::shared_ptr<const Engine::Font> _templateFont;
    bool _read = false;
};

}  // namespace Quillfern::RateUs
