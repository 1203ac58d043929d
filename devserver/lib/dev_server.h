#pragma once
// The local stand-in server. Runs on its own threads, listens on loopback
// only, and serves:
//   - static files set by SetFile or loaded from a fixtures folder;
//   - dynamic routes set by SetRoute (the service protocols register theirs);
//   - "/echo": answers 200 with the request body and the method in "X-Echo-Method".
// Faults can be set per path: a status code, a delay, a dropped connection, a
// damaged, truncated or endless body, each for a number of requests or for all.
// Every request is recorded for assertions.
//
//   Harrowdeck::DevServer::Server server;
//   ASSERT_TRUE(server.Start());            // a free port on 127.0.0.1
//   server.SetFile("/cdn1/a.bin", "hello");
//   ... request server.BaseUrl() + "/cdn1/a.bin" ...

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Harrowdeck::DevServer {

struct RecordedRequest {
    std::string Method;
    std::string Path;
    std::string Target;                                        // the path with its query, as sent
    std::vector<std::pair<std::string, std::string>> Headers;  // as received
    std::string Body;                                          // after any Content-Encoding was undone by the server

    // The first header of that name, compared case-insensitively; nullopt when absent.
    [[nodiscard]] std::optional<std::string> Header(const std::string& name) const;
};

struct Fault {
    int Status = 0;                         // answer this status instead (0: no)
    int DelayMs = 0;                        // wait before answering
    bool DropConnection = false;            // send headers, then close without a body
    std::optional<std::size_t> TruncateAt;  // send only this many body bytes, then close
    bool DamageBody = false;                // flip the bits of the body's first byte
    std::optional<std::size_t> StallAt;     // send this many body bytes, wait DelayMs, send the rest
    bool Endless = false;                   // a chunked body that never ends (the reply, again and again)
    int Times = -1;                         // requests this applies to; -1: all

    static Fault WithStatus(int status, int times = -1) {
        Fault f;
        f.Status = status;
        f.Times = times;
        return f;
    }
    static Fault Delay(int ms, int times = -1) {
        Fault f;
        f.DelayMs = ms;
        f.Times = times;
        return f;
    }
    static Fault Drop(int times = -1) {
        Fault f;
        f.DropConnection = true;
        f.Times = times;
        return f;
    }
    static Fault Truncate(std::size_t at, int times = -1) {
        Fault f;
        f.TruncateAt = at;
        f.Times = times;
        return f;
    }
    static Fault Stall(std::size_t at, int ms, int times = -1) {
        Fault f;
        f.StallAt = at;
        f.DelayMs = ms;
        f.Times = times;
        return f;
    }
    static Fault EndlessBody(int times = -1) {
        Fault f;
        f.Endless = true;
        f.Times = times;
        return f;
    }
    static Fault Damage(int times = -1) {
        Fault f;
        f.DamageBody = true;
        f.Times = times;
        return f;
    }
};

struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/octet-stream";
    std::vector<std::pair<std::string, std::string>> Headers;
};

using RouteHandler = std::function<Reply(const RecordedRequest&)>;

class Server {
public:
    Server();
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on host (127.0.0.1 or ::1 only) and port (0: a free one).
    // False when the host is not loopback or the port cannot be bound (it
    // is in use, also by another server of this kind).
    bool Start(const std::string& host = "127.0.0.1", int port = 0);
    // Stops listening; waiting faults are cut short. Safe to call twice.
    void Stop();
    // Blocks until Stop() (for the program).
    void Wait();

    [[nodiscard]] int Port() const { return _port; }
    // "http://127.0.0.1:PORT" (no trailing "/").
    [[nodiscard]] std::string BaseUrl() const;

    void SetFile(const std::string& path, std::string bytes,
                 std::vector<std::pair<std::string, std::string>> headers = {});
    void RemoveFile(const std::string& path);
    // Serves every file below dir at "/" + its relative path.
    // Returns the number of files loaded.
    int LoadFixtures(const std::string& dir);
    // Routes one method ("GET", "POST", "PUT", "DELETE"; HEAD uses GET's) and path.
    void SetRoute(const std::string& method, const std::string& path, RouteHandler handler);

    // A path ending in "*" matches every path with that prefix.
    void SetFault(const std::string& path, Fault fault);
    void ClearFaults();

    // Requests the server is holding back right now (a delay or a stall
    // fault): lets a test advance its clock only while the client waits on
    // purpose, never while an answer is merely on its way.
    [[nodiscard]] int HeldRequests() const;

    [[nodiscard]] std::vector<RecordedRequest> Requests() const;
    [[nodiscard]] int CountRequests(const std::string& path) const;
    void ClearRequests();

private:
    struct Impl;
    std::optional<Fault> TakeFault(const std::string& path);
    Reply Dispatch(const RecordedRequest& request);
    // Waits up to ms or until Stop, counted as a held request.
    void Hold(int ms);

    std::unique_ptr<Impl> _impl;
    mutable std::mutex _mutex;
    std::condition_variable _stopSignal;
    bool _stopping = false;
    int _port = 0;
    int _listenSocket = -1;
    int _held = 0;
    std::string _host;
    std::thread _thread;
    std::map<std::string, Reply> _files;
    std::map<std::pair<std::string, std::string>, RouteHandler> _routes;
    std::vector<std::pair<std::string, Fault>> _faults;
    std::vector<RecordedRequest> _requests;
};

}  // namespace Harrowdeck::DevServer
