#pragma once
// The text component of a tutorial slide in a tournament's bundle. When it
// first starts in the scene it writes its slide's text into the part "_text"
// (a Text): the localized text of the key of its slide ("_slideIndex") in
// the module settings' TutorialDescKey, or of its own template key ("key")
// when there is no module root, no key at that index or an empty one; in
// Arabic shaped for right-to-left display. The text is written rather than
// bound to a localized component, because the bundle's slides are copied
// when shown and a localized component does not copy.

#include <string>

#include "engine/core/behaviour.h"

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

}  // namespace Quillfern::Tournaments
