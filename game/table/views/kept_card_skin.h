#pragma once
// The card art of the last table, kept for the next one.

#include <memory>
#include <string>

#include "game/table/views/card_skin.h"

namespace Harrowdeck::GameView {

// CardSkin::Load, with the last loaded skin kept: the same styles over files unchanged since (the
// same times and sizes) give the kept skin, its pictures as they are (a new deal decodes none);
// anything else lets the kept skin go before its own pictures are decoded, and keeps that one.
std::shared_ptr<CardSkin> LoadKeptCardSkin(const std::string& artDir, int faceStyle, int back, std::string& error);

}  // namespace Harrowdeck::GameView
