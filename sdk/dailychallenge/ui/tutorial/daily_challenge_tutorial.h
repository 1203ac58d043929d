#pragma once
// The daily challenge's tutorial ("dc_tutorial"): the framework's tutorial
// popup (a title over pages that the player moves through, page dots, and
// one button: continue, then ok on the last page) filled with the module's
// pages, texts and click sound. The host's windows manager carries the
// popup's template (data/templates/events/EventsTutorialPopup.json).

#include <memory>
#include <string>
#include <vector>

namespace Quillfern::Events::Core {
class CommonTutorialSliderPage;
}
namespace Quillfern::UI {
class IWindowsManager;
}

namespace Quillfern::DailyChallenge {

inline constexpr const char* TutorialScreenId = "dc_tutorial";

struct DailyChallengeTutorialPages {
    std::vector<std::shared_ptr<Events::Core::CommonTutorialSliderPage>> Pages;
};

// The module's three pages ("dc_tutorial_page_1" to "_3"), built once on
// the template shelf.
const DailyChallengeTutorialPages& GetDailyChallengeTutorialPages();

// Opens the popup on `startIndex`; false when the manager cannot open it.
bool OpenDailyChallengeTutorial(UI::IWindowsManager& manager, int startIndex);

}  // namespace Quillfern::DailyChallenge
