/*
 * Turns a stored record or a fixed text into the card list of a deal, and keeps the number of the
 * level being played. Each GetCards decodes its source again and passes the result through
 * Reversed; nothing is cached. Level numbers are written through SetStoredLevelNumber, but only
 * SetLevelNumber also calls the listener, so a random pick made by the base class stays silent.
 */
#include "game/rules/deals/level_data_provider.h"

#include <algorithm>
#include <stdexcept>

#include "game/rules/model/rules_random.h"

namespace Harrowdeck::Core::GameDataProvider {

std::vector<CardDataModel> LevelDataProviderBase::GetCards() {
    throw std::logic_error("GetCards is not implemented by this deal source");
}

IRandomSource& LevelDataProviderBase::Random() const {
    return _random != nullptr ? *_random : RulesRandom::Shared();
}

void LevelDataProviderBase::SelectRandomLevel() {
    // The upper bound of Range is exclusive, hence the + 1 that lets level 27334 be drawn.
    SetStoredLevelNumber(Random().Range(1, MaxRandomLevel + 1));
}

void LevelDataProviderBase::SetLevelNumber(int level) {
    // The number is stored before the listener runs, so a listener that reads it back gets the new
    // value.
    SetStoredLevelNumber(level);
    if (OnLevelIdSet) OnLevelIdSet(level);
}

std::vector<CardDataModel> LevelDataProviderBase::Reversed(std::vector<CardDataModel> cards) {
    std::reverse(cards.begin(), cards.end());
    return cards;
}

std::vector<CardDataModel> RandomLevelsDataProvider::GetCards() {
    // The virtual LevelNumber() is used instead of the field, so a debug override decides which
    // record is read. Before any level is chosen the number is 0, and record 0 is asked for.
    return Reversed(DealEncoding::ParseCards(_store.GetLevel(LevelNumber())));
}

std::vector<CardDataModel> TextLevelDataProvider::GetCards() {
    return Reversed(DealEncoding::ParseCards(_text));
}

std::vector<CardDataModel> SpiderTestLevelsDataProvider::GetCards() {
    // Any mode other than Suits2 and Suits4 gets the one-suit text.
    const char* text = _mode == SuitsMode::Suits2 ? Text2 : _mode == SuitsMode::Suits4 ? Text4 : Text1;
    return Reversed(DealEncoding::ParseCards(text));
}

// 52 different codes. Reversed, the closing run from k0 down to a0 opens the list as a0, 20, 30
// and so on, and k3 becomes the last card.
const char* const TutorialLevelDataProvider::Text =
    "k3,j3,62,82,43,a3,52,k2,d2,93,42,32,63,d3,12,73,23,72,j2,53,22,83,13,33,92,a2,k1,d1,j1,11,91,81,71,61,51,41,"
    "31,21,a1,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0";

const char* const SpiderTutorialLevelDataProvider::Text =
    "a0,20,d0,30,40,50,70,80,10,j0,30,k0,40,60,20,50,90,80,a0,60,70,90,10,j0,k0,d0,k0,d0,j0,10,90,80,70,60,50,40,"
    "30,20,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0,k0,d0,j0,10,90,80,70,"
    "60,50,40,30,20,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0";

const char* const SpiderTestLevelsDataProvider::Text1 =
    "k0,j0,60,80,40,a0,50,k0,d0,90,40,30,60,d0,10,70,20,70,j0,50,20,80,10,30,90,a0,k0,d0,j0,10,90,80,70,60,50,40,"
    "30,20,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0,k0,j0,60,80,40,a0,50,k0,d0,90,40,30,60,d0,10,70,20,70,j0,50,"
    "20,80,10,30,90,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0";

const char* const SpiderTestLevelsDataProvider::Text2 =
    "k1,j1,61,81,41,a1,51,k1,d1,91,41,31,61,d1,11,71,21,71,j1,51,21,81,11,31,91,a1,k0,d0,j0,10,90,80,70,60,50,40,"
    "30,20,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0,k1,j1,61,81,41,a1,51,k1,d1,91,41,31,61,d1,11,71,21,71,j1,51,"
    "21,81,11,31,91,a1,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0";

// The same 52 codes as the tutorial text of TutorialLevelDataProvider, in the same order, written
// twice to make 104.
const char* const SpiderTestLevelsDataProvider::Text4 =
    "k3,j3,62,82,43,a3,52,k2,d2,93,42,32,63,d3,12,73,23,72,j2,53,22,83,13,33,92,a2,k1,d1,j1,11,91,81,71,61,51,41,"
    "31,21,a1,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0,k3,j3,62,82,43,a3,52,k2,d2,93,42,32,63,d3,12,73,23,72,j2,53,"
    "22,83,13,33,92,a2,k1,d1,j1,11,91,81,71,61,51,41,31,21,a1,k0,d0,j0,10,90,80,70,60,50,40,30,20,a0";

}  // namespace Harrowdeck::Core::GameDataProvider
