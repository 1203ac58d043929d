/*
 * Turns link text into a LiveOpsDeeplink, answers questions about its parameters and writes it
 * back as text. Parse lets IsValid refuse the text first, lower-cases a copy, cuts it at the first
 * ":" and the first "?", and hands the rest to GetDeeplinkParameters. IsEventTypeParameter and
 * IsEventIdParameter build on IsParameter and ParseInt, and set a default value before they look
 * anything up. Names are compared as they stand, so the lookups depend on Parse having lower-cased
 * the text.
 */
#include "sdk/liveops/resources/utils/live_ops_deeplink.h"

#include <algorithm>
#include <charconv>

namespace LiveOps {

namespace {

// Accepts one leading "+", which std::from_chars does not take, and requires the number to use up
// the whole text. "12x" fails although `out` already holds 12, so callers read into a local and
// copy it on success; a number too big for int fails through `ec`.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

bool LiveOpsDeeplink::IsValid(const std::optional<std::string>& deeplink) {
    // The language of _RegExPattern, searched in one pass instead of by the
    // regular-expression engine, whose backtracking recurses once per
    // character of ".+" and so overflows the stack on long texts: a "://"
    // with at least one character after it other than a line break, preceded
    // by a run of word characters of which at least one is not h, t, p or s
    // (the match may start at any such character of the run).
    if (!deeplink) return false;
    const std::string& text = *deeplink;
    const auto isWord = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    const auto canStart = [](char c) { return c != 'h' && c != 't' && c != 'p' && c != 's'; };
    for (std::size_t k = text.find("://"); k != std::string::npos; k = text.find("://", k + 1)) {
        if (k + 3 >= text.size() || text[k + 3] == '\n' || text[k + 3] == '\r') continue;
        for (std::size_t i = k; i > 0 && isWord(text[i - 1]); --i) {
            if (canStart(text[i - 1])) return true;
        }
    }
    return false;
}

std::optional<LiveOpsDeeplink> LiveOpsDeeplink::Parse(const std::optional<std::string>& deeplink) {
    if (!IsValid(deeplink)) return std::nullopt;
    std::string text = *deeplink;
    // Only A to Z change, whatever the locale; the unsigned char keeps bytes above 127 from
    // turning negative, and they pass through as they are.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    LiveOpsDeeplink link;
    const std::size_t colon = text.find(':');
    link.UrlScheme = text.substr(0, colon);
    const std::size_t targetStart = colon + _SizeOfUrlSplitter;
    const std::size_t question = text.find(_ParametersStart);
    if (question == std::string::npos) {
        if (targetStart > text.size()) return std::nullopt;
        link.Target = text.substr(targetStart);
        return link;
    }
    // Without this check the unsigned subtraction below would wrap round and the target would
    // swallow the rest of the text.
    if (question < targetStart) return std::nullopt;
    link.Target = text.substr(targetStart, question - targetStart);
    link.Parameters = GetDeeplinkParameters(text.substr(question + 1));
    return link;
}

std::optional<LiveOpsDeeplink::ParameterMap> LiveOpsDeeplink::GetDeeplinkParameters(const std::string& text) {
    if (text.empty()) return std::nullopt;
    ParameterMap map;
    // Searches linearly instead of using a sorted or hashed map, because the order of the names
    // has to survive for ToString.
    auto put = [&map](std::string name, std::optional<std::string> value) {
        for (auto& entry : map) {
            if (entry.first == name) {
                entry.second = std::move(value);
                return;
            }
        }
        map.emplace_back(std::move(name), std::move(value));
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(_ParametersDelimiter, start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Only the first "=" splits, so "a=b=c" gives "a" the value "b=c".
        const std::size_t eq = piece.find(_ParameterValueDelimiter);
        if (eq == std::string::npos) {
            put(piece, std::nullopt);
        } else if (eq != 0) {
            put(piece.substr(0, eq),
                eq + 1 == piece.size() ? std::nullopt : std::optional<std::string>(piece.substr(eq + 1)));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return map;
}

bool LiveOpsDeeplink::IsLiveOpsLink() const {
    return Target == _LiveOpsTarget || Target == _UniversalLiveopsTarget;
}

// True means that the name is present, even without a value; callers that need text must test
// `value` as well.
bool LiveOpsDeeplink::IsParameter(const std::string& key, std::optional<std::string>& value) const {
    value.reset();
    if (!Parameters) return false;
    for (const auto& [name, v] : *Parameters) {
        if (name == key) {
            value = v;
            return true;
        }
    }
    return false;
}

bool LiveOpsDeeplink::IsEventTypeParameter(LiveOpsDeeplinkType& value) const {
    value = LiveOpsDeeplinkType::any;
    std::optional<std::string> text;
    if (!IsParameter(_EventTypeParameter, text) || !text) return false;
    static const std::pair<const char*, LiveOpsDeeplinkType> names[] = {{"any", LiveOpsDeeplinkType::any},
                                                                        {"themed", LiveOpsDeeplinkType::themed},
                                                                        {"universal", LiveOpsDeeplinkType::universal}};
    for (const auto& [name, type] : names) {
        if (*text == name) {
            value = type;
            return true;
        }
    }
    // Names are tried before numbers, so "eventtype=universal" and "eventtype=2" give the same
    // type.
    int number = 0;
    if (!ParseInt(*text, number)) return false;
    value = static_cast<LiveOpsDeeplinkType>(number);
    return true;
}

bool LiveOpsDeeplink::IsEventIdParameter(int& value) const {
    value = 0;
    std::optional<std::string> text;
    if (!IsParameter(_EventIdParameter, text) || !text) return false;
    int number = 0;
    if (!ParseInt(*text, number)) return false;
    value = number;
    return true;
}

std::string LiveOpsDeeplink::ToString() const {
    std::string out = UrlScheme + "://" + Target;
    if (!Parameters) return out;
    bool first = true;
    for (const auto& [name, value] : *Parameters) {
        out += first ? _ParametersStart : _ParametersDelimiter;
        first = false;
        out += name;
        // The "=" is written for an absent value too; "foo=" parses back to "foo" without a value,
        // so the meaning is kept.
        out += _ParameterValueDelimiter;
        if (value) out += *value;
    }
    return out;
}

}  // namespace LiveOps
