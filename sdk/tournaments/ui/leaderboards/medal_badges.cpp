/*
 * Builds a look for each medal class and spreads looks over a board's places. BadgeOf picks two
 * colours per class, DefaultRanksInfo turns them into one shared list, and CreateRanksData walks
 * the trophies against whichever list the caller passes, which need not be the default one.
 */
#include "sdk/tournaments/ui/leaderboards/medal_badges.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"

namespace Quillfern::Tournaments {

namespace {

struct Badge {
    Engine::Color32 disc;
    Engine::Color32 number;
};

Badge BadgeOf(TrophyType type) {
    switch (type) {
        case TrophyType::Gold:
            return {{246, 196, 62, 255}, {92, 62, 0, 255}};
        case TrophyType::Silver:
            return {{196, 202, 210, 255}, {52, 58, 66, 255}};
        case TrophyType::Bronze:
            return {{214, 140, 80, 255}, {255, 255, 255, 255}};
        // Copper takes these colours, as does any type not named above.
        default:
            return {{178, 110, 90, 255}, {255, 255, 255, 255}};
    }
}

}  // namespace

const std::vector<RankInfo>& DefaultRanksInfo() {
    // Built on the first call and kept afterwards, so the returned reference stays valid and
    // callers share the same sprites.
    static const std::vector<RankInfo> ranks = [] {
        std::vector<RankInfo> made;
        for (const auto type : {TrophyType::Gold, TrophyType::Silver, TrophyType::Bronze, TrophyType::Copper}) {
            const auto badge = BadgeOf(type);
            made.push_back({type, GiftTemplate::Disc(badge.disc), badge.number});
        }
        return made;
    }();
    return ranks;
}

std::vector<RankData> CreateRanksData(const std::vector<TrophyInfo>& trophies, const std::vector<RankInfo>& ranksInfo,
                                      int rows) {
    std::vector<RankData> ranks;
    // Carries over between trophies: MaxPlace 1, 3, 5 fill indices 0, then 1-2, then 3-4.
    int place = 0;
    for (const auto& trophy : trophies) {
        const auto info = std::find_if(ranksInfo.begin(), ranksInfo.end(),
                                       [&](const RankInfo& rank) { return rank.type == trophy.TrophyType; });
        // Leaves place unmoved, so the next trophy with a look takes these places too.
        if (info == ranksInfo.end()) continue;
        for (; place < std::min(trophy.MaxPlace, rows); ++place)
            ranks.push_back({info->type, info->sprite, info->color, trophy.AwardResourceId});
    }
    return ranks;
}

}  // namespace Quillfern::Tournaments
