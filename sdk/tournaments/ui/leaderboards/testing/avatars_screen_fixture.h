#pragma once
// The leaderboards screen with avatars on: the host's avatar controller
// (loads answer on demand) behind the module's avatar gate, awards with medal
// art that answers at once, a prized board maker and helpers for rows, gifts
// and their popovers.

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/awards/tournaments_awards_controller.h"
#include "sdk/tournaments/integration/testing/screen_looks.h"
#include "sdk/tournaments/ui/avatars/testing/fake_player_avatar_controller.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/entries/entry_templates.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view_rank.h"
#include "sdk/tournaments/ui/entries/player_avatar_view.h"
#include "sdk/tournaments/ui/leaderboards/testing/leaderboards_screen_fixture.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift_popover.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments::Testing {

const Engine::Color GiftAvatar{0.85f, 0.2f, 0.25f, 1};
const Engine::Color RivalAvatar{0.2f, 0.45f, 0.85f, 1};

// Medal art that answers at once with a green disc and records the ids asked.
struct MedalArt final : ITournamentsMedalArt {
    std::vector<std::uint32_t> asked;
    void CacheSprite(std::uint32_t, TournamentsAwardResourceType) override {}
    void ProvideSprite(std::uint32_t awardId, TournamentsAwardResourceType,
                       std::function<void(std::shared_ptr<Engine::Sprite>)> loaded) override {
        asked.push_back(awardId);
        loaded(GiftTemplate::Disc({60, 170, 90, 255}));
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
};

class AvatarsScreenFixture : public LeaderboardsScreenFixture {
protected:
    void SetUp() override {
        LeaderboardsScreenFixture::SetUp();
        AvatarControl = std::make_unique<TournamentsAvatarController>([this] { return Host.current; }, Avatars);
        Awards = std::make_unique<TournamentsAwardsController>(
            MakeData(), [this]() -> std::shared_ptr<const TournamentEvent> { return Host.current; }, &Medals);
        Host.avatars = AvatarControl.get();
        Host.awards = Awards.get();
    }
    void TearDown() override {
        Avatars->viewTemplate.reset();
        _holder.reset();
        if (Screen) Screen->Shutdown();
        Screen.reset();
        Host.avatars = nullptr;
        Host.awards = nullptr;
        AvatarControl.reset();
        Awards.reset();
        LeaderboardsScreenFixture::TearDown();
    }
    // The rows screen in each of the phone, tablet and Arabic phone looks,
    // shot as "<prefix>-..."; `check` also learns whether the texts are Arabic.
    void ForEachRowsLook(const std::string& prefix, const std::function<void(const ScreenLook&, bool)>& check) {
        ForEachLook(
            PhoneTabletAndArabic(prefix),
            [this](const ScreenLook& look) {
                UseLanguage(look.language);
                MakeRowsScreen(look.device);
            },
            [&check](const ScreenLook& look) { check(look, look.language == std::string("ar")); });
    }
    // The device's screen and the host's avatar view template on it.
    void MakeRowsScreen(const char* device) {
        MakeScreen(device);
        _holder = UI::Templates::TemplateRoot("HostTemplates");
        Avatars->viewTemplate = EntryTemplates::BuildAvatarView(*_holder);
    }
    // Gold, silver and bronze for the first three places of the total-score
    // board; its avatar for the first five places.
    void WithPrizes(TournamentEvent& tournament) {
        tournament.AvailableTrophies.clear();
        tournament.AvailableAvatars.clear();
        std::vector<TrophyInfo> bands;
        const TrophyType types[] = {TrophyType::Gold, TrophyType::Silver, TrophyType::Bronze};
        for (int i = 0; i < 3; ++i) {
            TrophyInfo band{TournamentsResponseTournamentTrophyData{}};
            band.TrophyType = types[i];
            band.MaxPlace = i + 1;
            band.AwardResourceId = 101 + static_cast<std::uint32_t>(i);
            bands.push_back(band);
        }
        tournament.AvailableTrophies[LeaderboardType::total_score] = bands;
        TournamentsResponseAvatarData avatar;
        avatar.Id = 77;
        avatar.BoardType = "total_score";
        avatar.MaxPlace = 5;
        avatar.GiveType = static_cast<std::int32_t>(TournamentsAvatarGiveType::PrizePlace);
        tournament.AvailableAvatars[LeaderboardType::total_score] = {TournamentsAvatarInfo(avatar)};
    }
    // Answers every pending picture load: the gift's avatar red, users blue.
    void AnswerLoads() {
        std::vector<std::uint32_t> ids;
        for (const auto& [id, callback] : Avatars->pending) ids.push_back(id);
        for (auto id : ids) {
            const auto colour = id == 77 ? GiftAvatar : RivalAvatar;
            Avatars->Answer(
                id, SolidSprite(static_cast<std::uint8_t>(colour.r * 255), static_cast<std::uint8_t>(colour.g * 255),
                                static_cast<std::uint8_t>(colour.b * 255)));
        }
    }
    // A phone screen on one prized board of 30 rows (the player third),
    // every picture loaded.
    void OpenPrizedBoard() {
        MakeRowsScreen("phone-portrait");
        auto tournament = Tournament(1, 30, 2, "Player");
        WithPrizes(*tournament);
        OpenFull(tournament);
        AnswerLoads();
        Screen->Frames(2);
    }
    // Taps the gift of row `index` and lets its popover open.
    LeaderboardPlayerEntryGiftPopover* TapGift(int index) {
        Screen->Click(GiftCentre(index));
        Screen->Frames(30);
        return GiftOf(index)->Popover();
    }
    // The live row of `index`; null while it is out of sight (rows are recycled).
    LeaderboardPlayerEntryView* Entry(int index) { return View().OpenPage()->Entry(index); }
    // Centres row `index` on the open page and gives its live row.
    LeaderboardPlayerEntryView* Shown(int index) {
        View().OpenPage()->ForceScrollToIndexCentered(index);
        return Entry(index);
    }
    LeaderboardPlayerEntryGift* GiftOf(int index) {
        auto* entry = Entry(index);
        return entry != nullptr && entry->Gift() != nullptr && entry->Gift()->IsActive() ? entry->Gift() : nullptr;
    }
    Engine::Vector2 GiftCentre(int index) { return UI::Testing::UiScreen::CentreOf(*GiftOf(index)->RectTransform()); }

    std::shared_ptr<FakePlayerAvatarController> Avatars = std::make_shared<FakePlayerAvatarController>();
    std::unique_ptr<TournamentsAvatarController> AvatarControl;
    std::unique_ptr<TournamentsAwardsController> Awards;
    MedalArt Medals;

private:
    std::shared_ptr<Engine::GameObject> _holder;
};

}  // namespace Quillfern::Tournaments::Testing
