#pragma once
// The tutorial overlay's template, built in code for the app and the tests:
// the start popup, the step bubble with its figures, the in-game skip button
// and the completion popup, over the whole of `parent`. The table's top line
// (where the cards begin) is measured from the top of `safeArea`, the part of
// the screen its header buttons stand in (under a notch), or of `parent`
// without one.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace Harrowdeck::GameScreen {

class TutorialVc;

struct TutorialTemplate {
    std::shared_ptr<Engine::GameObject> Root;
    TutorialVc* Overlay = nullptr;

    // The bubble texts, in order: the first shows at the start, each next one when the script says.
    // One figure more than texts: the script's next text call after the last hides the bubble.
    static constexpr int StepCount = 6;
    static const char* const StepKeys[StepCount];

    // The coach beside the bubble: the packaged pictures "tutorial_coach" (pointing at the text) and
    // "tutorial_coach_cheer" (the last text) as `picture` finds them; a gold card with a K stands in
    // for a picture it does not find.
    using PictureLookup = std::function<std::shared_ptr<const Engine::Sprite>(const std::string&)>;
    static constexpr const char* CoachPicture = "tutorial_coach";
    static constexpr const char* CoachCheerPicture = "tutorial_coach_cheer";
    // The height of the overlay's auto-solve anchor above the screen's bottom, over the bubble: the
    // game screen's tutorial auto-solve button stands there.
    static constexpr float AutosolveAnchorY = 240;

    static TutorialTemplate Build(Engine::GameObject& parent,
                                  const std::function<std::string(const std::string&)>& text,
                                  const PictureLookup& picture = nullptr, Engine::GameObject* safeArea = nullptr);
};

}  // namespace Harrowdeck::GameScreen
