#pragma once
// EventDeeplink: a deep link of an event ("quest://event?eventid=42&x"),
// parsed into scheme, target and parameters.
//
// A link is valid when its scheme is checked whole: the text before the
// first ":" is a non-empty run of word characters (ASCII letters, digits,
// "_") other than "http" or "https" in any case, followed by "://" and at
// least one character that is not a line break; so web links and texts that
// merely contain a link are refused. A valid link is lower-cased whole
// (ASCII) and split: the scheme is the text before the first ":", the
// target runs from three characters after it to the first "?" after that
// point (or the end); the parameters are the text after that "?", split at
// every "&" (empty pieces kept): "k" and "k=" are keys without a value, "=v"
// pieces are dropped, "k=v" takes the text after the first "=" as the value.
// A repeated key keeps its first value. Nothing after "?" (or no "?") leaves
// the parameters missing. An invalid link sets nothing but its reason.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quillfern::Events::Core {

class EventDeeplink {
public:
    static constexpr const char* EventIdParameter = "eventid";
    using ParametersMap = std::map<std::string, std::optional<std::string>>;

    // A missing link is not valid.
    explicit EventDeeplink(std::optional<std::string> link);

    [[nodiscard]] const std::optional<std::string>& OriginalDeeplink() const { return _original; }
    [[nodiscard]] bool IsValid() const { return _isValid; }
    [[nodiscard]] const std::string& UrlScheme() const { return _urlScheme; }
    [[nodiscard]] const std::string& Target() const { return _target; }
    [[nodiscard]] const std::optional<ParametersMap>& Parameters() const { return _parameters; }
    // Why the link is not valid; empty for a valid one.
    [[nodiscard]] const std::string& InvalidReason() const { return _invalidReason; }

    // The "eventid" parameter as an unsigned 32-bit decimal number; false
    // with 0 when it is missing, has no value or is not such a number.
    bool IsEventIdParameter(std::uint32_t& eventId) const;
    // The key's value (nothing for a key without value); false when absent.
    bool IsParameter(const std::string& key, std::optional<std::string>& value) const;

    // Whether `link` is a custom-scheme link (see above).
    [[nodiscard]] static bool Validate(const std::string& link);

private:
    void GetDeeplinkParameters(const std::string& text);

    std::optional<std::string> _original;
    bool _isValid = false;
    std::string _urlScheme;
    std::string _target;
    std::optional<ParametersMap> _parameters;
    std::string _invalidReason;
};

}  // namespace Quillfern::Events::Core
