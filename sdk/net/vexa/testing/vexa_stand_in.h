#pragma once
// The content-service client wired to the stand-in server for tests: the
// server and its content service, the request queue with its stand-ins,
// the server link and fixed request headers, and one frame that drives
// them and a resources provider.
//
//   Testing::VexaStandIn net;
//   ASSERT_TRUE(net.Start());
//   auto provider = net.MakeProvider(folder + "/vexa_cache/");
//   net.PumpUntil(*provider, [&] { return provider->Coord().HasCDNs(); });

#include <functional>
#include <memory>
#include <string>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/vexa_service.h"
#include "engine/net/http_client.h"
#include "sdk/net/queue/qnetwork.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/net/vexa/resources_provider.h"
#include "sdk/net/vexa/vexa_headers.h"
#include "sdk/net/vexa/vexa_server_link.h"

namespace Quillfern::VEXA::Testing {

// Request headers of a fixed device; the fields may be changed by a test.
class FixedHeaders final : public IRequestsHeadersProvider {
public:
    std::string locale = "de";
    int ram = 2048;
    std::string appVersion = "1.2.3";
    std::string resolution = "1080x2400";

    std::string QAID() const override { return "qaid-1"; }
    std::string QUID() const override { return "quid-1"; }
    int RAM() const override { return ram; }
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return appVersion; }
    std::string ScreenResolution() const override { return resolution; }
    std::string Locale() const override { return locale; }
    std::string Status() const override { return "published"; }
};

class VexaStandIn {
public:
    // Starts the server, readies the queue and points the link at the
    // content service (time-out 2 s, retry delays 5 s and 10 s).
    [[nodiscard]] bool Start() {
        if (!Server.Start()) return false;
        Queue.Initialize(&QueueApp, &QueueConfig, &Sender);
        Link.SetLink(Vexa.ApiBase());
        Link.SetTimeout(2);
        Link.SetRequestDelays({5, 10});
        return true;
    }

    // A provider over this wiring, caching under `cacheFolder`; `setup`'s
    // folder is replaced by it.
    std::unique_ptr<ResourcesProvider> MakeProvider(
        const std::string& cacheFolder, ResourcesProvider::Setup setup = {},
        int requestsQueueSize = ResourcesProvider::DefaultRequestsQueueSize) {
        setup.CacheFolder = cacheFolder;
        return std::make_unique<ResourcesProvider>(std::move(setup), &QueueConfig, Link, Headers, Queue, Client,
                                                   requestsQueueSize);
    }

    // One frame of `delta` seconds of test time. Time passes only while the
    // client waits for an answer the server holds on purpose (a delay
    // fault): every other transfer is let finish first, so no time-out of
    // the client can overtake an answer that is merely slow to arrive.
    void Frame(ResourcesProvider& provider, float delta = 0.02f) {
        Network::Testing::WaitForUnheldTransfers(Client, [this] { return Server.HeldRequests(); });
        Queue.Helper().Tick(delta);
        provider.Cache().WaitForWorkers();
        provider.Helper().Tick(delta);
    }
    // Frames until done(), or false after a few seconds of real time.
    // `extra` runs after each frame (a screen step, say).
    bool PumpUntil(ResourcesProvider& provider, const std::function<bool()>& done, float delta = 0.02f,
                   const std::function<void()>& extra = {}) {
        return Network::Testing::PumpFramesUntil(
            [&] {
                Frame(provider, delta);
                if (extra) extra();
            },
            done);
    }

    Harrowdeck::DevServer::Server Server;
    Harrowdeck::DevServer::VexaService Vexa{Server};
    Network::Testing::FakeAppController QueueApp;
    Network::Testing::FakeConfig QueueConfig;
    Network::Testing::RecordingAnalytics Sender;
    // Closed before the server, which otherwise waits out its keep-alive.
    Engine::HttpClient Client;
    Network::QNetwork Queue{Client, 7};
    FixedHeaders Headers;
    VEXAServerLink Link;
};

}  // namespace Quillfern::VEXA::Testing
