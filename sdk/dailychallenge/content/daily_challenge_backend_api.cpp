/*
 * Builds the daily challenge's requests, queues them on the network and turns the answers into a
 * parsed response or an error for the caller. RequestContent fetches the catalogue: it sends the
 * known hash, and the answer is either "not modified" or a body that TryParseContent decodes,
 * validates and indexes. RequestResource downloads one file and passes the raw result on, while
 * RequestLocalResource reads a packaged file and reports it in the same shapes. Catalogue and
 * resource requests share the settings made in BaseModel.
 */
#include "sdk/dailychallenge/content/daily_challenge_backend_api.h"

#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/platform/app_paths.h"
#include "engine/platform/screen.h"
#include "sdk/core/q_time.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/content/validator.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/config/i_quill_ab_controller.h"
#include "sdk/net/http/response_headers.h"
#include "sdk/persistence/type_name.h"

namespace Quillfern::DailyChallenge {

namespace {

using B = Constants::Backend;
using Network::QNetworkRequestFailedResult;
using Network::QNetworkRequestModel;
using Network::QNetworkRequestSucceedResult;

// The pointer refers into the result's own headers, so it must not be kept longer than the result.
// Null means the header is absent.
const std::string* FindHeader(const QNetworkRequestSucceedResult& result, std::string_view name) {
    return Quillfern::Backend::FindHeader(result.ResponseHeaders, name);
}

// The device's memory in megabytes.
long DeviceMemoryMegabytes() {
    // sysconf gives -1 for a value it cannot supply, and the check below turns that into 0
    // megabytes.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplied as long long because the byte count can exceed a 32-bit long: 1,048,576 pages of
    // 4,096 bytes are 4,294,967,296 bytes, which gives 4096.
    return static_cast<long>(static_cast<long long>(pages) * pageSize / (1024LL * 1024LL));
}

std::shared_ptr<Core::IFallbackData> ServerError(const QNetworkRequestFailedResult& failure, const std::string& url,
                                                 const Engine::DateTime& started) {
    auto error = std::make_shared<Core::ServerFallbackData>();
    error->Url = url;
    error->Message = Network::QNetworkRequestFailedReasonName(failure.Reason);
    // A failure without a positive response code, such as one with no answer from the server, is
    // reported as 0.
    error->ServerCode = failure.ResponseCode > 0 ? static_cast<int32_t>(failure.ResponseCode) : 0;
    const auto elapsed = Core::QTime::Now().Ticks() - started.Ticks();
    // Integer division drops the fraction, so 2.9 seconds are reported as 2.
    error->Time1s = static_cast<int32_t>(elapsed / Engine::DateTime::TicksPerSecond);
    return error;
}

}  // namespace

// The app and A/B controllers are plain pointers that may be null, in which case the headers do
// without them. They and the network are not owned and must outlive this object.
DailyChallengeBackendApi::DailyChallengeBackendApi(std::shared_ptr<const DailyChallengeSettings> settings,
                                                   Native::IQuillAppController* appController,
                                                   Native::IQuillAbController* abController, Network::QNetwork& network)
    : _settings(std::move(settings)), _app(appController), _ab(abController), _network(network) {}

// Adds a slash only when the base does not end in one. An empty base gives "/" followed by the
// path.
std::string DailyChallengeBackendApi::JoinUrl(const std::string& base, const std::string& path) {
    if (!base.empty() && base.back() == '/') return base + path;
    return base + "/" + path;
}

// The month is not padded and the year has at least four digits, so a date in March 2024 gives
// "3_2024".
std::string DailyChallengeBackendApi::MonthYear(int64_t date) {
    const auto time = DateTimeExtensions::FromUnixSeconds(date);
    return fmt::format("{0}_{1:04}", time.Month(), time.Year());
}

// Accepts the header only if the whole text is a decimal number that fits 32 bits. A missing
// header, trailing characters, a sign or an overflow give 0, so callers have to read 0 as "no
// server time".
uint32_t DailyChallengeBackendApi::ParseServerTime(const QNetworkRequestSucceedResult& result) {
    const auto* text = FindHeader(result, B::ServerTime);
    if (!text) return 0;
    uint32_t value = 0;
    const auto* end = text->data() + text->size();
    const auto [last, ec] = std::from_chars(text->data(), end, value);
    return ec == std::errc() && last == end ? value : 0;
}

// An app controller that is missing or throws gives no value, and the callers then leave the
// header out rather than send half of it.
std::optional<std::string> DailyChallengeBackendApi::UserAgent(const std::string& appVersion) const {
    if (!_app) return std::nullopt;
    try {
        return _app->Qaid() + "/" + appVersion;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Network::QNetworkHeadersMap DailyChallengeBackendApi::GetContentHeaders(const std::string& appVersion,
                                                                        const std::string& hash, int64_t fromDate,
                                                                        int64_t toDate) const {
    Network::QNetworkHeadersMap headers;
    headers.emplace_back(B::From, MonthYear(fromDate));
    headers.emplace_back(B::To, MonthYear(toDate));
    headers.emplace_back(B::Status, "published");
    headers.emplace_back(B::ContentType, B::ContentTypeValue);
    headers.emplace_back(B::Platform, "android");
    headers.emplace_back(B::QuillRam, std::to_string(DeviceMemoryMegabytes()));
    headers.emplace_back(B::XQuillQAid, std::to_string(_settings->AppId()));
    std::string quid;
    if (_app) {
        try {
            quid = _app->Quid();
        } catch (const std::exception&) {
            // The header is still sent in this case, with an empty value, unlike the groups and
            // the user agent, which are left out.
            quid.clear();
        }
    }
    headers.emplace_back(B::XQuillQUid, quid);
    headers.emplace_back(B::XQuillVersion, appVersion);
    headers.emplace_back(B::XQuillModuleVersion, Constants::PackageVersion);
    headers.emplace_back(B::XQuillScreenResolution,
                         fmt::format("{0}x{1}", Engine::Screen::Width(), Engine::Screen::Height()));
    // The hash of the content already held lets the server answer 304 without a body. On a first
    // request there is no hash, so the header is omitted and full content is asked for.
    if (!hash.empty()) headers.emplace_back(B::IfNoneMatch, hash);
    if (_ab) {
        try {
            const auto groups = _ab->ActualGroups();
            headers.emplace_back(B::Ab, fmt::format("{}", fmt::join(groups, ",")));
        } catch (const std::exception&) {
            // Without the groups the request goes on without the header.
        }
    }
    if (auto agent = UserAgent(appVersion)) headers.emplace_back(B::UserAgent, std::move(*agent));
    return headers;
}

QNetworkRequestModel DailyChallengeBackendApi::BaseModel(std::string url) const {
    QNetworkRequestModel model(std::move(url));
    model.Priority = 0;
    model.DownloadHandlerProvider = Network::QNetworkDownloadHandlerProviders::BufferHandlerProvider();
    model.TimeOutSeconds = static_cast<float>(_settings->RequestTimeoutContent());
    model.InternetCheck = true;
    // The success callbacks read the body from the handler, so it must survive until they have
    // run. Whoever handles the success is then responsible for disposing of it.
    model.DisposeDownloadHandlerAfterSuccess = false;
    model.DisposeDownloadHandlerAfterFailByProtocol = true;
    return model;
}

void DailyChallengeBackendApi::RequestContent(const std::string& baseUrl, const std::string& hash,
                                              const std::string& appVersion, int64_t fromDate, int64_t toDate,
                                              DailyChallengeErrorCallback onError,
                                              DailyChallengeErrorCallback onAttemptError,
                                              DailyChallengeConfigRequestResult onComplete) {
    const std::string url = JoinUrl(baseUrl, B::GetContentRequest);
    auto model = BaseModel(url);
    model.Headers = GetContentHeaders(appVersion, hash, fromDate, toDate);

    // Captures this, so the object must outlive the request. onError is copied here because it is
    // moved into OnFailed further down; building this callback after that move would capture an
    // empty one.
    model.OnSuccess = [this, fromDate, toDate, hash, onError, onComplete](const QNetworkRequestSucceedResult& result) {
        // Reported before the body is looked at, so success here means that the transfer worked. A
        // body that later fails to parse still counts as a finished download.
        DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(fromDate, toDate, true, "");
        const uint32_t serverTime = ParseServerTime(result);
        // Nothing changed on the server: there is no body to parse, so the caller gets no
        // response, the server time and the same hash it sent.
        if (result.ResponseCode == 304) {
            if (onComplete) onComplete(std::nullopt, serverTime, hash);
            return;
        }
        std::optional<DailyChallengeBackendResponseModel> response;
        std::string parsedHash;
        std::shared_ptr<Core::IFallbackData> error;
        if (!TryParseContent(result, response, parsedHash, error)) {
            if (onError) onError(error);
            return;
        }
        // Disposed only after parsing, because TryParseContent reads the handler's bytes through a
        // reference.
        if (result.DownloadHandler) result.DownloadHandler->Dispose();
        if (onComplete) onComplete(std::move(response), serverTime, parsedHash);
    };
    // The start moment is taken just before the model is queued.
    const auto started = Core::QTime::Now();
    // Makes a failure handler around a given callback, so the final failure and each failed
    // attempt share the same reporting. One request can therefore send several failed-download
    // events. Everything is captured by value, as the handlers run after RequestContent has
    // returned.
    auto failed = [url, fromDate, toDate, started](const DailyChallengeErrorCallback& callback) {
        return [url, fromDate, toDate, started, callback](const QNetworkRequestFailedResult& failure) {
            DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(
                fromDate, toDate, false, Network::QNetworkRequestFailedReasonName(failure.Reason));
            if (callback) callback(ServerError(failure, url, started));
        };
    };
    model.OnFailed = failed(std::move(onError));
    model.OnFailedAttempt = failed(std::move(onAttemptError));
    _network.Get(std::move(model));
}

// On true, response holds validated content with its dictionary prepared. On false, response is
// empty and error is set; hash may already hold the tag of the rejected body, so it should be used
// only on true.
bool DailyChallengeBackendApi::TryParseContent(const QNetworkRequestSucceedResult& result,
                                               std::optional<DailyChallengeBackendResponseModel>& response,
                                               std::string& hash, std::shared_ptr<Core::IFallbackData>& error) const {
    response.reset();
    hash.clear();
    error.reset();
    static const std::vector<uint8_t> noBody;
    // A result without a handler is treated as an empty body. The reference is taken outside the
    // try block because the catch branch reports the bytes as well.
    const auto& body = result.DownloadHandler ? result.DownloadHandler->Data() : noBody;
    try {
        if (const auto* etag = FindHeader(result, B::ETag)) hash = *etag;
        Serializer::SerializerError decodeError;
        // A decode that succeeds but yields no object is rejected too, since the steps below
        // dereference the response.
        if (!DailyChallengeSerializer::TryDeserialize(body, response, decodeError) || !response) {
            response.reset();
            error = std::make_shared<Core::ExceptionFallbackData>();
            return false;
        }
        if (!Validator::ValidateBackendResponse(response, _settings->UseCustomQfr())) {
            response.reset();
            error = std::make_shared<Core::ExceptionFallbackData>();
            return false;
        }
        // Runs after validation, so the dictionary is built from content that has passed the
        // checks.
        response->PrepareDictionary();
        return true;
    } catch (const std::exception& e) {
        // Thrown errors are reported with the exception's type and the whole body, and the
        // exception travels on in the error. The two rejections above return an error without an
        // exception and send no report from here.
        DailyChallengeAnalytics::DailyChallengeError(
            ErrorCode::CantParseContent,
            Persistence::ShortTypeName(typeid(e)) + "::" + std::string(body.begin(), body.end()),
            ErrorType::dc_content);
        response.reset();
        error = std::make_shared<Core::ExceptionFallbackData>(std::current_exception());
        return false;
    }
}

Network::QNetworkHeadersMap DailyChallengeBackendApi::GetResourceHeaders(const std::string& appVersion) const {
    Network::QNetworkHeadersMap headers;
    headers.emplace_back("keep-alive", fmt::format("timeout={0}, max=1000", _settings->RequestTimeoutContent()));
    if (auto agent = UserAgent(appVersion)) headers.emplace_back(B::UserAgent, std::move(*agent));
    return headers;
}

// The callbacks go to the queue unchanged, with no parsing or reporting here. BaseModel keeps the
// download handler after a success, so onSuccess has to dispose of it.
void DailyChallengeBackendApi::RequestResource(const std::string& url, const std::string& appVersion,
                                               QNetworkRequestModel::SucceedCallback onSuccess,
                                               QNetworkRequestModel::FailedCallback onFailed) {
    auto model = BaseModel(url);
    model.Headers = GetResourceHeaders(appVersion);
    model.OnSuccess = std::move(onSuccess);
    model.OnFailed = std::move(onFailed);
    _network.Get(std::move(model));
}

// Reads the file on the calling thread and runs one of the callbacks before returning, so callers
// must be ready for the result inside this call.
void DailyChallengeBackendApi::RequestLocalResource(const std::string& path,
                                                    QNetworkRequestModel::SucceedCallback onSuccess,
                                                    QNetworkRequestModel::FailedCallback onFailed) {
    // The HTTP client serves only http and https, so a packaged file is read
    // from the app's data folder here and handed on in the queue's result
    // shapes, as a download of it would be.
    namespace fs = std::filesystem;
    const fs::path file =
        fs::path(path).is_absolute() ? fs::path(path) : fs::path(Engine::AppPaths::AppDataPath()) / path;
    const std::string url = "file://" + file.string();
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail flag set without end-of-file and is reported as
    // a connection error with response code 0. An empty file opens normally and goes on as a
    // success with no bytes.
    if (!in && !in.eof()) {
        if (onFailed) {
            onFailed(QNetworkRequestFailedResult(url, Network::QNetworkRequestFailedReason::ConnectionError, 0, 0,
                                                 "cannot read " + file.string()));
        }
        return;
    }
    auto handler = std::make_shared<Engine::DownloadHandlerBuffer>();
    // An empty vector may return a null data pointer, so nothing is passed on for an empty file.
    if (!bytes.empty()) handler->ReceiveData(bytes.data(), bytes.size());
    // Marks the handler as finished before it is handed over, as nothing more will arrive.
    handler->Complete();
    QNetworkRequestSucceedResult result;
    result.Url = url;
    // Set by hand so that callers checking the code see an ordinary successful download. No
    // response headers are filled in, so lookups such as the content tag find nothing.
    result.ResponseCode = 200;
    result.DownloadHandler = std::move(handler);
    if (onSuccess) onSuccess(result);
}

}  // namespace Quillfern::DailyChallenge
