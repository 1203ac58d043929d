/*
 * Maps the medal and award kinds to their fixed names, and parses an award kind by comparing the
 * text with those same names.
 */
#include "sdk/awards/core/settings/awards_constants.h"

namespace Quillfern::Awards {

std::string_view EnumName(MedalSubType value) {
    switch (value) {
        case MedalSubType::None:
            return "None";
        case MedalSubType::Gold:
            return "Gold";
        case MedalSubType::Silver:
            return "Silver";
        case MedalSubType::Bronze:
            return "Bronze";
        case MedalSubType::White:
            return "White";
    }
    // A number cast to the enum without a matching kind, such as 500, ends here and gets an empty
    // name.
    return "";
}

std::string_view EnumName(AwardBackendType value) {
    switch (value) {
        case AwardBackendType::liveops:
            return "liveops";
        case AwardBackendType::tournaments:
            return "tournaments";
        case AwardBackendType::dc:
            return "dc";
    }
    return "";
}

// The match is exact and case-sensitive: "dc" gives a kind, "DC" and an empty text give none. A
// new kind must be added to both this list and the switch above.
std::optional<AwardBackendType> ParseAwardBackendType(std::string_view text) {
    for (auto kind : {AwardBackendType::liveops, AwardBackendType::tournaments, AwardBackendType::dc}) {
        if (EnumName(kind) == text) return kind;
    }
    return std::nullopt;
}

}  // namespace Quillfern::Awards
