/*
 * Links from the launch argument and from the native store both end in Receive, which stores the
 * link before raising the event, so a subscriber can already read it here.
 */
#include "game/adapters/deeplinks/deeplink_receiver.h"

#include "sdk/native/utils/quill_static_utils.h"

namespace Harrowdeck::Adapters::Deeplinks {

using Quillfern::Native::QuillStaticUtils;

void DeeplinkReceiver::Init(const std::optional<std::string>& launchUrl) {
    if (_initialized) return;
    _initialized = true;
    if (launchUrl && !launchUrl->empty()) {
        Receive(*launchUrl);
        QuillStaticUtils::ResetDeeplink();
        return;
    }
    TakeStoredLink();
}

void DeeplinkReceiver::OnApplicationFocusChanged(bool hasFocus) {
    if (_initialized && hasFocus) TakeStoredLink();
}

void DeeplinkReceiver::TakeStoredLink() {
    const auto stored = QuillStaticUtils::GetDeeplink();
    if (!stored || stored->empty()) return;
    // Reset before the announcement, so a handler that causes another read does not get the same
    // link again.
    QuillStaticUtils::ResetDeeplink();
    Receive(*stored);
}

void DeeplinkReceiver::Receive(const std::string& link) {
    _deepLink = link;
    // A copy: a handler may clear the receiver while the others still read the link.
    const std::string received = link;
    _received.Raise(received);
}

}  // namespace Harrowdeck::Adapters::Deeplinks
