#pragma once
// A white disc with a soft edge, made once: the fill of the progress rings
// (a radial slice of it is an arc; a filled square would show its corners
// outside the ring and a straight edge where the arc starts) and the page
// dots, tinted by their image colour.

#include "engine/ui/image.h"

namespace Quillfern::DailyChallenge {

Engine::UI::SpritePtr DailyChallengeDiscSprite();

}  // namespace Quillfern::DailyChallenge
