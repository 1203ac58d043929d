// devserver: the local stand-in of the back-end services.
//   devserver [--host 127.0.0.1|::1] [--port N] [--fixtures DIR] [--events NAME] [--liveops NAME]
//             [--endless-downloads] [--help]
// Prints "listening on URL" once ready and serves until killed; a port
// another server listens on is refused.

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "devserver/fonts/rate_us_font_bundles.h"
#include "devserver/lib/awards_service.h"
#include "devserver/lib/dailychallenge_service.h"
#include "devserver/lib/dev_server.h"
#include "devserver/lib/event_service.h"
#include "devserver/lib/liveops_service.h"
#include "devserver/lib/program_options.h"
#include "devserver/lib/tournaments_service.h"
#include "devserver/lib/vexa_service.h"
#include "hd_source_dir.h"
#include "sdk/services/localization/packaged_settings.h"

int main(int argc, char** argv) {
    const auto parsed = Harrowdeck::DevServer::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Error.empty()) {
        std::fprintf(stderr, "devserver: %s\n%s", parsed.Error.c_str(), Harrowdeck::DevServer::Usage().c_str());
        return 2;
    }
    if (parsed.Options.Help) {
        std::fputs(Harrowdeck::DevServer::Usage().c_str(), stdout);
        return 0;
    }
    const std::string& host = parsed.Options.Host;
    const int port = parsed.Options.Port;
    const std::string fixtures =
        parsed.Options.Fixtures.empty() ? std::string(HD_SOURCE_DIR) + "/devserver/fixtures" : parsed.Options.Fixtures;
    const std::string& eventsFixture = parsed.Options.EventsFixture;
    const std::string& liveopsFixture = parsed.Options.LiveOpsFixture;
    // Block the stop signals before the server's threads start, and wait for
    // them here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Harrowdeck::DevServer::Server server;
    const int files = server.LoadFixtures(fixtures + "/cdn");
    // The content service; its files are the fixtures under cdn/cdn1 and
    // cdn/cdn2 registered as resources by their path below "res/".
    Harrowdeck::DevServer::VexaService vexa(server);
    // The fixture tournament's bundle and the rate prompt's texts, from
    // tournaments/content.json and rateus/content.json.
    std::string contentError;
    for (const char* list : {"/tournaments/content.json", "/rateus/content.json"}) {
        if (vexa.LoadFixtures(fixtures + list, contentError) < 0) {
            std::fprintf(stderr, "%s\n", contentError.c_str());
            return 1;
        }
    }
    // The rate prompt's font bundles, built from this machine's fonts.
    Harrowdeck::DevServer::RateUsFontBundles rateUsFonts;
    if (!rateUsFonts.Load(fixtures + "/rateus/fonts.json", std::string(HD_SOURCE_DIR) + "/data/localization/fonts",
                          &Quillfern::Localization::PackagedSettings::FindSystemFont, contentError)) {
        std::fprintf(stderr, "%s\n", contentError.c_str());
        return 1;
    }
    for (const auto& skipped : rateUsFonts.Skipped)
        std::fprintf(stderr, "rate prompt font left out: %s\n", skipped.c_str());
    rateUsFonts.Publish(vexa);
    // The live-event service under "/events", its events and package files
    // from the fixtures under events/ (or its folder named by --events).
    Harrowdeck::DevServer::EventService events(server);
    std::string eventsError;
    const std::string eventsFolder = fixtures + "/events" + (eventsFixture.empty() ? "" : "/" + eventsFixture);
    const int configured = events.LoadFixtures(eventsFolder, eventsError);
    if (configured < 0) {
        std::fprintf(stderr, "%s\n", eventsError.c_str());
        return 1;
    }
    // The awards and user-profile services under "/awards" and "/profile",
    // the catalog from the fixtures under awards/.
    Harrowdeck::DevServer::AwardsService awards(server);
    std::string awardsError;
    if (awards.LoadFixtures(fixtures + "/awards", awardsError) < 0) {
        std::fprintf(stderr, "%s\n", awardsError.c_str());
        return 1;
    }
    // The daily-challenge content service under "/dc", its month list and
    // packs from the fixtures under dailychallenge/.
    Harrowdeck::DevServer::DailyChallengeService dailyChallenge(server);
    std::string dailyChallengeError;
    if (dailyChallenge.LoadFixtures(fixtures + "/dailychallenge", dailyChallengeError) < 0) {
        std::fprintf(stderr, "%s\n", dailyChallengeError.c_str());
        return 1;
    }
    // The live-ops service under "/liveops", its event list and package
    // files from the fixtures under liveops/ (or its folder named by --liveops).
    Harrowdeck::DevServer::LiveOpsService liveops(server);
    std::string liveopsError;
    const std::string liveopsFolder = fixtures + "/liveops" + (liveopsFixture.empty() ? "" : "/" + liveopsFixture);
    if (liveops.LoadFixtures(liveopsFolder, liveopsError) < 0) {
        std::fprintf(stderr, "%s\n", liveopsError.c_str());
        return 1;
    }
    // The tournament service under "/tournaments", its current tournament
    // from the fixtures under tournaments/.
    Harrowdeck::DevServer::TournamentsService tournaments(server);
    std::string tournamentsError;
    if (tournaments.LoadFixtures(fixtures + "/tournaments", tournamentsError) < 0) {
        std::fprintf(stderr, "%s\n", tournamentsError.c_str());
        return 1;
    }
    if (parsed.Options.EndlessDownloads) {
        // The content service's, the live events', the live-ops' and the daily challenge's CDN folders.
        for (const char* hostPath : {"", "/events", "/liveops", "/dc"}) {
            server.SetFault(std::string(hostPath) + "/cdn*", Harrowdeck::DevServer::Fault::EndlessBody());
        }
    }
    if (!server.Start(host, port)) {
        std::fprintf(stderr,
                     "devserver: cannot listen on %s port %d: the port is in use (another server?); stop it or pick "
                     "another --port\n",
                     host.c_str(), port);
        return 1;
    }
    std::printf("listening on %s (%d fixture files, %d live events)\n", server.BaseUrl().c_str(), files, configured);
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
