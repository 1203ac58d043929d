/*
 * Decides which request headers may be sent and reports the others. A list is walked pair by pair:
 * the key is checked first, then the value, and the first failure of a pair becomes its error
 * code, which is turned into text for the log. Depending on a flag, a bad pair either ends the
 * walk or is left out of the resulting list.
 */
#include "sdk/net/http/header_validator.h"

#include "engine/net/http_headers.h"

namespace Quillfern::Backend {

const char* HeaderErrorTypeName(HeaderErrorType type) {
    switch (type) {
        case HeaderErrorType::None:
            return "None";
        case HeaderErrorType::NullKey:
            return "NullKey";
        case HeaderErrorType::NullValue:
            return "NullValue";
        case HeaderErrorType::EmptyKey:
            return "EmptyKey";
        case HeaderErrorType::IncorrectSymbolsKey:
            return "IncorrectSymbolsKey";
        case HeaderErrorType::IncorrectSymbolsValue:
            return "IncorrectSymbolsValue";
    }
    // Reached just for a value outside the enumerators; each enumerator returns from the switch.
    return "None";
}

bool HeaderValidator::ValidateHeaderKeyValue(const std::optional<std::string>& key,
                                             const std::optional<std::string>& value, HeaderErrorType& error) {
    // The && stops at a bad key, so error then describes the key and the value is not looked at.
    // When both pass, error is None.
    return ValidateHeaderKey(key, error) && ValidateHeaderValue(value, error);
}

bool HeaderValidator::ValidateHeaderKey(const std::optional<std::string>& key, HeaderErrorType& error) {
    if (!key) {
        error = HeaderErrorType::NullKey;
        return false;
    }
    // A key of nothing but whitespace counts as empty: " \t" gives EmptyKey. This test has to
    // precede the token check, or such a key would reach that check instead.
    if (key->find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
        error = HeaderErrorType::EmptyKey;
        return false;
    }
    if (!::Engine::IsHttpToken(*key)) {
        error = HeaderErrorType::IncorrectSymbolsKey;
        return false;
    }
    error = HeaderErrorType::None;
    return true;
}

// An empty value passes, as the loop finds nothing to object to. Tab, CR and LF lie below 0x20 and
// are refused, so a value cannot break into a second header line.
bool HeaderValidator::ValidateHeaderValue(const std::optional<std::string>& value, HeaderErrorType& error) {
    if (!value) {
        error = HeaderErrorType::NullValue;
        return false;
    }
    for (const char c : *value) {
        const auto u = static_cast<unsigned char>(c);
        // Visible ASCII and the space: quoted forms such as ETags ("v1") and
        // comments are ordinary header values.
        if (u < 0x20 || u > 0x7E) {
            error = HeaderErrorType::IncorrectSymbolsValue;
            return false;
        }
    }
    error = HeaderErrorType::None;
    return true;
}

bool HeaderValidatorInternal::ValidateHeadersWithAnalytics(const std::optional<WebHeaders>& headers,
                                                           const std::string& url, bool abortOnError,
                                                           std::optional<WebHeaders>& validHeaders,
                                                           const ExceptionLog& log) {
    // The output starts as a copy of the input, so a missing list stays missing and an empty one
    // stays empty. After a false return it still holds the unfiltered list; use it only when the
    // result is true.
    validHeaders = headers;
    if (!headers || headers->empty()) {
        return true;
    }
    WebHeaders valid;
    for (const auto& [key, value] : *headers) {
        HeaderErrorType error = HeaderErrorType::None;
        // Keys in WebHeaders are plain strings, so NullKey cannot arise here; a nullopt value
        // gives NullValue.
        if (HeaderValidator::ValidateHeaderKeyValue(key, value, error)) {
            valid.emplace_back(key, value);
            continue;
        }
        if (log) {
            log("Invalid header. key: '" + key + "', value: '" + value.value_or("") +
                "', error: " + HeaderErrorTypeName(error) + ", url: '" + url + "'");
        }
        if (abortOnError) {
            return false;
        }
    }
    // Order and duplicates are kept. If each pair was bad and abortOnError is off, the result is
    // an empty list, not nullopt.
    validHeaders = std::move(valid);
    return true;
}

}  // namespace Quillfern::Backend
