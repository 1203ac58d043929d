/*
 * Adapts the live-ops link parser to the tournaments module. Parsing, parameter splitting and text
 * output are delegated to that parser, and this class adds the list of supported targets. Lookups
 * and output copy the needed fields into a temporary live-ops link, so the link itself is not
 * changed by them.
 */
#include "sdk/tournaments/awards/base_deep_link.h"

#include <algorithm>

#include "sdk/liveops/resources/utils/live_ops_deeplink.h"

namespace Quillfern::Tournaments {

// The live-ops module's deep links follow the same grammar; its parser
// serves both modules (it also avoids a regular-expression engine, whose
// backtracking overflows the stack on long texts).

bool BaseDeepLink::IsDeepLink(std::string_view text) {
    return ::LiveOps::LiveOpsDeeplink::IsValid(std::string(text));
}

// Succeeds when the text parses and its target equals a listed one exactly; an empty list refuses
// every link.
std::optional<BaseDeepLink> BaseDeepLink::ParseDeepLink(std::string_view text,
                                                        std::vector<std::string> supportedTargets) {
    auto parsed = ::LiveOps::LiveOpsDeeplink::Parse(std::string(text));
    if (!parsed) return std::nullopt;
    BaseDeepLink link;
    link.UrlScheme = std::move(parsed->UrlScheme);
    link.Target = std::move(parsed->Target);
    link.Parameters = std::move(parsed->Parameters);
    link.SupportedTargets = std::move(supportedTargets);
    // Must follow the assignments above, since the check reads both Target and SupportedTargets
    // from the link.
    if (!link.IsTargetDeepLink()) return std::nullopt;
    return link;
}

std::optional<BaseDeepLink::ParameterList> BaseDeepLink::GetDeeplinkParameters(std::string_view text) {
    return ::LiveOps::LiveOpsDeeplink::GetDeeplinkParameters(std::string(text));
}

bool BaseDeepLink::IsTargetDeepLink() const {
    return std::find(SupportedTargets.begin(), SupportedTargets.end(), Target) != SupportedTargets.end();
}

bool BaseDeepLink::TryGetParameter(const std::string& key, std::optional<std::string>& value) const {
    ::LiveOps::LiveOpsDeeplink link;
    // The lookup needs just the parameters, so the scheme and target stay unset.
    link.Parameters = Parameters;
    return link.IsParameter(key, value);
}

std::string BaseDeepLink::ToString() const {
    ::LiveOps::LiveOpsDeeplink link;
    link.UrlScheme = UrlScheme;
    link.Target = Target;
    link.Parameters = Parameters;
    return link.ToString();
}

}  // namespace Quillfern::Tournaments
