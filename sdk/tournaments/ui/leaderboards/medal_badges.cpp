#include "sdk/tournaments/ui/leaderboards/medal_badges.h"

#include <algorithm>
#include <map>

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
        default:
            return {{178, 110, 90, 255}, {255, 255, 255, 255}};
    }
}

std::shared_ptr<const Engine::Sprite> BadgeSprite(TrophyType type) {
    static std::map<TrophyType, std::shared_ptr<const Engine::Sprite>> sprites;
    auto& sprite = sprites[type];
    if (!sprite) sprite = GiftTemplate::Disc(BadgeOf(type).disc);
    return sprite;
}

}  // namespace

std::vector<PlayerEntryRankData> LeaderboardRanksData(const std::vector<TrophyInfo>& trophies, int rows) {
    std::vector<const TrophyInfo*> bands;
    for (const auto& trophy : trophies) {
        if (trophy.TrophyType != TrophyType::None && trophy.MaxPlace > 0) bands.push_back(&trophy);
    }
    std::stable_sort(bands.begin(), bands.end(), [](auto* a, auto* b) { return a->MaxPlace < b->MaxPlace; });
    std::vector<PlayerEntryRankData> ranks;
    for (const auto* band : bands) {
        for (int place = static_cast<int>(ranks.size()); place < std::min(band->MaxPlace, rows); ++place) {
            ranks.push_back({BadgeSprite(band->TrophyType), BadgeOf(band->TrophyType).number, band->AwardResourceId});
        }
    }
    return ranks;
}

}  // namespace Quillfern::Tournaments
