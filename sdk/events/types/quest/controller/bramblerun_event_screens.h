#pragma once
// IBramblerunEventScreens: what the quest's event screen module offers the
// UI sub-controller, which opens and closes the event screen only through
// it. BramblerunEventScreenSettings is everything the screen is opened with;
// the screen loads its own settings asset from the event's packages and
// answers false when it is missing.

#include <functional>
#include <memory>
#include <string>

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunEvent;
struct BramblerunEventScreenSettingsScriptable;

struct BramblerunEventScreenSettings {
    std::shared_ptr<BramblerunEvent> Ev;
    // Null only where the screen module is asked without one (it then finds its own).
    std::shared_ptr<const BramblerunEventScreenSettingsScriptable> Scriptable;
    std::string Placement;
    bool WithFade = true;
    bool IsOpenFromWinScreen = false;
    bool IsPreWinScreen = false;
    std::function<void()> OnAnimationDone;  // may be empty
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
};

class IBramblerunEventScreens {
public:
    virtual ~IBramblerunEventScreens() = default;
    // Opens the event screen as a full window on `windows` (the framework's
    // window manager; null when the game has none); true when it opened.
    virtual bool OpenEventScreen(UI::IWindowsManager* windows, const BramblerunEventScreenSettings& settings) = 0;
    // Closes it, reopening the previous window.
    virtual void CloseEventScreen(UI::IWindowsManager* windows) = 0;
};

}  // namespace Quillfern::Events::Bramblerun
