#pragma once
// LiveOpsLocalizedText: a text of a live-ops template filled from a
// localization key of the app's texts, shaped for right-to-left display in
// Arabic; filled when it starts (or when asked, so that the owner can
// measure it at once) and again at each live-ops language change.

#include <string>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsLocalizedText : public Engine::Behaviour {
public:
    std::string _key;
    Engine::UI::Text* _text = nullptr;  // the component's own when unset

    LiveOpsLocalizedText() = default;
    LiveOpsLocalizedText(const LiveOpsLocalizedText& other)
        : Engine::Behaviour(other), _key(other._key), _text(other._text) {}

    // Fills the text now.
    void OnStarted();

protected:
    void Awake() override;
    void Start() override { OnStarted(); }
    void OnDestroy() override { _language.Reset(); }

private:
    void Fill();
    Quillfern::Core::Subscription _language;
};

}  // namespace LiveOps
