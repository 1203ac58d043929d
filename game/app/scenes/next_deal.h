#pragma once

#include <string>

namespace Harrowdeck::App {

// The next game at the open table, through the games manager when it plays the scene's game: a new
// random deal, or this game restarted (`sameDeal`; a chosen deal is dealt again from its seed).
// A table without the session services deals again on its own. `placement` names the button.
void DealNextGame(bool sameDeal, const std::string& placement);

}  // namespace Harrowdeck::App
