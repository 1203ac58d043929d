/*
 * Looks up and validates the sprite sets and sprite groups that supply pictures by id. Look-ups
 * scan the lists in order and skip null entries, so the first match wins. Each list has two
 * checks: one walks the asset's own entries, the other asks whether given ids are covered. Codes
 * are gathered with a trailing comma, which AssetsValidation::Finish removes.
 */
#include "sdk/events/types/preparation/assets/event_preparation_sprites_settings.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "sdk/events/types/preparation/assets/internal/settings_json.h"

namespace Quillfern::Event::Preparation {

namespace {

using SettingsJson::AppendCode;

// The entry checks shared by both forms of the sprite set's validation.
void CheckSprites(const EventPreparationSpritesSettings::SpriteList& sprites, std::string& error) {
    // The text in error is added to and not cleared, so codes the caller has already gathered stay
    // in front. This buffer is cleared by each entry's own check.
    std::string inner;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& sprite = sprites[i];
        if (!sprite) {
            AppendCode(error, fmt::format("sprite_{}_null", i));
            continue;
        }
        if (!sprite->IsDataValid(inner)) {
            // An entry that fails its own check is not compared with later ones. Entry 3 without a
            // picture gives "sprite_3_sprite_null".
            AppendCode(error, fmt::format("sprite_{}_{}", i, inner));
            continue;
        }
        // Only later entries are compared, so equal ids at 1 and 4 give "sprite_1_same_4_id" and
        // no mirrored code.
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            if (sprites[j] && sprites[j]->Id() == sprite->Id())
                AppendCode(error, fmt::format("sprite_{}_same_{}_id", i, j));
        }
    }
}

}  // namespace

bool EventPreparationSpriteSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (_id.empty()) AppendCode(error, "id_null");
    if (!_sprite) AppendCode(error, "sprite_null");
    return AssetsValidation::Finish(error);
}

std::shared_ptr<EventPreparationSpritesSettings> EventPreparationSpritesSettings::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    return SettingsJson::FromBytes<EventPreparationSpritesSettings>(bytes, error);
}

// Null means either an unknown id or a matching entry without a picture; the search ends at the
// first match even if its picture is missing.
EventPreparationPicture EventPreparationSpritesSettings::GetSprite(const std::string& id) const {
    if (!_sprites) return nullptr;
    for (const auto& sprite : *_sprites) {
        if (sprite && sprite->Id() == id) return sprite->Sprite();
    }
    return nullptr;
}

// Gives one result for each requested id, in the same order, so callers can pair them by index; an
// unknown id leaves a null in its place.
std::vector<EventPreparationPicture> EventPreparationSpritesSettings::GetSprites(
    const std::vector<std::string>& ids) const {
    std::vector<EventPreparationPicture> pictures;
    pictures.reserve(ids.size());
    for (const auto& id : ids) pictures.push_back(GetSprite(id));
    return pictures;
}

void EventPreparationSpritesSettings::ResolvePictures(const EventPreparationPictureSource& source) {
    // An empty source would throw when called, so it is turned away before the loop.
    if (!_sprites || !source) return;
    for (auto& sprite : *_sprites) {
        // Only unset pictures with a name are requested, so pictures set earlier survive and
        // failed names are tried again on the next call.
        if (sprite && !sprite->_sprite && !sprite->_spriteName.empty()) sprite->_sprite = source(sprite->_spriteName);
    }
}

bool EventPreparationSpritesSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (!_sprites) {
        error = "sprites_null";
        return false;
    }
    if (_sprites->empty()) {
        error = "sprites_empty";
        return false;
    }
    CheckSprites(*_sprites, error);
    return AssetsValidation::Finish(error);
}

bool EventPreparationSpritesSettings::IsDataValid(const std::optional<std::vector<std::string>>& ids,
                                                  std::string& error) const {
    error.clear();
    // With no ids requested the set itself is not examined, so even a missing or faulty set
    // passes.
    if (!ids || ids->empty()) return true;
    // Stands in for a missing list, so every requested id is reported as not found instead of
    // giving "sprites_null". It must outlive the reference bound below.
    const SpriteList none;
    const auto& sprites = _sprites ? *_sprites : none;
    for (std::size_t p = 0; p < ids->size(); ++p) {
        const bool found = std::any_of(sprites.begin(), sprites.end(),
                                       [&](const auto& sprite) { return sprite && sprite->Id() == (*ids)[p]; });
        // The number is the position in the request: for a, z, b, y with only a and b known, the
        // codes name 1 and 3.
        if (!found) AppendCode(error, fmt::format("sprite_id_{}_no_found", p));
    }
    CheckSprites(sprites, error);
    return AssetsValidation::Finish(error);
}

// The presence test comes first because the list is optional; a group without one contains
// nothing.
bool EventPreparationSpritesGroupSettings::Contains(const std::string& spriteId) const {
    return _spritesIds && std::find(_spritesIds->begin(), _spritesIds->end(), spriteId) != _spritesIds->end();
}

bool EventPreparationSpritesGroupSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (_name.empty()) AppendCode(error, "name_null");
    if (!_spritesIds || _spritesIds->empty()) {
        AppendCode(error, "sprites_ids_null");
    } else {
        // Every empty id adds its own code, without an index. Repeated ids within a group are not
        // reported.
        for (const auto& id : *_spritesIds) {
            if (id.empty()) AppendCode(error, "sprite_id_null");
        }
    }
    return AssetsValidation::Finish(error);
}

std::shared_ptr<EventPreparationSpritesGroupsSettings> EventPreparationSpritesGroupsSettings::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    return SettingsJson::FromBytes<EventPreparationSpritesGroupsSettings>(bytes, error);
}

// If several groups hold the id, the first in list order gives its name. No value means that no
// group has it, which stays distinct from a group with an empty name.
std::optional<std::string> EventPreparationSpritesGroupsSettings::GetGroupName(const std::string& spriteId) const {
    if (!_spritesGroups) return std::nullopt;
    for (const auto& group : *_spritesGroups) {
        if (group && group->Contains(spriteId)) return group->Name();
    }
    return std::nullopt;
}

// All or nothing: the first id without a group ends the search with no value, while an empty
// request gives an empty list.
std::optional<std::vector<std::string>> EventPreparationSpritesGroupsSettings::GetGroupsNames(
    const std::vector<std::string>& spriteIds) const {
    std::vector<std::string> names;
    for (const auto& id : spriteIds) {
        auto name = GetGroupName(id);
        if (!name) return std::nullopt;
        // Names are kept once, in the order they are first met; ids from groups A, B and A give A,
        // B.
        if (std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(std::move(*name));
    }
    return names;
}

bool EventPreparationSpritesGroupsSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (!_spritesGroups) {
        error = "sprites_groups_null";
        return false;
    }
    if (_spritesGroups->empty()) {
        error = "sprites_groups_empty";
        return false;
    }
    const auto& groups = *_spritesGroups;
    std::string inner;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) {
            AppendCode(error, fmt::format("sprites_group_{}_null", i));
            continue;
        }
        if (!groups[i]->IsDataValid(inner)) {
            AppendCode(error, fmt::format("sprites_group_{}_{}", i, inner));
            // A group with faults of its own is not compared by name, so a nameless group does not
            // start a clash.
            continue;
        }
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            if (groups[j] && groups[j]->Name() == groups[i]->Name()) {
                AppendCode(error, fmt::format("sprites_group_{}_same_name_{}", i, j));
            }
        }
    }
    return AssetsValidation::Finish(error);
}

// Checks coverage only, not the groups themselves. The code carries the id and not its position,
// so an unknown "zz" gives "sprites_groups_no_id_zz"; without a group list every id is reported.
bool EventPreparationSpritesGroupsSettings::IsDataValid(const std::vector<std::string>& ids, std::string& error) const {
    error.clear();
    for (const auto& id : ids) {
        if (!GetGroupName(id)) AppendCode(error, "sprites_groups_no_id_" + id);
    }
    return AssetsValidation::Finish(error);
}

}  // namespace Quillfern::Event::Preparation
