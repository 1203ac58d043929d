#include "devserver/lib/dev_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer builds: cpp-httplib comes as Debian's shared library, built
// without ThreadSanitizer. Its function-local statics (for example the set of
// method names in Server::parse_request_line) are built on first use by one
// pool worker and read by others; the guard byte of those statics is checked
// by uninstrumented code, so the sanitizer never sees the ordering and reports
// the first reads as races. Accesses made by that library's own code are not
// checked; every access of ours, also in the handlers it calls, still is.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif

namespace Harrowdeck::DevServer {

namespace {
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool PathMatches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*') {
        return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    }
    return pattern == path;
}
}  // namespace

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : Headers) {
        if (SameName(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

struct Server::Impl {
    httplib::Server http;
};

Server::Server() : _impl(std::make_unique<Impl>()) {}

Server::~Server() {
    Stop();
}

bool Server::Start(const std::string& host, int port) {
    if (host != "127.0.0.1" && host != "::1" && host != "localhost") {
        return false;
    }
    _host = host == "localhost" ? "127.0.0.1" : host;
    auto& http = _impl->http;
    if (_host == "::1") {
        http.set_address_family(AF_INET6);
    }
    http.set_keep_alive_max_count(1000);
    // Stop waits for every idle kept-alive connection to time out: keep the
    // wait short (clients reconnect when an idle connection was closed).
    http.set_keep_alive_timeout(1);
    http.set_tcp_nodelay(true);
    // Every kept-alive connection holds a worker, so keep plenty of them.
    http.new_task_queue = [] { return new httplib::ThreadPool(64); };
    http.set_payload_max_length(64u * 1024u * 1024u);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest recorded;
        recorded.Method = req.method;
        recorded.Path = req.path;
        recorded.Target = req.target;
        for (const auto& [key, value] : req.headers) {
            if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" || key == "LOCAL_PORT") {
                continue;
            }
            recorded.Headers.emplace_back(key, value);
        }
        recorded.Body = req.body;
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(recorded);
        }
        const std::optional<Fault> fault = TakeFault(req.path);
        if (fault && fault->DelayMs > 0 && !fault->StallAt) {
            Hold(fault->DelayMs);
        }
        Reply reply;
        if (fault && fault->Status != 0) {
            reply.Status = fault->Status;
            // 204 and 304 answers carry no body: one would be read as the
            // start of the next answer on a kept-alive connection.
            if (fault->Status != 204 && fault->Status != 304) reply.Body = "fault " + std::to_string(fault->Status);
            reply.ContentType = "text/plain";
        } else {
            reply = Dispatch(recorded);
        }
        if (fault && fault->DamageBody && !reply.Body.empty()) {
            reply.Body[0] = static_cast<char>(~static_cast<unsigned char>(reply.Body[0]));
        }
        res.status = reply.Status;
        for (const auto& [key, value] : reply.Headers) {
            res.set_header(key, value);
        }
        if (fault && fault->StallAt) {
            auto body = std::make_shared<std::string>(std::move(reply.Body));
            const std::size_t at = std::min(*fault->StallAt, body->size());
            const int delayMs = fault->DelayMs;
            res.set_content_provider(
                body->size(), reply.ContentType,
                [this, body, at, delayMs](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset < at) {
                        return sink.write(body->data() + offset, at - offset);
                    }
                    if (offset == at) {
                        Hold(delayMs);
                    }
                    return sink.write(body->data() + offset, body->size() - offset);
                });
            return;
        }
        if (fault && fault->Endless) {
            // Chunked, so the client cannot know the end that never comes; sent until
            // the client stops reading or the server stops.
            auto chunk = std::make_shared<std::string>(reply.Body.empty() ? std::string(1, 'x') : reply.Body);
            while (chunk->size() < 64 * 1024) *chunk += *chunk;
            res.set_chunked_content_provider(reply.ContentType, [this, chunk](std::size_t, httplib::DataSink& sink) {
                {
                    std::lock_guard lock(_mutex);
                    if (_stopping) return false;
                }
                return sink.write(chunk->data(), chunk->size());
            });
            return;
        }
        if (fault && (fault->DropConnection || fault->TruncateAt)) {
            const std::size_t cut = fault->DropConnection ? 0 : std::min(*fault->TruncateAt, reply.Body.size());
            auto body = std::make_shared<std::string>(std::move(reply.Body));
            const std::size_t length = std::max<std::size_t>(body->size(), cut + 1);
            res.set_content_provider(length, reply.ContentType,
                                     [body, cut](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset >= cut) {
                                             return false;  // closes the connection mid-body
                                         }
                                         return sink.write(body->data() + offset, cut - offset);
                                     });
            return;
        }
        res.set_content(reply.Body, reply.ContentType);
    };
    http.Get(".*", handler);
    http.Post(".*", handler);
    http.Put(".*", handler);
    http.Delete(".*", handler);
    // The library listens with a backlog of 5: a burst of connections (a
    // request queue starting its requests in one frame) would overflow it and
    // each dropped handshake would cost the client a one-second SYN retry.
    // Keep the bound socket to listen on it again with the system's maximum.
    // SO_REUSEADDR only: a new server may bind a port whose last connections
    // are still closing, but never one another server listens on. The
    // library's default, SO_REUSEPORT, lets a second server share a busy port
    // and the system then splits the connections between the two.
    http.set_socket_options([this](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _listenSocket = sock;
    });

    if (port == 0) {
        _port = http.bind_to_any_port(_host);
    } else {
        _port = http.bind_to_port(_host, port) ? port : -1;
    }
    if (_port <= 0 || ::listen(_listenSocket, SOMAXCONN) != 0) {
        _port = 0;
        return false;
    }
    _thread = std::thread([this] { _impl->http.listen_after_bind(); });
    // stop() only ends a server that already runs, so Start returns once the
    // listening loop is up; a quick Stop could otherwise leave it running.
    while (!_impl->http.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Server::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopSignal.notify_all();
    _impl->http.stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void Server::Wait() {
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::string Server::BaseUrl() const {
    return _host == "::1" ? "http://[::1]:" + std::to_string(_port) : "http://" + _host + ":" + std::to_string(_port);
}

void Server::SetFile(const std::string& path, std::string bytes,
                     std::vector<std::pair<std::string, std::string>> headers) {
    std::lock_guard lock(_mutex);
    Reply reply;
    reply.Body = std::move(bytes);
    reply.Headers = std::move(headers);
    _files[path] = std::move(reply);
}

void Server::RemoveFile(const std::string& path) {
    std::lock_guard lock(_mutex);
    _files.erase(path);
}

int Server::LoadFixtures(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int count = 0;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) {
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string path = "/";
        path += fs::relative(it->path(), dir).generic_string();
        SetFile(path, std::move(bytes));
        ++count;
    }
    return count;
}

void Server::SetRoute(const std::string& method, const std::string& path, RouteHandler handler) {
    std::lock_guard lock(_mutex);
    _routes[{method, path}] = std::move(handler);
}

void Server::SetFault(const std::string& path, Fault fault) {
    std::lock_guard lock(_mutex);
    _faults.emplace_back(path, fault);
}

void Server::ClearFaults() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

std::optional<Fault> Server::TakeFault(const std::string& path) {
    std::lock_guard lock(_mutex);
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        if (!PathMatches(it->first, path)) {
            continue;
        }
        Fault fault = it->second;
        if (it->second.Times > 0 && --it->second.Times == 0) {
            _faults.erase(it);
        }
        return fault;
    }
    return std::nullopt;
}

Reply Server::Dispatch(const RecordedRequest& request) {
    RouteHandler route;
    {
        std::lock_guard lock(_mutex);
        const std::string method = request.Method == "HEAD" ? "GET" : request.Method;
        if (auto it = _routes.find({method, request.Path}); it != _routes.end()) {
            route = it->second;
        } else if (request.Method == "GET" || request.Method == "HEAD") {
            if (auto file = _files.find(request.Path); file != _files.end()) {
                return file->second;
            }
        }
    }
    if (route) {
        return route(request);
    }
    if (request.Path == "/echo") {
        Reply reply;
        reply.Body = request.Body;
        reply.Headers.emplace_back("X-Echo-Method", request.Method);
        return reply;
    }
    Reply missing;
    missing.Status = 404;
    missing.Body = "not found: " + request.Path;
    missing.ContentType = "text/plain";
    return missing;
}

void Server::Hold(int ms) {
    std::unique_lock lock(_mutex);
    ++_held;
    _stopSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _stopping; });
    --_held;
}

int Server::HeldRequests() const {
    std::lock_guard lock(_mutex);
    return _held;
}

std::vector<RecordedRequest> Server::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

int Server::CountRequests(const std::string& path) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::count_if(_requests.begin(), _requests.end(), [&](const RecordedRequest& r) { return r.Path == path; }));
}

void Server::ClearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

}  // namespace Harrowdeck::DevServer
