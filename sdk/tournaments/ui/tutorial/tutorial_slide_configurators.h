#pragma once
// The slide components of a tournament's tutorial in its bundle.
//
// TutorialSlideTextConfigurator: the text component of a slide. When it
// first starts in the scene it writes its slide's text into the part "_text"
// (a Text): the localized text of the key of its slide ("_slideIndex") in
// the module settings' TutorialDescKey, or of its own template key ("key")
// when there is no module root, no key at that index or an empty one; in
// Arabic shaped for right-to-left display. The text is written rather than
// bound to a localized component, because the bundle's slides are copied
// when shown and a localized component does not copy.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "sdk/services/themes/theme_values.h"

namespace Engine {
class Sprite;
}

namespace Quillfern::Tournaments {

class TutorialSlideTextConfigurator : public Engine::Behaviour {
public:
    // The name of the part holding the slide's text; empty: this object.
    std::string TextPart;
    // The template's key, used when the settings give none for the slide.
    std::string Key;
    int SlideIndex = 0;

    // The key the slide shows: the settings' for its index, else Key.
    [[nodiscard]] std::string SlideKey() const;

protected:
    void Start() override { OnStart(); }
    virtual void OnStart();
};

// A tutorial slide with a picture: besides its text, when it first starts
// (and the module root is there) the part "_image" (an Image) shows the
// stars sprite when the module settings' TutorialIsStars is set, else the
// cup sprite. Both name packaged art as theme sprites do (an atlas and a
// sprite, resolved through the app's theme sprite resolver); the one shown is
// loaded then, on first use, and let go when the slide is destroyed.
class TutorialSlideConfigurator : public TutorialSlideTextConfigurator {
public:
    // The name of the part holding the picture; empty: no picture.
    std::string ImagePart;
    Themes::Sprite SpriteStars;
    Themes::Sprite SpriteCup;

    // The sprite the slide loaded and shows, or null.
    [[nodiscard]] const std::shared_ptr<const Engine::Sprite>& LoadedSprite() const { return _loadedSprite; }

protected:
    void OnStart() override;
    void OnDestroy() override { _loadedSprite.reset(); }

private:
    std::shared_ptr<const Engine::Sprite> _loadedSprite;
};

}  // namespace Quillfern::Tournaments
