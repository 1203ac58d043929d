/*
 * Plans the next request after a failure by moving the clock's next-update time and then calling
 * the caller's `retry`. RegisterFail reads the code and time from the headers and chooses between
 * DefaultRetry, whose random delays grow with the retry count, and RetryAtTime, which uses the
 * moment the service named. Both share that count: DefaultRetry raises it up to a limit, while
 * RetryAtTime and RegisterSuccess set it to 0. Nothing here waits: `retry` runs at once, with the
 * new time already in the clock.
 */
#include "sdk/tournaments/scheduling/backend_error_response_controller.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <string_view>

#include "engine/core/random.h"
#include "sdk/net/http/response_headers.h"
#include "sdk/tournaments/integration/tournaments_constants.h"

namespace Quillfern::Tournaments {
namespace {

// A decimal integer with optional surrounding spaces and sign.
template <typename N>
std::optional<N> ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is taken off. In "+-5"
    // it stays, and the text is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    N value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "502x" is refused; a number too large for N comes back as
    // an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::string> Header(const Backend::ResponseHeaders& headers, std::string_view name) {
    const std::string* value = Backend::FindHeader(headers, name);
    if (value == nullptr) return std::nullopt;
    return *value;
}

std::int32_t ClockSeededDraw(std::int32_t minInclusive, std::int32_t maxExclusive) {
    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return Engine::Random(seed).Range(minInclusive, maxExclusive);
}

// The body as text, cut to its first `limit` characters (UTF-16 units, an
// undecodable byte counting as one) and kept to ASCII letters, digits and
// spaces. Undecodable bytes become replacement characters, which the
// filter drops.
std::string PlainMessage(const std::vector<std::uint8_t>& body, std::size_t limit) {
    std::string out;
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < body.size() && units < limit) {
        const std::uint8_t lead = body[i];
        std::size_t length = 1;
        // The lead byte gives the length of a UTF-8 sequence. Bytes 0x80 to 0xC1 and above 0xF4
        // cannot start one; they keep length 1 and are marked invalid below.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        }
        bool valid = lead < 0x80 || length > 1;
        for (std::size_t k = 1; valid && k < length; ++k) {
            // The size test comes first, so a sequence cut off by the end of the body is invalid
            // and not read past it.
            valid = i + k < body.size() && (body[i + k] & 0xC0) == 0x80;
        }
        // Only the broken lead is skipped, so what follows is still read: the bytes C3 41 count as
        // two units and yield "A".
        if (!valid) length = 1;
        const bool supplementary = valid && length == 4;
        // A four-byte character takes two UTF-16 units. With 255 of 256 used it does not fit, and
        // the text ends there.
        if (supplementary && units + 2 > limit) break;
        units += supplementary ? 2 : 1;
        // Dropped characters have been counted already, so the result can be shorter than the
        // limit. Testing for ASCII first keeps isalnum from letting in other letters of the
        // current locale.
        if (lead < 0x80 && (std::isalnum(lead) != 0 || lead == ' ')) out.push_back(static_cast<char>(lead));
        i += length;
    }
    return out;
}

}  // namespace

BackendErrorResponseController::BackendErrorResponseController(TimeStampController& clock, DelayDraw draw)
    : _clock(clock), _draw(draw ? std::move(draw) : DelayDraw(ClockSeededDraw)) {}

void BackendErrorResponseController::RegisterFail(const std::vector<std::uint8_t>& body,
                                                  const Backend::ResponseHeaders* headers,
                                                  const std::function<void()>& retry) {
    // Missing headers, a missing code and an unreadable code are treated alike, and leave the last
    // error and the retry count untouched.
    const auto codeText = headers ? Header(*headers, Constants::ErrorResponseHeaderKey) : std::nullopt;
    const auto code = codeText ? ParseNumber<std::int32_t>(*codeText) : std::nullopt;
    if (!code) {
        // Not sent at all: try again now, at the next-update time as it stands.
        if (retry) retry();
        return;
    }
    SetLastErrorData(*code, body);
    if (*code == 0 || *code == 502 || *code == 504) {
        DefaultRetry(retry);
        return;
    }
    const auto timeText = Header(*headers, Constants::NextUpdateTimeHeader);
    const auto time = timeText ? ParseNumber<std::int64_t>(*timeText) : std::nullopt;
    if (!time) {
        // DefaultRetry raises this to 3, the step with the longest delay. This branch comes before
        // the 400-599 check, so it also takes codes outside that range.
        _currentRetry = 2;
        DefaultRetry(retry);
        return;
    }
    if (*code >= 400 && *code <= 599) RetryAtTime(*time, retry);
}

void BackendErrorResponseController::RegisterSuccess() {
    _currentRetry = 0;
    _lastErrorCode = -1;
}

void BackendErrorResponseController::DefaultRetry(const std::function<void()>& retry) {
    // At the limit the next-update time stays and `retry` is not called; RegisterSuccess,
    // ResetRetries or RetryAtTime opens the way again.
    if (_currentRetry >= Constants::MaxRetryCount) return;
    ++_currentRetry;
    // The count is already raised, so the first retry asks for delay 1. A draw of 4 minutes puts
    // the time 240 s after the server time.
    _clock.UpdateNextUpdateTimeStamp(_clock.ServerTimeStamp() +
                                     static_cast<std::int64_t>(GetDelayForRetry(_currentRetry)) * 60);
    if (retry) retry();
}

void BackendErrorResponseController::RetryAtTime(std::int64_t unixTime, const std::function<void()>& retry) {
    _currentRetry = 0;
    _clock.UpdateNextUpdateTimeStamp(unixTime);
    if (retry) retry();
}

std::int32_t BackendErrorResponseController::GetDelayForRetry(std::int32_t retry) const {
    // The upper bound is exclusive, so this gives 3, 4 or 5. A number below 1 is treated as the
    // first retry, one above 3 as the third.
    if (retry <= 1) return _draw(3, 6);
    if (retry == 2) return _draw(10, 16);
    return _draw(300, 360);
}

void BackendErrorResponseController::SetLastErrorData(std::int32_t code, const std::vector<std::uint8_t>& body) {
    _lastErrorCode = code;
    if (body.empty()) return;
    _lastErrorMessage = PlainMessage(body, static_cast<std::size_t>(Constants::MaxErrorMessageLength));
}

}  // namespace Quillfern::Tournaments
