/*
 * Answers the event list and the CDN coordinates from one mutex-guarded state that the two route
 * handlers share with the setters. The constructor installs the handlers once, and a setter swaps
 * in new values that show from the next request on, with no route registered again. Package files
 * take another path: they are registered with the server itself, once for each CDN folder.
 * LoadFixtures feeds both paths from a folder on disk through the same setters.
 */
#include "devserver/lib/liveops_service.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "devserver/lib/cdn_folders.h"

namespace Harrowdeck::DevServer {

namespace {

Reply JsonReply(const nlohmann::json& body, const std::string& etag) {
    Reply reply;
    reply.Body = body.dump();
    reply.ContentType = "application/json";
    if (!etag.empty()) reply.Headers.emplace_back("etag", etag);
    return reply;
}

}  // namespace

LiveOpsService::LiveOpsService(Server& server, int cdnCount, std::string hostPath)
    : CdnHostedService(server, cdnCount, std::move(hostPath), ConfigRoute, CdnRoute) {
    // The handler captures its own shared_ptr and not "this", so the state stays alive for
    // requests that come after this object is gone.
    _server.SetRoute("GET", ConfigPath(), [state = _state](const RecordedRequest&) {
        std::lock_guard lock(state->mutex);
        return JsonReply({{"content", state->events}}, state->etag);
    });
    // The routes live in the server, so they may hold it by reference.
    _server.SetRoute("GET", CdnPath(), [state = _state, &server, cdnCount, host = _hostPath](const RecordedRequest&) {
        std::lock_guard lock(state->mutex);
        // Errors win over the bases but do not erase them: clearing the errors brings back the
        // bases and ETag set before.
        if (!state->cdnErrors.empty()) {
            return JsonReply({{"success", false}, {"errors", state->cdnErrors}}, "");
        }
        // The default bases are built anew for each request. An empty list given to SetCdns still
        // counts as set and is sent as an empty "api".
        const std::vector<std::string> bases =
            state->cdns ? *state->cdns : CdnFolderBases(server.BaseUrl() + host, cdnCount);
        return JsonReply({{"success", true}, {"content", {{"api", bases}}}}, state->cdnEtag);
    });
}

void LiveOpsService::SetEvents(nlohmann::json events, std::string etag) {
    std::lock_guard lock(_state->mutex);
    _state->events = std::move(events);
    _state->etag = std::move(etag);
}

void LiveOpsService::SetCdns(std::vector<std::string> cdns, std::string etag) {
    std::lock_guard lock(_state->mutex);
    _state->cdns = std::move(cdns);
    _state->cdnEtag = std::move(etag);
}

void LiveOpsService::SetCdnErrors(std::vector<std::string> errors) {
    std::lock_guard lock(_state->mutex);
    _state->cdnErrors = std::move(errors);
}

void LiveOpsService::SetPackageFile(const std::string& url, std::string bytes) {
    // CDN folders count from 1: with a count of 2 the same bytes are served at PackagePath(1, url)
    // and PackagePath(2, url).
    for (int i = 1; i <= _cdnCount; ++i) _server.SetFile(PackagePath(i, url), bytes);
}

int LiveOpsService::LoadFixtures(const std::string& dir, std::string& error) {
    const std::filesystem::path file = std::filesystem::path(dir) / "liveops.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return -1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, malformed JSON gives a discarded value that is not an object, so
    // it ends in the same message as a wrong shape.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("events") || !root["events"].is_array()) {
        error = file.string() + ": not an object with an \"events\" array";
        return -1;
    }
    if (root.contains("files")) {
        if (!root["files"].is_object()) {
            error = file.string() + ": \"files\" is not an object";
            return -1;
        }
        for (const auto& [url, name] : root["files"].items()) {
            if (!name.is_string()) {
                error = file.string() + ": file of \"" + url + "\" is not a text";
                return -1;
            }
            std::ifstream package(std::filesystem::path(dir) / name.get<std::string>(), std::ios::binary);
            if (!package) {
                error = file.string() + ": package file " + name.get<std::string>() + " cannot be read";
                return -1;
            }
            SetPackageFile(url,
                           std::string((std::istreambuf_iterator<char>(package)), std::istreambuf_iterator<char>()));
        }
    }
    // An "etag" that is missing or not a text becomes empty, which also drops the ETag of an
    // earlier load.
    const std::string etag = root.contains("etag") && root["etag"].is_string() ? root["etag"].get<std::string>() : "";
    // The events are replaced last, so a load that fails above keeps the earlier list, though
    // packages already registered stay.
    SetEvents(root["events"], etag);
    return static_cast<int>(root["events"].size());
}

}  // namespace Harrowdeck::DevServer
