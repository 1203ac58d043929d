#pragma once
// The card table's installer: every service of the table but the device type
// (made before the session by its own step, as the screen's rotation follows
// it) over the player profile and the session services: the input locker, the
// animation switches and move timing, the automatic moves to the foundations,
// the no-more-moves switch, the card and background styles with their
// catalogues and the background loader, the Vegas cumulative switch and
// keeper, the daily game's date, the scoring mode, the card factory and the
// scripted tutorial's unlocked piles. Nothing is bound here: the root binds
// each part at its place in the second phase.

#include <filesystem>
#include <memory>

namespace Harrowdeck::Core::Data {
class PlayerProfile;
}

namespace Harrowdeck::App {

struct RootSessionServices;
struct RootTableServices;

struct TableInput {
    std::shared_ptr<Core::Data::PlayerProfile> Profile;
    // The session services, once the migrations have run.
    std::shared_ptr<RootSessionServices> Session;
    // The packaged art the background pictures come from (without it none loads and the facade says why).
    std::filesystem::path ArtDir;
};

// Fills `table`'s parts; each keeps alive what it refers to.
void InstallTable(const TableInput& input, RootTableServices& table);

}  // namespace Harrowdeck::App
