#pragma once
// Header checks of the plain HTTP provider: keys from the HTTP token
// characters, values from the printable ASCII characters except the double
// quote, the parentheses and the backslash. An empty value is valid.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillfern::Backend {

// Headers in order; a nullopt value is a missing one.
using WebHeaders = std::vector<std::pair<std::string, std::optional<std::string>>>;

enum class HeaderErrorType {
    None = 0,
    NullKey = 1,
    NullValue = 2,
    EmptyKey = 3,
    IncorrectSymbolsKey = 4,
    IncorrectSymbolsValue = 5,
};

[[nodiscard]] const char* HeaderErrorTypeName(HeaderErrorType type);

class HeaderValidator {
public:
    static bool ValidateHeaderKeyValue(const std::optional<std::string>& key, const std::optional<std::string>& value,
                                       HeaderErrorType& error);
    static bool ValidateHeaderKey(const std::optional<std::string>& key, HeaderErrorType& error);
    static bool ValidateHeaderValue(const std::optional<std::string>& value, HeaderErrorType& error);
};

class HeaderValidatorInternal {
public:
    using ExceptionLog = std::function<void(const std::string&)>;

    // Checks the pairs in order; valid ones are copied into validHeaders.
    // Each invalid pair is written to log. With abortOnError the first
    // invalid pair ends the check with false.
    static bool ValidateHeadersWithAnalytics(const std::optional<WebHeaders>& headers, const std::string& url,
                                             bool abortOnError, std::optional<WebHeaders>& validHeaders,
                                             const ExceptionLog& log);
};

}  // namespace Quillfern::Backend
