#pragma once
// The finish popup's main elements, templates of the event's resource pack:
// the event icon (two images in the bundle's event colours) and the medals
// a won postcard event granted (bronze, silver, gold award views).

#include "engine/core/behaviour.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsController;
class LiveOpsAwardView;

class LiveOpsFinishLayoutBase : public Engine::Behaviour {
public:
    // Activates the element.
    virtual void Show(LiveOpsController& controller);
    // Deactivates it.
    virtual void Hide();
};

class LiveOpsFinishLayoutEventIcon : public LiveOpsFinishLayoutBase {
public:
    bool _needSetBundleColors = true;
    Engine::UI::Image* _gradientBack = nullptr;
    Engine::UI::Image* _gradientFront = nullptr;

    // With `_needSetBundleColors`: the back in the bundle's top colour, the
    // front in its bottom colour; then activates.
    void Show(LiveOpsController& controller) override;
};

class LiveOpsFinishLayoutMedals : public LiveOpsFinishLayoutBase {
public:
    bool _needSetAward = true;
    LiveOpsAwardView* _bronze = nullptr;
    LiveOpsAwardView* _silver = nullptr;
    LiveOpsAwardView* _gold = nullptr;

    // With `_needSetAward`: one award in gold; two in bronze and silver
    // (swapped in Arabic, whose window is mirrored); three in all; any other
    // number leaves the views. Then activates.
    void Show(LiveOpsController& controller) override;
    // Hides the three views (releasing their pictures), then deactivates.
    void Hide() override;
};

}  // namespace LiveOps
