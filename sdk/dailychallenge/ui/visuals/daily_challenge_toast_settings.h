#pragma once
// The daily screens' toast: its texts and close action with the seven
// colours of the module's toast theme keys.

#include <functional>
#include <string>

#include "sdk/ui/standard/toast_controller.h"

namespace Quillfern::DailyChallenge {

[[nodiscard]] UI::ToastControllerSettings DailyChallengeToastSettings(std::string title, std::string description,
                                                                      std::function<void()> onClick);

}  // namespace Quillfern::DailyChallenge
