#pragma once
// AwardsRequests: one service the awards module talks to, its address and
// the headers every request to it carries.

#include <string>
#include <utility>

#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/net/queue/qnetwork_request_model.h"

namespace Quillfern::Awards::AwardsSystem {

class AwardsRequests {
public:
    // "Content-Type" of every body.
    static constexpr const char* ContentType = "application/octet-stream";

    AwardsRequests(std::string serverUrl, Native::IQuillAppController& appController, std::string appVersion)
        : ServerUrl(std::move(serverUrl)), _appController(appController), _appVersion(std::move(appVersion)) {}

    // In this order: "Content-Type", "x-quill-qaid", "x-quill-quid",
    // "user-agent" (Qaid "/" version), and "If-None-Match" when the ETag is
    // not empty. The queue adds its own after them.
    [[nodiscard]] Network::QNetworkHeadersMap GetHeaders(const std::string& etag = {}) const;
    // (Qaid, Quid) of the app controller.
    [[nodiscard]] std::pair<std::string, std::string> GetIds() const;

    // The awards service's base URL or the user-profile service's endpoint.
    const std::string ServerUrl;

private:
    Native::IQuillAppController& _appController;
    std::string _appVersion;
};

}  // namespace Quillfern::Awards::AwardsSystem
