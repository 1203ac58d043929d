#include "engine/core/component_cast.h"

#include <memory>
#include <vector>

namespace Engine::Internal {

const CastSlot NoCastTable[CastSlotCount] = {};

namespace {

// Set when this thread's tables are freed. Trivially destructible, so it can
// still be read by thread-exit destructors that run after the tables' owner.
thread_local bool tablesFreed = false;

// The tables this thread made, freed with the thread.
class ThreadCastTables {
public:
    ThreadCastTables() = default;
    ThreadCastTables(const ThreadCastTables&) = delete;
    ThreadCastTables& operator=(const ThreadCastTables&) = delete;

    ~ThreadCastTables() {
        // The homes are thread-locals of this thread, alive until it has run
        // all its exit destructors: later lookups from those find no table.
        for (Held& held : _held) *held.Home = NoCastTable;
        tablesFreed = true;
    }

    CastSlot* Make(const CastSlot*& home) {
        _held.push_back({&home, std::make_unique<CastSlot[]>(CastSlotCount)});
        home = _held.back().Table.get();
        return _held.back().Table.get();
    }

private:
    struct Held {
        const CastSlot** Home;
        std::unique_ptr<CastSlot[]> Table;
    };
    std::vector<Held> _held;
};

}  // namespace

CastSlot* MakeCastTable(const CastSlot*& home) {
    if (tablesFreed) return nullptr;
    thread_local ThreadCastTables tables;
    return tables.Make(home);
}

}  // namespace Engine::Internal
