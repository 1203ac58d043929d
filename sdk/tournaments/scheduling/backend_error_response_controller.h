#pragma once
// BackendErrorResponseController: after each failed request, when the next
// one goes out (the retry plan), and the last error, which the next request
// reports to the service. From the "responseCode" and "X-Quill-Update-Time"
// headers:
// - no code: retry at once;
// - 0, 502, 504: the next of at most three retries, 3-5, 10-15, then 300-359
//   minutes ahead;
// - no usable update time: straight to the 300-359 minutes retry;
// - 400-599 with an update time: retry at that time, count reset;
// - anything else: nothing.
// The body's message keeps ASCII letters, digits and spaces of its first 256
// characters. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/net/http/web_request_response.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {

class BackendErrorResponseController {
public:
    // A whole number from `minInclusive` up to but not including
    // `maxExclusive`.
    using DelayDraw = std::function<std::int32_t(std::int32_t minInclusive, std::int32_t maxExclusive)>;

    // `draw` defaults to a new clock-seeded generator on every draw.
    explicit BackendErrorResponseController(TimeStampController& clock, DelayDraw draw = {});

    void RegisterFail(const std::vector<std::uint8_t>& body, const Backend::ResponseHeaders* headers,
                      const std::function<void()>& retry);
    void RegisterSuccess();
    void ResetRetries() { _currentRetry = 0; }
    // Unless the retries are used up: one more, the next-update time that
    // many minutes ahead (GetDelayForRetry), then `retry`.
    void DefaultRetry(const std::function<void()>& retry);
    // Resets the retries, moves the next-update time to `unixTime`, runs `retry`.
    void RetryAtTime(std::int64_t unixTime, const std::function<void()>& retry);
    // Minutes before retry number `retry`: 3-5, 10-15, then 300-359.
    [[nodiscard]] std::int32_t GetDelayForRetry(std::int32_t retry) const;
    // Keeps `code`, and the body as a short plain message unless it is empty.
    void SetLastErrorData(std::int32_t code, const std::vector<std::uint8_t>& body);

    [[nodiscard]] std::int32_t LastErrorCode() const { return _lastErrorCode; }
    [[nodiscard]] const std::optional<std::string>& LastErrorMessage() const { return _lastErrorMessage; }
    [[nodiscard]] std::int32_t CurrentRetry() const { return _currentRetry; }

private:
    TimeStampController& _clock;
    DelayDraw _draw;
    std::int32_t _currentRetry = 0;
    std::int32_t _lastErrorCode = -1;
    std::optional<std::string> _lastErrorMessage;
};

}  // namespace Quillfern::Tournaments
