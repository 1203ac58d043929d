/*
 * Validates the items asset of a scene, fills in its pictures by name and hands JSON reading to
 * SettingsJson. Each validator clears the caller's text, appends codes that end in a comma, and
 * lets AssetsValidation::Finish turn the text into the result. The asset's own check compares an
 * entry with others only after the entry has passed its own check. A second form of the check
 * looks for ids shared between two assets.
 */
#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "sdk/events/types/preparation/assets/internal/settings_json.h"

namespace Quillfern::Event::Preparation {

using SettingsJson::AppendCode;

// Empty text is the sign of success, so callers clear it before they append. Exactly one character
// is dropped, which relies on the text ending in the separator: "id_null," becomes "id_null".
// Codes assigned whole, such as "items_null", carry no comma and must return without passing
// through here.
bool AssetsValidation::Finish(std::string& error) {
    if (error.empty()) return true;
    error.pop_back();
    return false;
}

bool EventPreparationItemSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (_id.empty()) AppendCode(error, "id_null");
    // Zero is accepted, so an item may sit exactly on the left or lower edge.
    if (_position.x < 0) AppendCode(error, "pos_x_negative");
    if (_position.y < 0) AppendCode(error, "pos_y_negative");
    return AssetsValidation::Finish(error);
}

bool EventPreparationLightingSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (_id.empty()) AppendCode(error, "id_null");
    return AssetsValidation::Finish(error);
}

std::shared_ptr<EventPreparationItemsSettings> EventPreparationItemsSettings::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    return SettingsJson::FromBytes<EventPreparationItemsSettings>(bytes, error);
}

// A missing or empty list counts as complete, while a null entry counts as an item without a
// picture.
bool EventPreparationItemsSettings::HasSprites() const {
    if (!_items) return true;
    return std::all_of(_items->begin(), _items->end(), [](const auto& item) { return item && item->_sprite; });
}

void EventPreparationItemsSettings::ResolvePictures(const EventPreparationPictureSource& source) {
    // Calling an empty std::function throws, so an unset source leaves the items as they are.
    if (!_items || !source) return;
    for (auto& item : *_items) {
        // A picture already set is kept, so a repeated call only retries the items still without
        // one.
        if (item && !item->_sprite && !item->_spriteName.empty()) item->_sprite = source(item->_spriteName);
    }
}

bool EventPreparationItemsSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (!_items) {
        error = "items_null";
        return false;
    }
    if (_items->empty()) {
        error = "items_empty";
        return false;
    }
    // Reused for all entries; each entry's check clears it first, so no codes carry over.
    std::string inner;
    for (std::size_t i = 0; i < _items->size(); ++i) {
        const auto& item = (*_items)[i];
        if (!item) {
            AppendCode(error, fmt::format("item_{}_null", i));
            continue;
        }
        if (!item->IsDataValid(inner)) {
            // The index prefixes only the first nested code: item 3 with no id and x = -1 gives
            // "item_3_id_null,pos_x_negative".
            AppendCode(error, fmt::format("item_{}_{}", i, inner));
            continue;
        }
        // Starting at i + 1 reports each pair once, under the lower index; three equal ids give
        // the pairs 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < _items->size(); ++j) {
            if ((*_items)[j] && (*_items)[j]->_id == item->_id)
                AppendCode(error, fmt::format("item_{}_same_{}_id", i, j));
        }
        if (!_lighting) continue;
        for (std::size_t k = 0; k < _lighting->size(); ++k) {
            const auto& lighting = (*_lighting)[k];
            if (!lighting) continue;
            if (lighting->_id == item->_id) AppendCode(error, fmt::format("item_{}_same_lighting_{}_id", i, k));
            // Only an item and a lighting clash over a sorting index; two items may share one.
            if (lighting->_sortingIndex == item->_sortingIndex) {
                AppendCode(error, fmt::format("item_{}_same_lighting_{}_sort", i, k));
            }
        }
    }
    if (_lighting) {
        for (std::size_t k = 0; k < _lighting->size(); ++k) {
            const auto& lighting = (*_lighting)[k];
            if (!lighting) {
                AppendCode(error, fmt::format("lighting_{}_null", k));
                continue;
            }
            if (!lighting->IsDataValid(inner)) {
                AppendCode(error, fmt::format("lighting_{}_{}", k, inner));
                continue;
            }
            for (std::size_t m = k + 1; m < _lighting->size(); ++m) {
                if ((*_lighting)[m] && (*_lighting)[m]->_id == lighting->_id) {
                    AppendCode(error, fmt::format("lighting_{}_same_{}_id", k, m));
                }
            }
        }
    }
    return AssetsValidation::Finish(error);
}

bool EventPreparationItemsSettings::IsDataValid(const EventPreparationItemsSettings& other, std::string& error) const {
    error.clear();
    // Every pair (this entry, other entry) sharing an id, in the order of this asset's entries.
    const auto cross = [&](const auto& mine, const char* mineName, const char* sameItem, const char* sameLighting) {
        // The parameter is generic because the item and lighting lists hold different entry types;
        // a missing list has nothing to compare.
        if (!mine) return;
        for (std::size_t i = 0; i < mine->size(); ++i) {
            if (!(*mine)[i]) continue;
            const auto& id = (*mine)[i]->_id;
            if (other._items) {
                for (std::size_t j = 0; j < other._items->size(); ++j) {
                    if ((*other._items)[j] && (*other._items)[j]->_id == id) {
                        AppendCode(error, fmt::format("{}_{}_{}_{}_id", mineName, i, sameItem, j));
                    }
                }
            }
            if (other._lighting) {
                for (std::size_t j = 0; j < other._lighting->size(); ++j) {
                    if ((*other._lighting)[j] && (*other._lighting)[j]->_id == id) {
                        AppendCode(error, fmt::format("{}_{}_{}_{}_id", mineName, i, sameLighting, j));
                    }
                }
            }
        }
    };
    // The labels tell which lists met: an item against a lighting gives
    // "item_0_same_lighting_0_id", a lighting against an item "lighting_0_same_item_2_id".
    cross(_items, "item", "same", "same_lighting");
    cross(_lighting, "lighting", "same_item", "same");
    return AssetsValidation::Finish(error);
}

}  // namespace Quillfern::Event::Preparation
