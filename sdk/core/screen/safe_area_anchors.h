#pragma once
// SafeAreaAnchors: stretches its layout rectangle over the height of the
// screen's safe area (full width), when it starts and again after every
// orientation change, so that what it holds keeps clear of the status bar,
// the notch and the navigation area.

#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/subscription.h"

namespace Quillfern::Core {

class SafeAreaAnchors final : public Engine::Behaviour {
public:
    static constexpr const char* Tag = "[sa]";

    // Anchored position and size delta (0, 0); anchors from (0, safe.y / H)
    // to (1, (safe.y + safe.height) / H), H being the screen height.
    void Fit();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::UI::RectTransform* _rt = nullptr;
    Subscription _orientationToken;
};

}  // namespace Quillfern::Core
