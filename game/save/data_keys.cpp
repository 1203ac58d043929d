/*
 * Builds the keys that end or begin with a runtime value; the fixed ones are constants in the
 * header.
 */
#include "game/save/data_keys.h"

namespace Harrowdeck::Core::Data {

std::string DataKeys::DcfirstdatemigratedFor(std::string_view appVersion) {
    return std::string(appVersion) + "_dcFirstDateMigrated";
}

const std::string& DataKeys::Dcfirstdatemigrated(std::string_view appVersion) {
    // A first call with "1.0" fixes "1.0_dcFirstDateMigrated"; initialization of a local static is
    // thread-safe.
    static const std::string key = DcfirstdatemigratedFor(appVersion);
    return key;
}

std::string DataKeys::GetScreenOpeningsNumberKey(std::string_view screenId) {
    return std::string(screenId) + "_openings_number";
}

std::string DataKeys::GetBoosterTutorialKey(BoosterTutorialType type) {
    // A number outside the enumeration matches no case and keeps this name, sharing the key of
    // None.
    const char* name = "None";
    switch (type) {
        case BoosterTutorialType::None:
            name = "None";
            break;
        case BoosterTutorialType::Joker:
            name = "Joker";
            break;
        case BoosterTutorialType::Aces:
            name = "Aces";
            break;
        case BoosterTutorialType::FaceUp:
            name = "FaceUp";
            break;
    }
    return std::string(BOOSTER_TUTORIAL_COMPLETED_PREFIX) + name;
}

}  // namespace Harrowdeck::Core::Data
