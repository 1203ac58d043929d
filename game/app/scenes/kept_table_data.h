#pragma once
// What every table scene reads from the packaged data and no deal changes, kept from one table
// to the next while its files stay as they were (same time and size): the rule data, the tutor
// pointers' atlas and the table's effects. A new deal then parses and decodes none of them; a
// changed or other file is read again and takes the kept one's place.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sprite_atlas.h"
#include "game/rules/model/game_setup_data.h"
#include "game/table/effects/effect_sprites.h"

namespace Harrowdeck::App::KeptTableData {

// The rule data of `file`; null with `error` set when it cannot be read.
std::shared_ptr<const Core::HarrowdeckGameSetupData> RuleData(const std::filesystem::path& file, std::string& error);
// The atlas `base`.png with its frame list `base`.json; null with `error` set.
std::shared_ptr<Engine::SpriteAtlas> Atlas(const std::string& base, std::string& error);
// The table effects' art under `artDir`; null with `error` set.
std::shared_ptr<GameView::EffectSprites> Effects(const std::string& artDir, std::string& error);

}  // namespace Harrowdeck::App::KeptTableData
