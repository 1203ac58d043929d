#pragma once
// What a carousel banner of a feature with numbered runs (a live-ops
// event, a tournament) remembers: the id it showed last, kept in the
// key/value store under its key across runs of the app, and the id it
// showed during this run. A new id is a first show; an id not yet shown in
// this run is animated.

#include <memory>
#include <string>

namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace Harrowdeck::Menus {

class ShownBannerIds {
public:
    static constexpr int NoStoredId = -2147483648;

    // `shownInRun` is the kind's record for this run of the app (0 at start).
    ShownBannerIds(std::string key, int* shownInRun) : _key(std::move(key)), _shownInRun(shownInRun) {}

    // Reads the stored id; a stored value that is not a number counts as none.
    void Load(std::shared_ptr<Quillfern::DataManagement::IDataProvider> values);
    [[nodiscard]] bool IsFirstShow(int id) const { return id != _stored; }
    [[nodiscard]] bool IsNewInThisRun(int id) const { return id != *_shownInRun; }
    // An id of 0 or more becomes both the stored id (written) and this run's.
    void Shown(int id);
    [[nodiscard]] int Stored() const { return _stored; }

private:
    std::string _key;
    int* _shownInRun;
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> _values;
    int _stored = NoStoredId;
};

}  // namespace Harrowdeck::Menus
