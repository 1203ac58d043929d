/*
 * Starts an HTTP GET and follows it from a frame routine until it ends. Download configures and
 * sends the request, then hands it to Request, which polls it once per frame and reports progress
 * while it runs. A finished request leads to the error or the complete callback, not both, and any
 * callback may be empty.
 */
#include "sdk/core/download/component_ext_download.h"

#include "engine/net/download_handler.h"

namespace Quillfern::Extensions {

void ComponentExt::Download(Engine::Behaviour& behaviour, Engine::HttpClient& client, const std::string& url,
                            int timeOut, ProgressCallback onProgress, ErrorCallback onError,
                            CompleteCallback onComplete) {
    auto request = client.Create(Engine::HttpMethod::Get, url);
    request->SetRequestHeader("keep-alive", "timeout=5, max=1000");
    request->SetDownloadHandler(std::make_shared<Engine::DownloadHandlerBuffer>());
    request->SetTimeoutSeconds(timeOut);
    request->Send();
    (void)behaviour.StartRoutine(
        Request(std::move(request), std::move(onProgress), std::move(onError), std::move(onComplete)));
}

Engine::Routine ComponentExt::Request(std::shared_ptr<Engine::HttpRequest> request, ProgressCallback onProgress,
                                      ErrorCallback onError, CompleteCallback onComplete) {
    for (;;) {
        if (request->IsDone()) {
            // An error text counts as failure even if the result is Success.
            const bool failed = request->Result() != Engine::HttpResult::Success || !request->Error().empty();
            if (failed) {
                std::string error = request->Error();
                // A response code of 404 without error text is reported as "HTTP 404".
                if (error.empty()) error = "HTTP " + std::to_string(request->ResponseCode());
                request->Dispose();
                request.reset();
                if (onError) onError(error);
            } else if (onComplete) {
                // Ownership passes to the callback here, so the routine must not use request
                // afterwards.
                onComplete(std::move(request));
            }
            co_await Engine::Wait::NextFrame();
            co_return;
        }
        if (onProgress) onProgress(request->DownloadProgress());
        co_await Engine::Wait::NextFrame();
    }
}

}  // namespace Quillfern::Extensions
