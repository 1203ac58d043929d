#pragma once
// ErrorPopup: shows an exception's message and stack trace with an OK and a
// copy button. The application's template carries it and the composition
// root initialises it first, which removes it: in this app it never
// receives a message and is never shown.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "game/tools/log_viewer/log_message_type.h"

namespace Engine::UI {
class Text;
}

namespace Harrowdeck::Tools {

class ErrorPopup final : public Engine::Behaviour {
public:
    // Template fields.
    Engine::GameObject* root = nullptr;
    Engine::UI::Text* messageText = nullptr;
    Engine::UI::Text* stackTraceText = nullptr;
    // Fades out the scene-change cover before the popup shows.
    std::function<void()> fadeOutCover;
    // Puts a text on the system clipboard.
    std::function<void(const std::string&)> clipboard;

    // Removes the component at once.
    void Init();

    void OnLogReceived(const std::string& condition, const std::string& stackTrace, LogMessageType type);
    void OnOkPressed();
    void OnCopyPressed();

    [[nodiscard]] const std::string& CurrentError() const { return _error; }

private:
    std::string _error;
};

}  // namespace Harrowdeck::Tools
