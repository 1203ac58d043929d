#pragma once
// StorageNoticeToast: what the player sees of a data folder that refuses
// writes (full, read-only, too deep for its names). A toast card comes down
// under the top of the screen's safe area, above every window and scene (and
// the fade between them), saying in the current language that progress may
// not be kept; it goes by itself after ShowingDuration, or by its close
// button. It is said once: later calls of Show do nothing. A Show that comes
// before the texts are known waits for them.
//
// It lives on a canvas object of its own (its owner makes the canvas); its
// owner hands it the refusal on the main thread.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "game/app/scenes/white_ui.h"

namespace Quillfern::UI {
class SelfHidingToast;
class ToastController;
}  // namespace Quillfern::UI

namespace Harrowdeck::App {

class StorageNoticeToast final : public Engine::Behaviour {
public:
    static constexpr const char* TitleKey = "storage_refused_title";
    static constexpr const char* DescriptionKey = "storage_refused_description";
    static constexpr float ShowingDuration = 8.0f;
    // Below the top of the safe area.
    static constexpr float TopOffset = -10.0f;
    // Over the scene-change overlay: a fade does not hide the notice.
    static constexpr int SortingOrder = WhiteUI::SortingOrder + 1;

    // The text of a localization key.
    using TextSource = std::function<std::string(const std::string& key)>;

    StorageNoticeToast();
    ~StorageNoticeToast() override;

    // Where the texts come from (the localization, once it is loaded); a Show
    // that waited for them runs now.
    void SetTexts(TextSource texts);
    // Shows the notice the first time (once the texts are known).
    void Show();

    // The toast once shown (null before), for tests.
    [[nodiscard]] Quillfern::UI::ToastController* Toast() const;

protected:
    void OnDestroy() override;

private:
    void ShowNow();

    TextSource _texts;
    bool _asked = false;
    bool _said = false;
    std::unique_ptr<Quillfern::UI::SelfHidingToast> _toast;
};

}  // namespace Harrowdeck::App
