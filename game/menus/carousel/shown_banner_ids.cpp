/*
 * Keeps the id of the last shown banner in memory, in the key/value store and in the caller's int
 * for this run, ignoring negative ids so that Shown never writes NoStoredId.
 */
#include "game/menus/carousel/shown_banner_ids.h"

#include <exception>

#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Menus {

void ShownBannerIds::Load(std::shared_ptr<Quillfern::DataManagement::IDataProvider> values) {
    _values = std::move(values);
    // Reset first, so that loading with a null store forgets an id read earlier.
    _stored = NoStoredId;
    if (!_values) return;
    try {
        _stored = _values->GetValue<int>(_key, NoStoredId);
    } catch (const std::exception&) {
        _stored = NoStoredId;
    }
}

void ShownBannerIds::Shown(int id) {
    if (id < 0) return;
    _stored = *_shownInRun = id;
    if (_values) _values->SetValue<int>(_key, id);
}

}  // namespace Harrowdeck::Menus
