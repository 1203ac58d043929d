/*
 * Gathers the game's log tags in one namespace, so that code names a tag by its identifier and not
 * by a loose string. Each line hands the SDK's QF_LOG_TAG macro an identifier and a bracketed
 * text. No text occurs twice in the list, and a new tag needs its own to be told apart.
 */
#pragma once
// The game's log tags, each declared for the debug log switches. Release
// builds write no logs; nothing depends on them.

#include "sdk/core/q_log.h"

namespace Harrowdeck::Utils::LogTags {

QF_LOG_TAG(LiveOps, "[liveops]");
QF_LOG_TAG(Events, "[events]");
QF_LOG_TAG(Ab, "[ab]");
QF_LOG_TAG(Rewarded, "[rewarded]");
QF_LOG_TAG(Ads, "[ads]");
QF_LOG_TAG(Application, "[application]");
// This text starts with a capital, unlike the ones around it, so a case-sensitive search needs it
// written that way.
QF_LOG_TAG(Awards, "[Awards]");
QF_LOG_TAG(Analytics, "[analytics]");
QF_LOG_TAG(Input, "[input]");
QF_LOG_TAG(Screen, "[screen]");
QF_LOG_TAG(Migration, "[migration]");
QF_LOG_TAG(DailyChallenge, "[dailychallenge]");
QF_LOG_TAG(Tournaments, "[tournaments]");
QF_LOG_TAG(Config, "[config]");
QF_LOG_TAG(Notifications, "[notifications]");
QF_LOG_TAG(Hints, "[hints]");
QF_LOG_TAG(Boosters, "[boosters]");
QF_LOG_TAG(Tutorial, "[tutorial]");
QF_LOG_TAG(AbIntergs, "[ab_intergs]");
QF_LOG_TAG(Ui, "[ui]");
QF_LOG_TAG(Camera, "[camera]");
QF_LOG_TAG(Highscore, "[highscore]");
QF_LOG_TAG(Deeplink, "[deeplink]");
QF_LOG_TAG(Crosspromo, "[crosspromo]");
QF_LOG_TAG(Banner, "[banner]");
QF_LOG_TAG(DI, "[di]");
// The text does not follow the identifier here.
QF_LOG_TAG(Store, "[IAPs]");
QF_LOG_TAG(Game, "[game]");
QF_LOG_TAG(GameData, "[game_data]");
QF_LOG_TAG(MainMenuPopups, "[main_menu_popups]");
QF_LOG_TAG(MainMenuBanners, "[main_menu_banners]");
QF_LOG_TAG(Qfr, "[qfr]");
QF_LOG_TAG(Coins, "[coins]");
QF_LOG_TAG(Shop, "[shop]");
QF_LOG_TAG(Purchases, "[purchases]");
QF_LOG_TAG(Privacy, "[privacy]");

}  // namespace Harrowdeck::Utils::LogTags
