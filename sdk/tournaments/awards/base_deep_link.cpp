#include "sdk/tournaments/awards/base_deep_link.h"

#include <algorithm>
#include <regex>

namespace Quillfern::Tournaments {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

}  // namespace

bool BaseDeepLink::IsDeepLink(std::string_view text) {
    static const std::regex pattern{std::string(_RegExPattern)};
    return std::regex_search(text.begin(), text.end(), pattern);
}

std::optional<BaseDeepLink> BaseDeepLink::ParseDeepLink(std::string_view text,
                                                        std::vector<std::string> supportedTargets) {
    if (!IsDeepLink(text)) return std::nullopt;
    const std::string lower = Lower(text);
    BaseDeepLink link;
    link.SupportedTargets = std::move(supportedTargets);
    const auto colon = lower.find(_DeepLinkDivider);
    link.UrlScheme = lower.substr(0, colon);
    const auto targetStart = colon + _SizeOfUrlSplitter;
    const auto query = lower.find(_ParametersStart);
    if (query == std::string::npos) {
        link.Target = lower.substr(std::min(targetStart, lower.size()));
    } else {
        if (query < targetStart) return std::nullopt;
        link.Target = lower.substr(targetStart, query - targetStart);
        link.Parameters = GetDeeplinkParameters(std::string_view(lower).substr(query + 1));
    }
    if (!link.IsTargetDeepLink()) return std::nullopt;
    return link;
}

std::optional<BaseDeepLink::ParameterList> BaseDeepLink::GetDeeplinkParameters(std::string_view text) {
    if (text.empty()) return std::nullopt;
    ParameterList list;
    const auto add = [&list](std::string key, std::optional<std::string> value) {
        const bool known =
            std::any_of(list.begin(), list.end(), [&key](const auto& entry) { return entry.first == key; });
        if (!known) list.emplace_back(std::move(key), std::move(value));
    };
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(_ParametersDelimiter, start);
        const auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const auto equals = piece.find(_ParameterValueDelimiter);
        if (equals == std::string_view::npos) {
            add(std::string(piece), std::nullopt);
        } else if (equals > 0) {
            if (equals + 1 == piece.size()) {
                add(std::string(piece.substr(0, equals)), std::nullopt);
            } else {
                add(std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1)));
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return list;
}

bool BaseDeepLink::IsTargetDeepLink() const {
    return std::find(SupportedTargets.begin(), SupportedTargets.end(), Target) != SupportedTargets.end();
}

bool BaseDeepLink::TryGetParameter(const std::string& key, std::optional<std::string>& value) const {
    value.reset();
    if (!Parameters) return false;
    const auto it =
        std::find_if(Parameters->begin(), Parameters->end(), [&key](const auto& entry) { return entry.first == key; });
    if (it == Parameters->end()) return false;
    value = it->second;
    return true;
}

std::string BaseDeepLink::ToString() const {
    std::string out = UrlScheme + "://" + Target;
    if (!Parameters) return out;
    bool first = true;
    for (const auto& [key, value] : *Parameters) {
        out += first ? _ParametersStart : _ParametersDelimiter;
        first = false;
        out += key;
        out += _ParameterValueDelimiter;
        if (value) out += *value;
    }
    return out;
}

}  // namespace Quillfern::Tournaments
