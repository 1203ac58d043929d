/*
 * Checks ComponentExt::Download against a development server started for the test. SetUp publishes
 * one file and creates the behaviour that hosts the routine. Run starts a download, then drives
 * the client and the frame pump by hand until a callback has filled the Outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/net/download_handler.h"
#include "sdk/core/download/component_ext_download.h"

namespace Quillfern::Extensions {
namespace {

class Host final : public Engine::Behaviour {};

struct Outcome {
    std::vector<std::string> errors;
    std::string body;
    int completions = 0;
};

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        server.SetFile("/files/a.bin", "hello");
        host = Engine::GameObject::Create("host")->AddComponent<Host>();
    }
    Outcome Run(const std::string& path) {
        Outcome outcome;
        ComponentExt::Download(
            *host, client, server.BaseUrl() + path, 5, nullptr,
            [&](const std::string& error) { outcome.errors.push_back(error); },
            [&](std::shared_ptr<Engine::HttpRequest> request) {
                ++outcome.completions;
                // The cast relies on Download having installed a DownloadHandlerBuffer.
                outcome.body = static_cast<Engine::DownloadHandlerBuffer&>(*request->GetDownloadHandler()).Text();
            });
        // The limit of 500 rounds makes a download that never calls back fail the expectations
        // instead of hanging the test.
        for (int i = 0; i < 500 && outcome.errors.empty() && outcome.completions == 0; ++i) {
            client.Wait(10);
            pump.Step();
        }
        return outcome;
    }
    // Declared first and so destroyed last, the server outlives the client that talks to it.
    Harrowdeck::DevServer::Server server;
    Engine::HttpClient client;
    Engine::FramePump pump;
    std::shared_ptr<Host> host;
};

TEST_F(DownloadTest, FinishedRequestGoesToCompleteAndAnErrorStatusOnlyToError) {
    Outcome ok = Run("/files/a.bin");
    EXPECT_EQ(ok.completions, 1);
    EXPECT_EQ(ok.body, "hello");
    EXPECT_TRUE(ok.errors.empty());
    // Calling back() on an empty list is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests().back().Header("keep-alive"), "timeout=5, max=1000");

    Outcome missing = Run("/files/missing.bin");
    EXPECT_EQ(missing.completions, 0);
    EXPECT_EQ(missing.errors.size(), 1U);
}

}  // namespace
}  // namespace Quillfern::Extensions
