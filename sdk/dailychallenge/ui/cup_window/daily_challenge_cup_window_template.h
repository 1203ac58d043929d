#pragma once
// The cup window's template, which the app and the tests both build and hand
// to the windows manager. Colours come only from theme keys; the window
// writes its texts.

#include <memory>

namespace Engine {
class GameObject;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeCupImage;
class DailyChallengeCupWindow;

std::shared_ptr<DailyChallengeCupWindow> BuildDailyChallengeCupWindow();
// The cup image ("Cup" with its "Picture", placeholder, loader and offline
// icon) in the window's cup slot; the window adds it to every copy it makes.
DailyChallengeCupImage* AddDailyChallengeCupWindowCup(Engine::GameObject& slot);

}  // namespace Quillfern::DailyChallenge
