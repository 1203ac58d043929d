// Reads arbitrary bytes as the tournament service's answer the way the
// module takes it: the body through the answer builder (decoding and
// validation), first as a first answer, then against a saved answer decoded
// from the same bytes; and the bytes as the text of a time header. Any
// crash, sanitizer report or hang is a fault, and so is an accepted first
// answer that the validation rules then refuse.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/tournaments/backend/request_headers_builder.h"
#include "sdk/tournaments/backend/single_response_builder.h"

using namespace Quillfern::Tournaments;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    const std::optional<std::vector<std::uint8_t>> body(std::vector<std::uint8_t>(data, data + size));

    std::optional<HeadersMap> headers(HeadersMap{{"X-Quill-Time", std::string(data, data + size)}});
    std::int64_t time = 0;
    RequestHeadersBuilder::RetrieveLongHeader(headers, "X-Quill-Time", time);

    const SingleResponseBuilder first([] { return nullptr; });
    const auto answer = first.BuildResponseData(body);
    if (!answer) return 0;
    if (!SingleResponseBuilder::IsValidFirstResponse(*answer)) __builtin_trap();
    const SingleResponseBuilder later([&answer] { return &*answer; });
    (void)later.BuildResponseData(body);
    return 0;
}
