#pragma once
// The rate prompt as the win screens see it, and RateUsShowController,
// which asks it for its dialog and calls back when that dialog has closed
// (at once when the prompt declines). The rate module binds IRatePrompt in
// the service container when it exists.

#include <functional>
#include <memory>
#include <string>

#include "game/rules/model/card_enums.h"
#include "sdk/core/subscription.h"
#include "sdk/core/type_key.h"

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Harrowdeck::Menus {

class IRatePrompt {
    QF_TYPE(IRatePrompt);
    virtual ~IRatePrompt() = default;
    // Counts a won game towards the prompt (before its win screen opens).
    virtual void RegisterSuccess() = 0;
    // Opens the rate dialog for `placement` when a prompt is due; true when it opened.
    virtual bool ShowRateDialog(const std::string& placement) = 0;
};

// The prompt's placement after a game of `mode`: "dc" for the daily
// challenge, "liveops" for live-ops and event levels, "core" otherwise;
// empty for the tutorial, which gets no prompt.
[[nodiscard]] std::string RatePlacementOf(Core::GameMode mode);

class RateUsShowController {
public:
    RateUsShowController(std::shared_ptr<IRatePrompt> prompt, Quillfern::UI::IWindowsManager* windows)
        : _prompt(std::move(prompt)), _windows(windows) {}
    ~RateUsShowController() { Dispose(); }
    RateUsShowController(const RateUsShowController&) = delete;
    RateUsShowController& operator=(const RateUsShowController&) = delete;

    // Asks for the dialog; `onClosed` runs once: at once when none opens,
    // else at the first window closed after it.
    void ShowRateUs(const std::string& placement, std::function<void()> onClosed);
    void InvokeClosed();
    // Forgets the callback (it never runs).
    void Dispose();

private:
    std::shared_ptr<IRatePrompt> _prompt;
    Quillfern::UI::IWindowsManager* _windows;
    std::function<void()> _onClosed;
    Quillfern::Core::Subscription _closed;
};

}  // namespace Harrowdeck::Menus
