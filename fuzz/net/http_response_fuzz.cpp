// Whole HTTP answers from a server the game does not control, as the game's
// request provider receives and hands them on: arbitrary bytes are sent back
// over loopback as the raw answer (status line, headers, body) to a request
// of the real client, and the response the provider delivers is read
// through. Every request must end with exactly one response (its
// connection closes after the bytes, and redirects come back to the same
// bytes); any crash, sanitizer report or
// escaping exception is a fault.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/net_frame_host.h"
#include "sdk/net/http/http_request_provider.h"

namespace {

// Answers each connection with the bytes set for it, then closes it.
class RawResponder {
public:
    RawResponder() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_listener, 8) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        _port = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }
    [[nodiscard]] int Port() const { return _port; }
    void SetAnswer(std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(_mutex);
        _answer = std::move(bytes);
    }

private:
    void Serve() {
        for (;;) {
            const int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) continue;
            // The request's head, up to its blank line (bounded).
            std::string head;
            char buffer[1024];
            while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
                const auto got = ::recv(connection, buffer, sizeof(buffer), 0);
                if (got <= 0) break;
                head.append(buffer, static_cast<std::size_t>(got));
            }
            std::vector<std::uint8_t> answer;
            {
                std::lock_guard lock(_mutex);
                answer = _answer;
            }
            for (std::size_t sent = 0; sent < answer.size();) {
                const auto put = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += static_cast<std::size_t>(put);
            }
            ::shutdown(connection, SHUT_RDWR);
            ::close(connection);
        }
    }

    int _listener = -1;
    int _port = 0;
    std::mutex _mutex;
    std::vector<std::uint8_t> _answer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quillfern::Backend::HttpRequestProvider;
    using Quillfern::Backend::WebRequestResponse;
    static auto* responder = new RawResponder();
    // Redirects the answers name lead back to the responder as well: every
    // host goes through it as the proxy, so no request leaves the machine.
    static const bool proxied = [] {
        const std::string proxy = "http://127.0.0.1:" + std::to_string(responder->Port());
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            ::setenv(name, proxy.c_str(), 1);
        ::unsetenv("no_proxy");
        ::unsetenv("NO_PROXY");
        return true;
    }();
    (void)proxied;
    static auto* client = new Engine::HttpClient();
    static auto host = std::make_shared<Engine::NetFrameHost>(*client);
    static auto* provider = new HttpRequestProvider(host, true);
    responder->SetAnswer(std::vector<std::uint8_t>(data, data + size));
    int responses = 0;
    const std::string url = "http://127.0.0.1:" + std::to_string(responder->Port()) + "/answer";
    provider->Get(url, 5, [&responses](const WebRequestResponse& response) {
        ++responses;
        (void)response.GetText();
        (void)response.GetHeader("Content-Type");
        (void)response.GetHeader("content-encoding");
        if (response.Headers) {
            for (const auto& [name, value] : *response.Headers) (void)response.GetHeader(name);
        }
        if (response.Success && response.Error) std::abort();
    });
    // The connection closes after the answer: the request ends within a few
    // frames; the bound only stops a broken run.
    for (int frames = 0; responses == 0 && frames < 20000; ++frames) {
        client->Wait(5);
        host->Tick(0.016f);
    }
    if (responses != 1) std::abort();
    return 0;
}
