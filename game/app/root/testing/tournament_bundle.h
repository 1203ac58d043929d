#pragma once
// A tournament's bundle as the stand-in content service holds it for the
// app tests: the stand-in server's own bundle (see its builder).

#include <string>

#include <gtest/gtest.h>

#include "devserver/lib/vexa_service.h"
#include "sdk/tournaments/ui/bundles/testing/stand_in_tournament_bundle.h"

namespace Harrowdeck::App::Testing {

inline std::string TournamentBundle() {
    auto bytes = Quillfern::Tournaments::Testing::StandInTournamentBundle();
    EXPECT_FALSE(bytes.empty());
    return bytes;
}

// Puts the bundle on the content service under `id`.
inline void ServeTournamentBundle(DevServer::VexaService& vexa, const std::string& id) {
    vexa.SetResource(id, {TournamentBundle(), "b1", "tournaments/" + id + ".bundle", 3600, std::nullopt, std::nullopt});
}

}  // namespace Harrowdeck::App::Testing
