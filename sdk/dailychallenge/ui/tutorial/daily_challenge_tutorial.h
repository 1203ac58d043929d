#pragma once
// The daily challenge's first-run tutorial ("dc_tutorial"): the module's
// pages, the popup's template and how the calendar opens it.

#include <memory>

#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial_popup_vc.h"

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Quillfern::DailyChallenge {

// The module's three pages ("dc_tutorial_page_1" to "_3"), built once on
// the template shelf.
const DailyChallengeTutorialPages& GetDailyChallengeTutorialPages();

// The popup's template on the template shelf (a fresh copy per opening);
// colours come from theme keys.
std::shared_ptr<DailyChallengeTutorialPopupVc> BuildDailyChallengeTutorialPopup();

// Opens the popup as a popup on `startIndex`; false when the manager cannot open it.
bool OpenDailyChallengeTutorial(UI::IWindowsManager& manager, const DailyChallengeTutorialSettings& settings);

}  // namespace Quillfern::DailyChallenge
