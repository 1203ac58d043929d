/*
 * Removes the popup on Init; without that call it shows exceptions, keeps their text for copying
 * and hides on OK.
 */
#include "game/tools/log_viewer/error_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Tools {

void ErrorPopup::Init() {
    Engine::DestroyImmediate(*this);
}

void ErrorPopup::OnLogReceived(const std::string& condition, const std::string& stackTrace, LogMessageType type) {
    if (type != LogMessageType::Exception) return;
    if (fadeOutCover) fadeOutCover();
    if (messageText) messageText->SetText(condition);
    if (stackTraceText) stackTraceText->SetText(stackTrace);
    // Kept apart from the text fields, so copying works without them and after OK has hidden the
    // popup.
    _error = condition + " \n " + stackTrace;
    if (root) root->SetActive(true);
}

void ErrorPopup::OnOkPressed() {
    if (root) root->SetActive(false);
}

void ErrorPopup::OnCopyPressed() {
    if (clipboard) clipboard(_error);
}

}  // namespace Harrowdeck::Tools
