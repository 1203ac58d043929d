#pragma once
// DeeplinkReceiver: the latest deep link of the run, kept until a scene
// handles or clears it. Init takes the launch link when the app was started
// with one (the native utilities' stored link is then dropped unread), else
// the stored link; each regained focus takes the stored link again. Every new
// link replaces the older one and is announced by OnDeepLinkReceived.
// Main thread only.

#include <optional>
#include <string>

#include "sdk/core/event.h"

namespace Harrowdeck::Adapters::Deeplinks {

class DeeplinkReceiver {
public:
    // Once per run, in the second initialisation phase.
    void Init(const std::optional<std::string>& launchUrl);
    // The engine's focus change: a regained focus reads the stored link.
    void OnApplicationFocusChanged(bool hasFocus);

    [[nodiscard]] bool HasDeepLink() const { return !_deepLink.empty(); }
    [[nodiscard]] const std::string& DeepLink() const { return _deepLink; }
    void Clear() { _deepLink.clear(); }
    Quillfern::Core::Event<const std::string&>& OnDeepLinkReceived() { return _received; }

private:
    void TakeStoredLink();
    void Receive(const std::string& link);

    bool _initialized = false;
    std::string _deepLink;
    Quillfern::Core::Event<const std::string&> _received;
};

}  // namespace Harrowdeck::Adapters::Deeplinks
