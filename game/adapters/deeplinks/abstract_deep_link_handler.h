#pragma once
// The handling of a deep link by the scene that shows it: refused while an
// advert shows or while the scene's screen takes no links, else routed by its
// host (deep_link_route.h) to the feature that opens it.

#include <string>

namespace Harrowdeck::Adapters::Deeplinks {

class IDeepLinkHandler {
public:
    virtual ~IDeepLinkHandler() = default;
    // True when a feature accepted the link.
    virtual bool ProcessDeepLink(const std::string& link) = 0;
};

class AbstractDeepLinkHandler : public IDeepLinkHandler {
public:
    bool ProcessDeepLink(const std::string& link) override;
    virtual bool IsOpenedScreenWorksWithDeeplink() = 0;
    virtual bool ExecuteLiveOps(const std::string& link) = 0;
    virtual bool ExecuteTournament(const std::string& link) = 0;

protected:
    // The live-event framework's answer.
    virtual bool ExecuteEventsCore(const std::string& link) = 0;
    // An interstitial or rewarded video is on screen, or the ads report one showing.
    [[nodiscard]] virtual bool IsAdvertShowing() const = 0;
};

}  // namespace Harrowdeck::Adapters::Deeplinks
