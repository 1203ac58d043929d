/*
 * Builds a configuration address and a CDN address for each of three server families and hands out
 * the one that Target() selects. The setters replace one stored address at a time and take the
 * family as an argument, independent of Target().
 */
#include "sdk/events/core/network/event_core_settings_network.h"

#include <utility>

namespace Quillfern::Events::Core {

EventCoreSettingsNetworkScriptable::EventCoreSettingsNetworkScriptable()
    : EventCoreSettingsNetworkScriptable(DefaultHost, DefaultHost, DefaultHost) {}

// Host and path are joined without adding a separator; the path constants bring the leading "/".
EventCoreSettingsNetworkScriptable::EventCoreSettingsNetworkScriptable(const std::string& releaseHost,
                                                                       const std::string& developHost,
                                                                       const std::string& stageHost)
    : _configUrlRelease(releaseHost + ConfigPath),
      _configUrlDevelop(developHost + ConfigPath),
      _configUrlStage(stageHost + ConfigPath),
      _cdnUrlRelease(releaseHost + CdnPath),
      _cdnUrlDevelop(developHost + CdnPath),
      _cdnUrlStage(stageHost + CdnPath) {}

EventsCoreTarget EventCoreSettingsNetworkScriptable::Target() const {
    // The released app always talks to the release host.
    return EventsCoreTarget::Release;
}

// Asks the virtual Target(), so the Stage and Develop branches serve a subclass that overrides it.
std::string EventCoreSettingsNetworkScriptable::ConfigUrl() const {
    switch (Target()) {
        case EventsCoreTarget::Stage:
            return _configUrlStage;
        case EventsCoreTarget::Develop:
            return _configUrlDevelop;
        // Release shares this branch with any number outside the enum.
        default:
            return _configUrlRelease;
    }
}

std::string EventCoreSettingsNetworkScriptable::CdnUrl() const {
    switch (Target()) {
        case EventsCoreTarget::Stage:
            return _cdnUrlStage;
        case EventsCoreTarget::Develop:
            return _cdnUrlDevelop;
        default:
            return _cdnUrlRelease;
    }
}

// The conditional yields a reference to the chosen member, so the assignment lands there. The url
// is stored whole, with no path appended.
void EventCoreSettingsNetworkScriptable::SetConfigUrl(EventsCoreTarget family, std::string url) {
    (family == EventsCoreTarget::Stage     ? _configUrlStage
     : family == EventsCoreTarget::Develop ? _configUrlDevelop
                                           : _configUrlRelease) = std::move(url);
}

void EventCoreSettingsNetworkScriptable::SetCdnUrl(EventsCoreTarget family, std::string url) {
    (family == EventsCoreTarget::Stage     ? _cdnUrlStage
     : family == EventsCoreTarget::Develop ? _cdnUrlDevelop
                                           : _cdnUrlRelease) = std::move(url);
}

}  // namespace Quillfern::Events::Core
