#pragma once
// The leaderboards screen's view: the countdown to the tournament's end,
// one page (a LeaderboardList) per leaderboard with its rows' shared settings
// (medal places, texts, fonts, avatars, popover sorting), the tabs between
// two pages, and the back, info and play buttons. The controllers drive it.
//
// The prizes podium above the pages shows the open board's first three
// places and plays its comeback when the player's place changes among them;
// after the avatars promotion popup the gifts fly onto the rows that win the
// board's avatar.
//
// Parts (by name): "BackButton", "InfoButton", "PlayButton" (optional),
// "CloseBackground" and "TopBackground" (optional, the modal's), "Timer", "Title"
// and "Pages"; optional: the layout configurator (a
// LeaderboardsLayoutConfigurator, which makes the tab control), the podium
// (TournamentsLeaderboardsPrizesContainer) and "FlyGift"
// (TournamentsFlyGiftAnimation).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"
#include "sdk/tournaments/ui/leaderboards/medal_badges.h"
#include "sdk/ui/countdown/countdown.h"
#include "sdk/ui/windows/abstract_window_view.h"

namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::UI {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {
class IWindowsManager;
class SegmentedControlsV2;
}  // namespace Quillfern::UI

namespace Quillfern::Tournaments {

class ILeaderboardsScreenHost;
class LeaderboardList;
class LeaderboardView;
class ScrollSnap;
class LeaderboardsLayoutConfigurator;
class PlayerEntryFontsProvider;
class TournamentEvent;
class TournamentsFlyGiftAnimation;
class TournamentsLeaderboardsPrizesContainer;

class TournamentsLeaderboardsScreenView : public UI::AbstractWindowView {
public:
    TournamentsLeaderboardsScreenView() = default;
    // A template copy: the parts are found again by Init.
    TournamentsLeaderboardsScreenView(const TournamentsLeaderboardsScreenView& other) : AbstractWindowView(other) {}
    TournamentsLeaderboardsScreenView& operator=(const TournamentsLeaderboardsScreenView&) = delete;

    void Init() override;

    // Fills the screen from `tournament`; the open page is 0.
    void ConfigureView(const std::shared_ptr<TournamentEvent>& tournament, ILeaderboardsScreenHost& host);
    void SubscribeButtons(std::function<void()> onBack, std::function<void()> onInfo,
                          std::function<void(Engine::Rect)> onPlay);
    // Refreshes the open page from the current tournament, keeping its scroll.
    void UpdateLeaderboards();
    // Takes no more input, scrolls the open page to centre the player (1 s,
    // then a 1 s wait; at once when centred already), then `completion`.
    void FinishTournament(std::function<void()> completion);
    // Opens page `index`; false when it is already open or out of range.
    // `alreadyMoved`: a swipe has moved the pages there.
    bool TryOpenTab(int index, bool alreadyMoved = false);
    // The snap of the horizontal page scroll.
    [[nodiscard]] ScrollSnap* PageSnap() const { return _snap; }

    [[nodiscard]] int LastTab() const { return _lastTab; }
    [[nodiscard]] bool HasSegmentedControls() const { return _pages.size() > 1; }
    [[nodiscard]] LeaderboardList* OpenPage() const;
    // The open page's behaviour (place change, scroll to the player).
    [[nodiscard]] LeaderboardView* OpenLeaderboardView() const;
    // The open page's behaviour, when a page is open.
    bool TryGetLeaderboardView(LeaderboardView** view) const;
    // The type of the open page's board, when a page is open.
    bool TryGetCurrentLeaderboardType(LeaderboardType* type) const;
    // The look of each medal class on the rows' place badges (template
    // data); pages made after the call take it.
    void SetRanksInfo(std::vector<RankInfo> ranksInfo) { _ranksInfo = std::move(ranksInfo); }
    // Any page's list animates by itself (updates and the finish wait).
    [[nodiscard]] bool AnyPageAnimating() const;
    // The modal variant counts the player's score up in a place change.
    [[nodiscard]] virtual bool IsModal() const { return false; }
    [[nodiscard]] const std::shared_ptr<TournamentEvent>& CurrentTournament() const { return _tournament; }

    // Whether the avatars promotion popup is the top window now (set by the
    // controller; none: never).
    void SetPromotionShowing(std::function<bool()> isShowing) { _isShowingPromotion = std::move(isShowing); }
    // The open board has a type and an avatar whose promotion was not shown
    // yet: its type and avatar.
    [[nodiscard]] bool CanShowPromotionPopup(LeaderboardType* type = nullptr,
                                             std::optional<TournamentsAvatarInfo>* avatar = nullptr) const;
    // Every row in sight that wins the gift has its picture.
    [[nodiscard]] bool CanPlayFlyAnimation() const;
    // The gifts fly onto the open page's prize rows, the list scrolls to the
    // end of the prize places and back to the player. When they cannot fly
    // (pictures still loading) the gifts show at once.
    void PlayFlyGiftAnimation();
    [[nodiscard]] bool IsFlyAnimationPlaying() const;
    // The podium's place-change animation is under way.
    [[nodiscard]] bool IsPrizesAnimationPlaying() const { return _prizesSequence.IsPlaying(); }
    [[nodiscard]] TournamentsLeaderboardsPrizesContainer* GetPrizesContainer() const { return _prizes; }
    // "!" on every tab but the open one whose board changed since it was
    // last seen or whose promotion popup can still show; none otherwise.
    void UpdateBadgesForTabs();
    // The badge text of tab `index` (empty: hidden).
    [[nodiscard]] std::string TabBadge(int index) const;
    // The layout configurator's tab control, or null (one board, no
    // template).
    [[nodiscard]] UI::SegmentedControlsV2* SegmentedControls() const;

    // The windows manager the screen's layout components follow (the
    // controller's, given before each show).
    void SetWindowsManager(UI::IWindowsManager* manager);
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    // Lays tabs, pages, button and podium out again and, a frame later,
    // refits the pages to the new width. The modal screen keeps its layout.
    virtual void UpdateLeaderboardsLayout();
    // Climbs play the particle effect only on screens without a prize row.
    [[nodiscard]] virtual bool NeedPlayParticlesAnimation() const { return _prizes == nullptr; }
    // The particle effect, or null.
    [[nodiscard]] Engine::Anim::ParticleSystem* Particles() const { return _particles; }
    // Uniform particle scale and gravity against a reference scale.
    void SetParticleScale(float referenceScale);
    void SetParticleGravityModifierMultiplier(float referenceScale);

    Core::Event<int> TabClicked;
    Core::Event<int> TabOpened;

protected:
    void OnUnsubscribe() override;
    void HideLogic(UI::Callback onComplete) override;
    void Update() override;

private:
    void ClearPages();
    void ConfigureSegmentedControlsView();
    // A click on tab `index` of the tab control.
    void OnTabClicked(int index);
    // With tabs, the first tab and page, without animation.
    void ResetTabs();
    void UpdateLeaderboard();
    void OnParticlesRequired(Engine::Vector3 at);
    // A page started or ended an animation: no rotation while any animates.
    void OnAnimatingStateChanged();
    // The host's screen sorting order on the window's canvas, when set.
    void ApplyScreenSorting();
    // Every page takes the current theme's row colours.
    void OnThemeChanged();
    // The rows' shared settings of a page whose board wins `trophies`.
    [[nodiscard]] PlayerEntryConfig CreatePlayerEntryConfig(const std::vector<TrophyInfo>& trophies, int rows);
    // Sideways drags on the page's list turn the page, when swiping is on.
    void ConfigureOuterScroll(LeaderboardList& page);
    // The particles draw one above the screen's own sorting order, when set.
    void ConfigureParticles();
    // Page `index`, made on its first use (null out of range).
    LeaderboardList* GetViewForLeaderboard(std::size_t index);
    void StartTimer();
    void OpenTab(int index, bool raiseOpened, bool movePages, bool animate);
    // Only the open page stays on while the pages stand still.
    void ShowPages(bool all);
    void UpdateContentLayout();
    // The podium from the open board: animated when the player's place
    // changed among its places and no promotion or flight is due.
    void SetPrizesData(int oldRank, int newRank);
    [[nodiscard]] bool CanPlayScrollAnimation() const;
    [[nodiscard]] bool GiftsWaitForFlyIn() const;
    [[nodiscard]] int WindowSortingOrder() const;
    [[nodiscard]] bool CanShowPromotionPopupFor(std::size_t board, std::optional<TournamentsAvatarInfo>* avatar) const;

    Engine::UI::Button* _back = nullptr;
    Engine::UI::Button* _info = nullptr;
    Engine::UI::Button* _play = nullptr;
    Engine::UI::Button* _closeBackground = nullptr;
    Engine::Anim::ParticleSystem* _particles = nullptr;
    std::vector<RankInfo> _ranksInfo = DefaultRanksInfo();
    Engine::UI::Text* _timer = nullptr;
    Engine::UI::Text* _title = nullptr;
    Engine::UI::RectTransform* _pagesRoot = nullptr;
    Engine::UI::RectTransform* _pagesContent = nullptr;
    Engine::UI::ScrollRect* _pageScroll = nullptr;
    ScrollSnap* _snap = nullptr;
    float _pagesWidth = -1;
    TournamentsLeaderboardsPrizesContainer* _prizes = nullptr;
    LeaderboardsLayoutConfigurator* _layout = nullptr;
    TournamentsFlyGiftAnimation* _fly = nullptr;
    std::function<bool()> _isShowingPromotion;
    Engine::Anim::Tween _prizesSequence;
    // One slot per board; a page is made when first opened.
    std::vector<std::shared_ptr<LeaderboardList>> _pages;
    std::vector<LeaderboardView*> _views;
    // An update or the finish waiting for the open page's animation to end.
    bool _updatePending = false;
    std::function<void()> _finishPending;
    // The finish's completion, once the scroll to the player has ended.
    std::function<void()> _finishCompletion;
    std::shared_ptr<PlayerEntryFontsProvider> _fonts;
    std::shared_ptr<TournamentEvent> _tournament;
    ILeaderboardsScreenHost* _host = nullptr;
    int _lastTab = -1;
    Ui::Countdown _countdown;
    Core::Subscription _themeSubscription;
    std::optional<Engine::RoutineHandle> _orientationRefit;
};

// The modal variant: the same parts with a background close button, and a
// top background ("TopBackground", optional) that reaches from its place up
// over the screen's top inset: the window's own rectangle and the safe area
// ("Safe") set its upper edge when the screen shows and after a rotation.
class TournamentsLeaderboardsModalScreenView final : public TournamentsLeaderboardsScreenView {
public:
    TournamentsLeaderboardsModalScreenView() = default;
    TournamentsLeaderboardsModalScreenView(const TournamentsLeaderboardsModalScreenView& other)
        : TournamentsLeaderboardsScreenView(other) {}
    TournamentsLeaderboardsModalScreenView& operator=(const TournamentsLeaderboardsModalScreenView&) = delete;

    void Init() override;
    [[nodiscard]] bool IsModal() const override { return true; }
    // The modal screen keeps the layout and page sizes of its opening.
    void UpdateLeaderboardsLayout() override {}
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    // The top background's upper offset becomes the window's height less the
    // safe area's height; nothing without the window or the safe area.
    void AlignTopBackground();

protected:
    void ShowLogic(UI::Callback onComplete) override;

private:
    Engine::UI::RectTransform* _parentRt = nullptr;
    Engine::UI::RectTransform* _safeAreaRt = nullptr;
    Engine::UI::RectTransform* _topBackground = nullptr;
};

}  // namespace Quillfern::Tournaments
