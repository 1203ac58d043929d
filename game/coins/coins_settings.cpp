/*
 * Turns the coin settings text into a struct that starts with the defaults and is overwritten key
 * by key. Bad JSON, a wrong type or a number out of range ends the parse with an error that starts
 * with the file name.
 */
#include "game/coins/coins_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace Harrowdeck::Coins {
namespace {

// A number that does not fit its field (converting it would be undefined) fails the read as a
// value of the wrong type does.
template <typename T>
void Read(const nlohmann::json& object, const char* key, T& field) {
    // A missing key leaves the field as it was, so a file may list only the values it changes.
    if (const auto it = object.find(key); it != object.end()) Engine::JsonGetTo(*it, field);
}

}  // namespace

Engine::Result<CoinsSettings> ParseCoinsSettings(const std::string& text, const std::string& fileName) {
    CoinsSettings settings;
    try {
        const auto root = nlohmann::json::parse(text);
        // Without this check "[]" would pass as a file that changes nothing, since find on an
        // array finds no key.
        if (!root.is_object()) return Engine::Result<CoinsSettings>::Fail(fileName + ": not a JSON object");
        if (const auto it = root.find("CoinsRewardDataContainer"); it != root.end()) {
            auto& r = settings.Reward;
            Read(*it, "StartCoins", r.StartCoins);
            Read(*it, "CoinsFreeValue", r.CoinsFreeValue);
            Read(*it, "CoinsAdsValue", r.CoinsAdsValue);
            Read(*it, "CoinsRewardForLevel", r.CoinsRewardForLevel);
            Read(*it, "CoinsRewardForStage", r.CoinsRewardForStage);
        }
        if (const auto it = root.find("BoostersPerCoinsBalance"); it != root.end()) {
            auto& b = settings.Boosters;
            Read(*it, "UndoInitialCount", b.UndoInitialCount);
            Read(*it, "JokersInitialCount", b.JokersInitialCount);
            Read(*it, "HintsInitialCount", b.HintsInitialCount);
            Read(*it, "UndoCost", b.UndoCost);
            Read(*it, "JokerCost", b.JokerCost);
            Read(*it, "HintCost", b.HintCost);
        }
    } catch (const nlohmann::json::exception& e) {
        // Fields read before the failure are dropped with the local struct, so no half-read
        // settings get out.
        return Engine::Result<CoinsSettings>::Fail(fileName + ": " + e.what());
    }
    return settings;
}

}  // namespace Harrowdeck::Coins
