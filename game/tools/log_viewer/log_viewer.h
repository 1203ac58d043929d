#pragma once
// LogViewer: a scrolling list of log messages coloured by type, with a text
// filter, a limit of shown messages, pause, show and hide, clear and copy to
// the clipboard. Like the error popup it is carried by the application's
// template and removes itself when the composition root initialises it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "game/tools/log_viewer/log_message_type.h"

namespace Engine::UI {
class InputField;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class LogViewer final : public Engine::Behaviour {
public:
    // Template fields.
    Engine::GameObject* root = nullptr;
    Engine::UI::RectTransform* logRoot = nullptr;
    Engine::UI::Text* logMessage = nullptr;  // the row template
    int maxMessages = 100;
    Engine::Color logColor{1, 1, 1, 1};
    Engine::Color errorColor{1, 0.3f, 0.3f, 1};
    Engine::Color warningColor{1, 0.85f, 0.2f, 1};
    std::string defaultFilter;
    Engine::UI::InputField* inputField = nullptr;
    std::function<void(const std::string&)> clipboard;

    // Removes the component: at the end of the frame when its object is
    // inactive, otherwise at once.
    void Init();

    void OnLogReceived(const std::string& condition, const std::string& stackTrace, LogMessageType type);
    void OnFilterValueChanged(const std::string& text);
    // The row text contains the filter's text, ignoring case; an empty
    // filter passes everything.
    [[nodiscard]] bool IsTextFiltered(const std::string& text) const;
    [[nodiscard]] Engine::Color GetColor(LogMessageType type) const;
    // Flips the root's active state; the viewer is paused while it is hidden.
    void ShowHide();
    void Clear();
    void CopyToClipBoard();

    [[nodiscard]] const std::vector<std::shared_ptr<Engine::GameObject>>& Rows() const { return _rows; }
    [[nodiscard]] bool IsPaused() const { return _paused; }

private:
    void ApplyLimit();
    void Rebuild();

    std::vector<std::shared_ptr<Engine::GameObject>> _rows;  // oldest first
    bool _paused = false;
};

}  // namespace Harrowdeck::Tools
