#pragma once
// TournamentsMigrateTo21Command: repairs the last request and the saved
// answer of module versions 2.1.0 to 2.1.7 (and of a start without a
// stored version): the echoed state is dropped, an upgrade request is due,
// and every saved info has a total-score board.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

class CommonPersistentDataWrapper;

// Two to four dot-separated whole numbers; an absent part is below any
// present one.
struct ModuleVersion {
    std::array<int, 4> Parts{-1, -1, -1, -1};

    [[nodiscard]] static std::optional<ModuleVersion> Parse(std::string_view text);
    friend auto operator<=>(const ModuleVersion&, const ModuleVersion&) = default;
};

class TournamentsMigrateTo21Command {
public:
    TournamentsMigrateTo21Command(LocalData::LocalStorage& storage,
                                  std::shared_ptr<CommonPersistentDataWrapper> persistentData, ModuleVersion current,
                                  std::string directory = {});

    void Execute();
    // Whether the saved version needs the repairs.
    [[nodiscard]] bool ShouldRun() const;

private:
    void Repair();

    LocalData::LocalStorage& _storage;
    std::shared_ptr<CommonPersistentDataWrapper> _persistentData;
    ModuleVersion _current;
    std::string _directory;
};

}  // namespace Quillfern::Tournaments
