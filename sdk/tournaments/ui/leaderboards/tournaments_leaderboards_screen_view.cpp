/*
 * Shows a tournament's boards as side-by-side pages with tabs, a prize row, a countdown and gift
 * and particle effects. Init finds the parts and builds the page scroll; ConfigureView must then
 * supply the tournament and the host before any page can open. Taps and swipes both end in
 * OpenTab, which makes _lastTab the index that the other methods use to find the open page. _pages
 * and _views run parallel to the tournament's boards and hold null until a page is made. Updates
 * and the finish sequence wait in pending fields, which Update works off when no page is
 * animating.
 */
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_view.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/entries/player_entry_fonts_provider.h"
#include "sdk/tournaments/ui/finished/tournaments_fly_gift_animation.h"
#include "sdk/tournaments/ui/leaderboards/i_leaderboards_screen_host.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_view.h"
#include "sdk/tournaments/ui/leaderboards/leaderboards_layout_configurator.h"
#include "sdk/tournaments/ui/leaderboards/leaderboards_open_data.h"
#include "sdk/tournaments/ui/leaderboards/medal_badges.h"
#include "sdk/tournaments/ui/leaderboards/scroll_snap.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_particles_layout_component.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift.h"
#include "sdk/tournaments/ui/prizes/tournaments_leaderboards_prizes_container.h"
#include "sdk/ui/elements/segmented_controls_v2.h"
#include "sdk/ui/elements/segmented_controls_v2_item.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {

namespace T = UI::Templates;

namespace {

// A delayed step that must not run any more.
void StopDelayed(std::optional<Engine::RoutineHandle>& routine) {
    if (routine) routine->Stop();
    routine.reset();
}
}  // namespace

// Parts missing from the template stay null, and the methods that use them check for that. The
// page scroll, its content and the snap are created together, so testing one of them after Init
// tells about all three.
void TournamentsLeaderboardsScreenView::Init() {
    AbstractWindowView::Init();
    _back = UI::FindPart<Engine::UI::Button>(*this, "BackButton");
    _info = UI::FindPart<Engine::UI::Button>(*this, "InfoButton");
    _play = UI::FindPart<Engine::UI::Button>(*this, "PlayButton");
    _closeBackground = UI::FindPart<Engine::UI::Button>(*this, "CloseBackground");
    _timer = UI::FindPart<Engine::UI::Text>(*this, "Timer");
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _pagesRoot = UI::FindRect(*this, "Pages");
    _prizes = GetGameObject()
                  .GetComponentInChildren<TournamentsLeaderboardsPrizesContainer>(Engine::IncludeInactive::Yes)
                  .get();
    _layout =
        GetGameObject().GetComponentInChildren<LeaderboardsLayoutConfigurator>(Engine::IncludeInactive::Yes).get();
    _fly = UI::FindPart<TournamentsFlyGiftAnimation>(*this, "FlyGift");
    _particles = UI::FindPart<Engine::Anim::ParticleSystem>(*this, "Particles");
    if (_pagesRoot != nullptr) {
        // The pages stand side by side in a horizontal page scroll, page k
        // one page width right of the first; the snap turns whole pages.
        auto content = T::Stretched(_pagesRoot->GetGameObject(), "PagesContent");
        _pagesContent = content->GetComponent<Engine::UI::RectTransform>().get();
        auto scroll = _pagesRoot->GetGameObject().AddComponent<Engine::UI::ScrollRect>();
        scroll->content = content->GetComponent<Engine::UI::RectTransform>();
        // Swiping stays off until ConfigureView knows the host's choice and the number of pages.
        scroll->horizontal = false;
        scroll->vertical = false;
        scroll->inertia = false;
        scroll->movementType = Engine::UI::ScrollRect::MovementType::Unrestricted;
        // A drag may bring the neighbour into sight, so both pages are switched on when it begins;
        // once the snap settles, only the open one stays active.
        scroll->BeginDrag.Add([this] { ShowPages(true); });
        _pageScroll = scroll.get();
        auto snap = _pagesRoot->GetGameObject().AddComponent<ScrollSnap>();
        snap->Init(*scroll, *_pagesRoot);
        // The swipe has already moved the pages, so TryOpenTab is told not to move them again.
        snap->OnPageSwiped = [this](int page) { TryOpenTab(page, true); };
        snap->OnSettled.Add([this] { ShowPages(false); });
        _snap = snap.get();
    }
}

// Can be called again for another tournament: the old prize animation is run to its end and the
// old pages are dropped before new ones are set up. A null tournament leaves the screen without
// pages or timer.
void TournamentsLeaderboardsScreenView::ConfigureView(const std::shared_ptr<TournamentEvent>& tournament,
                                                      ILeaderboardsScreenHost& host) {
    _host = &host;
    _tournament = tournament;
    _countdown.Stop();
    ApplyScreenSorting();
    ConfigureParticles();
    _prizesSequence.Kill(Engine::Anim::Complete::Yes);
    ClearPages();
    // No tab counts as open until OpenTab runs. Until then the badge pass treats every tab as
    // closed, and UpdateLeaderboards does nothing.
    _lastTab = -1;
    if (!_tournament) return;
    if (_title != nullptr) _title->SetText(_tournament->Name);
    StartTimer();
    if (_pagesContent != nullptr) {
        // Pages are made when first opened (or swiped into sight).
        const auto count = std::min<std::size_t>(_tournament->Leaderboards.size(), 2);
        // At most two boards get a page: three boards give a count of 2, and the third is not
        // shown. This flag must be set before the first page is made, because ConfigureOuterScroll
        // reads it when it links a list to the page scroll.
        _pageScroll->horizontal = host.UseSwipeForLeaderboards() && count > 1;
        _snap->Configure(static_cast<int>(count));
        // Sized now and filled later. The tab strip takes its number of titles from _pages, so
        // this has to come before ConfigureSegmentedControlsView.
        _pages.resize(count);
        _views.resize(count, nullptr);
    }
    if (_prizes != nullptr) {
        auto* texts = &host;
        _prizes->Init(
            host.AvatarController(), [texts](const std::string& key) { return texts->Text(key); },
            host.UseStarIconForPlayerOnLeaderboard());
        _prizes->OnShow();
    }
    ConfigureSegmentedControlsView();
    // The first page opens quietly: the controller's subscribe step follows.
    OpenTab(0, false, true, false);
    // The rows follow the theme while the screen shows.
    OnThemeChanged();
    // Only pages already made are reached by a theme change; a page made later takes the current
    // theme in GetViewForLeaderboard.
    _themeSubscription = Themes::ThemeManager::OnThemeChanged().Subscribe([this] { OnThemeChanged(); });
}

// A negative order means that the host sets none, and the canvas keeps its own sorting. With order
// 10 the canvas gets 10, and ConfigureParticles puts the effect at 11, just above it.
void TournamentsLeaderboardsScreenView::ApplyScreenSorting() {
    const int order = _host != nullptr ? _host->ScreenSortingOrder() : -1;
    if (order < 0) return;
    if (auto canvas = GetGameObject().GetComponent<Engine::UI::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

void TournamentsLeaderboardsScreenView::ConfigureParticles() {
    const int order = _host != nullptr ? _host->ScreenSortingOrder() : -1;
    if (_particles != nullptr && order >= 0) _particles->SetSortingOrder(order + 1);
}

void TournamentsLeaderboardsScreenView::OnThemeChanged() {
    for (auto* view : _views) {
        if (view != nullptr) view->UpdateTheme();
    }
}

// Returns the page's list and builds it on first use, together with its LeaderboardView. Null
// means a bad index or a call before ConfigureView has set the tournament and host. Later calls
// return the same list, so it is cheap to ask again.
LeaderboardList* TournamentsLeaderboardsScreenView::GetViewForLeaderboard(std::size_t index) {
    if (index >= _pages.size() || !_tournament || _host == nullptr || _pagesContent == nullptr) return nullptr;
    if (_pages[index]) return _pages[index].get();
    const auto at = static_cast<float>(index);
    auto page = T::Child(_pagesContent->GetGameObject(), "Page" + std::to_string(index), {at, 0}, {at + 1, 1}, {0, 0});
    auto list = page->AddComponent<LeaderboardList>();
    list->Build({});
    const auto& board = _tournament->Leaderboards[index];
    // A board type without trophies is allowed and gets an empty list.
    const auto trophies = _tournament->AvailableTrophies.find(board.type);
    auto config = CreatePlayerEntryConfig(
        trophies != _tournament->AvailableTrophies.end() ? trophies->second : std::vector<TrophyInfo>{},
        static_cast<int>(board.data.size()));
    // Each page is the layer for its own popovers.
    config.PopoverLayer = &list->GetTransform();
    list->SetConfig(std::move(config));
    ConfigureOuterScroll(*list);
    auto view = page->AddComponent<LeaderboardView>();
    // Particles only on screens without a prize row.
    view->Init(*list, _tournament->Leaderboards[index].type, IsModal(), NeedPlayParticlesAnimation(),
               [this] { return CanPlayScrollAnimation(); });
    view->OnParticles.Add([this](Engine::Vector3 at) { OnParticlesRequired(at); });
    view->OnAnimatingStateChanged.Add([this] { OnAnimatingStateChanged(); });
    view->UpdateTheme();
    // A new page starts inactive; ShowPages decides when it becomes visible. Both arrays are
    // filled only here at the end, so a page in _pages has its view at the same index.
    page->SetActive(false);
    _pages[index] = list;
    _views[index] = view.get();
    return list.get();
}

// Links the list to the page scroll only when pages can be swiped.
void TournamentsLeaderboardsScreenView::ConfigureOuterScroll(LeaderboardList& page) {
    if (_pageScroll != nullptr && _pageScroll->horizontal) page.InitOuterScroll(*_pageScroll);
}

// Needs _host to be set, which GetViewForLeaderboard checks. The callbacks keep the plain host
// pointer and this view, so both must outlive the rows that use the config.
PlayerEntryConfig TournamentsLeaderboardsScreenView::CreatePlayerEntryConfig(const std::vector<TrophyInfo>& trophies,
                                                                             int rows) {
    // One font provider is made on first use and shared by all pages. The config gets only a plain
    // pointer, so _fonts must be kept while the lists exist.
    if (!_fonts)
        _fonts = std::make_shared<PlayerEntryFontsProvider>(Localization::RichTextFontsControllerBase::Instance(),
                                                            nullptr, nullptr);
    PlayerEntryConfig config;
    config.RanksData = CreateRanksData(trophies, _ranksInfo, rows);
    auto* host = _host;
    config.Text = [host](const std::string& key) { return host->Text(key); };
    config.FormatNumber = [host](std::int32_t number) { return host->FormatNumber(number); };
    config.IsArabic = host->IsArabic();
    config.Fonts = _fonts.get();
    config.AvatarController = host->AvatarController();
    config.AwardsController = host->AwardsController();
    config.UseStarIcon = host->UseStarIconForPlayerOnLeaderboard();
    // Gifts wait unseen for the fly-in that follows the promotion popup.
    config.GiftsWaitForFlyIn = [this] { return GiftsWaitForFlyIn(); };
    // One popover open at a time on the open page.
    config.HidePopovers = [this] {
        LeaderboardView* view = nullptr;
        if (TryGetLeaderboardView(&view)) view->HidePopovers();
    };
    // Popovers draw and catch taps above the whole window: one above the
    // screen's own sorting order when it is set.
    config.OverrideSorting = true;
    // With a screen order of 10, popovers get 11. When the host sets none, the order of the
    // nearest canvas is used instead, so they still land one above the window.
    const int screenOrder = host->ScreenSortingOrder();
    config.SortingOrder = (screenOrder >= 0 ? screenOrder : WindowSortingOrder()) + 1;
    return config;
}

// Starts by clearing the old listeners, so calling it on each subscribe does not make one tap fire
// twice. The back button and the background behind the window share the same callback.
void TournamentsLeaderboardsScreenView::SubscribeButtons(std::function<void()> onBack, std::function<void()> onInfo,
                                                         std::function<void(Engine::Rect)> onPlay) {
    OnUnsubscribe();
    if (_back != nullptr) _back->onClick.Add(onBack);
    if (_closeBackground != nullptr) _closeBackground->onClick.Add(onBack);
    if (_info != nullptr) _info->onClick.Add(std::move(onInfo));
    if (_play != nullptr) {
        auto* rect = static_cast<Engine::UI::RectTransform*>(&_play->GetTransform());
        _play->onClick.Add([rect, onPlay = std::move(onPlay)] {
            // Corners are read at the tap, not at subscribe time, so a layout change in between is
            // taken into account. Corners 0 and 2 are opposite ones: (100, 50) and (300, 110) give
            // a rect at (100, 50), 200 wide and 60 high.
            const auto c = rect->GetWorldCorners();
            onPlay(Engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
        });
    }
    if (auto* tabs = SegmentedControls()) tabs->Subscribe();
}

void TournamentsLeaderboardsScreenView::OnUnsubscribe() {
    for (auto* button : {_back, _info, _play, _closeBackground}) {
        if (button != nullptr) button->onClick.Clear();
    }
    if (auto* tabs = SegmentedControls()) tabs->Unsubscribe();
}

UI::SegmentedControlsV2* TournamentsLeaderboardsScreenView::SegmentedControls() const {
    return _layout != nullptr ? _layout->SegmentedControls().get() : nullptr;
}

// Uses the size of _pages for the titles, giving the keys tournaments_leaderboards_tab_0 and
// tournaments_leaderboards_tab_1. When the tabs are not wanted, the strip is switched off and left
// unconfigured.
void TournamentsLeaderboardsScreenView::ConfigureSegmentedControlsView() {
    UpdateContentLayout();
    auto* tabs = SegmentedControls();
    if (tabs != nullptr) tabs->GetGameObject().SetActive(HasSegmentedControls());
    if (!HasSegmentedControls() || tabs == nullptr || _host == nullptr) return;
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < _pages.size(); ++i)
        titles.push_back(_host->Text("tournaments_leaderboards_tab_" + std::to_string(i)));
    tabs->Init(UI::SegmentedControlsSetupV2(
        titles, [this](std::int32_t index) { OnTabClicked(index); }, 0, true));
    tabs->SelectControl(0, false);
    UpdateBadgesForTabs();
}

// TabClicked is raised only when the tap changed the page; tapping the open tab raises nothing.
// TabOpened has already gone out from OpenTab by then, while a swipe raises TabOpened alone.
void TournamentsLeaderboardsScreenView::OnTabClicked(int index) {
    if (TryOpenTab(index)) TabClicked.Raise(index);
}

// Moves the strip and the pages back to the first position without animation. It neither loads a
// board nor changes _lastTab.
void TournamentsLeaderboardsScreenView::ResetTabs() {
    if (!HasSegmentedControls()) return;
    if (auto* tabs = SegmentedControls()) tabs->SelectControl(0, false);
    if (_snap != nullptr) _snap->ChangePage(0, false);
}

// Common entry for taps and swipes. Returns false for the tab already open and for an index
// without a page. alreadyMoved is true after a swipe: the strip and the board still follow, but
// the page scroll is left alone.
bool TournamentsLeaderboardsScreenView::TryOpenTab(int index, bool alreadyMoved) {
    if (index == _lastTab || index < 0 || index >= static_cast<int>(_pages.size())) return false;
    if (auto* tabs = SegmentedControls()) tabs->SelectControl(index, true);
    OpenTab(index, true, !alreadyMoved, true);
    return true;
}

// With all set, every page is switched on, and missing ones are made; otherwise only the page at
// _lastTab stays on. Callers therefore have to set _lastTab first.
void TournamentsLeaderboardsScreenView::ShowPages(bool all) {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        const bool wanted = all || static_cast<int>(i) == _lastTab;
        // Skips a page that was never made, unless it is wanted and can be made now. Past this
        // line _pages[i] is not null.
        if (!_pages[i] && (!wanted || GetViewForLeaderboard(i) == nullptr)) continue;
        auto& page = *_pages[i];
        auto& object = page.GetGameObject();
        const bool on = all || static_cast<int>(i) == _lastTab;
        if (object.ActiveSelf() != on) object.SetActive(on);
        // A page swiped into sight before it was ever opened shows its board,
        // centred on the player, until it opens.
        if (on && static_cast<int>(i) != _lastTab && page.Count() == 0 && _tournament &&
            i < _tournament->Leaderboards.size()) {
            // Reached only for an empty list, so a second drag does not reload it. This is a
            // preview: the board is not marked visited and TabOpened is not raised until OpenTab
            // runs.
            page.SetData(_tournament->Leaderboards[i].data, true);
            page.ForceScrollToIndexCentered(page.PlayerPos());
        }
    }
}

// raiseOpened tells the controller about the new page, movePages turns the scroll to it, and
// animate makes that turn visible. The first opening passes false, true, false: it moves at once
// and stays silent.
void TournamentsLeaderboardsScreenView::OpenTab(int index, bool raiseOpened, bool movePages, bool animate) {
    if (index < 0 || index >= static_cast<int>(_pages.size()) || !_tournament) return;
    // Set before anything else, because ShowPages and the checks for promotion, flying gifts and
    // scroll animation all look up the open page through it.
    _lastTab = index;
    if (GetViewForLeaderboard(static_cast<std::size_t>(index)) == nullptr) return;
    // Both pages show while they slide; the snap switches the other off once they stand.
    ShowPages(animate || (_snap != nullptr && _snap->IsMoving()));
    if (_snap != nullptr && movePages) _snap->ChangePage(index, animate);
    // A waiting update is obsolete here: ShowLeaderboard below gets the current rows anyway.
    _updatePending = false;
    for (std::size_t i = 0; i < _views.size(); ++i) {
        if (static_cast<int>(i) != index && _views[i] != nullptr) _views[i]->HideLeaderboard();
    }
    const LeaderboardsOpenData open(*_tournament, index);
    _views[static_cast<std::size_t>(index)]->ShowLeaderboard(
        open, _tournament->Leaderboards[static_cast<std::size_t>(index)].data);
    // PlayerPosFinal is read after ShowLeaderboard has received the rows, so the prize row
    // compares the old rank with the place the player ends on.
    SetPrizesData(open.OldRank, _pages[static_cast<std::size_t>(index)]->PlayerPosFinal());
    _tournament->OnLeaderboardVisited(index);
    // Runs after _lastTab has moved, which clears the mark on the tab just opened and may set one
    // on the tab just left.
    UpdateBadgesForTabs();
    // Raised last, so that listeners find the page, its rows and its prizes in place. The
    // controller answers by offering the tutorial or the promotion.
    if (raiseOpened) TabOpened.Raise(index);
}

void TournamentsLeaderboardsScreenView::UpdateLeaderboards() {
    if (!_tournament || _lastTab < 0 || _lastTab >= static_cast<int>(_tournament->Leaderboards.size())) return;
    if (OpenPage() == nullptr) return;
    UpdateBadgesForTabs();
    // While the open page animates, the update waits for it to end.
    _updatePending = true;
    // An idle page updates at once; otherwise Update does it after the animation. Several updates
    // during one animation leave a single flag, and the rows are read only when it is handled, so
    // the latest ones are used.
    if (!AnyPageAnimating()) UpdateLeaderboard();
}

// Compares where the list has the player now with the first player row in the new data. If the
// player was at index 5 and now stands at index 2, the view gets 5 and 2. newPos stays -1 when no
// row is the player's.
void TournamentsLeaderboardsScreenView::UpdateLeaderboard() {
    _updatePending = false;
    auto* page = OpenPage();
    auto* view = OpenLeaderboardView();
    if (page == nullptr || view == nullptr || !_tournament ||
        _lastTab >= static_cast<int>(_tournament->Leaderboards.size()))
        return;
    const auto& rows = _tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].data;
    // Must be read before OnLeaderboardUpdated hands the new rows to the view.
    const int oldPos = page->PlayerPos();
    int newPos = -1;
    for (std::size_t i = 0; i < rows.size() && newPos < 0; ++i) {
        if (rows[i].IsPlayer()) newPos = static_cast<int>(i);
    }
    view->OnLeaderboardUpdated(oldPos, newPos, rows);
    SetPrizesData(oldPos, page->PlayerPosFinal());
    _tournament->OnLeaderboardVisited(_lastTab);
    UpdateBadgesForTabs();
}

// Orientation stays locked while any page animates, not just the open one.
void TournamentsLeaderboardsScreenView::OnAnimatingStateChanged() {
    if (_host != nullptr) _host->LockOrientation(AnyPageAnimating());
}

void TournamentsLeaderboardsScreenView::OnParticlesRequired(Engine::Vector3 at) {
    if (_particles == nullptr) return;
    // The holder follows the climbing row; the effect keeps its device offset in it.
    auto* holder = _particles->GetTransform().Parent();
    if (holder == nullptr) holder = &_particles->GetTransform();
    const auto was = holder->Position();
    // Only the height changes; x and z stay where the layout put them. Without a parent the effect
    // itself is moved.
    holder->SetPosition({was.x, at.y, was.z});
    _particles->Play();
}

void TournamentsLeaderboardsScreenView::SetParticleScale(float referenceScale) {
    if (_particles == nullptr || referenceScale == 0) return;
    auto& t = _particles->GetTransform();
    const float s = t.LossyScale().x * t.LocalScale().x / referenceScale;
    t.SetLocalScale({s, s, s});
}

// Uses the same formula but leaves the scale alone. It reads the local scale that SetParticleScale
// writes, so the order of the two calls affects the result.
void TournamentsLeaderboardsScreenView::SetParticleGravityModifierMultiplier(float referenceScale) {
    if (_particles == nullptr || referenceScale == 0) return;
    const auto& t = _particles->GetTransform();
    _particles->gravityModifier = t.LossyScale().x * t.LocalScale().x / referenceScale;
}

// Inactive components are included, so parts hidden at the moment of opening also get the manager.
void TournamentsLeaderboardsScreenView::SetWindowsManager(UI::IWindowsManager* manager) {
    for (const auto& layout :
         GetGameObject().GetComponentsInChildren<TournamentsParticlesLayoutComponent>(Engine::IncludeInactive::Yes))
        layout->SetWindowsManager(manager);
}

void TournamentsLeaderboardsScreenView::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    UpdateLeaderboardsLayout();
}

void TournamentsLeaderboardsScreenView::UpdateLeaderboardsLayout() {
    UpdateContentLayout();
    if (auto* tabs = SegmentedControls(); tabs != nullptr && HasSegmentedControls()) tabs->OnRotate();
    if (_pages.empty()) return;
    // The lists and the snap refit one frame later than the tabs and the content layout. The
    // handle is kept so that HideLogic can stop a refit that has not run yet.
    _orientationRefit = Extensions::ComponentExt::DelayFrames(
        *this,
        [this] {
            for (auto& page : _pages) {
                if (page) page->OnOrientationChanged();
            }
            if (_snap != nullptr) {
                // Recording the width here keeps Update from seeing it as new and refitting a
                // second time.
                _pagesWidth = _snap->Width();
                _snap->OnOrientationChanged();
            }
        },
        1);
}

void TournamentsLeaderboardsScreenView::UpdateBadgesForTabs() {
    auto* tabs = SegmentedControls();
    if (tabs == nullptr || !HasSegmentedControls() || !_tournament) return;
    for (int i = 0; i < static_cast<int>(_pages.size()); ++i) {
        // The open tab has no mark. Another tab gets one when its progress differs or its avatar
        // promotion is still due; passing null asks only whether, not which avatar. An empty
        // optional removes an earlier mark.
        const bool due = i != _lastTab && (_tournament->LeaderboardProgressDiffers(i) ||
                                           CanShowPromotionPopupFor(static_cast<std::size_t>(i), nullptr));
        tabs->SetControlBadge(i, due ? std::optional<std::string>("!") : std::nullopt, false);
    }
}

// Returns the text only of a badge that is really visible. No strip, an index out of range, an
// inactive badge or one without a text all give an empty string.
std::string TournamentsLeaderboardsScreenView::TabBadge(int index) const {
    auto* tabs = SegmentedControls();
    if (tabs == nullptr || tabs->Items() == nullptr || index < 0) return {};
    const auto& items = tabs->Items()->Active();
    if (index >= static_cast<int>(items.size())) return {};
    const auto* badge = items[static_cast<std::size_t>(index)]->Badge();
    if (badge == nullptr || !badge->GetGameObject().ActiveSelf() || badge->_text == nullptr) return {};
    return badge->_text->GetText();
}

// Whether there are tabs and avatars decides the layout, so this runs both at configuration and on
// each rotation.
void TournamentsLeaderboardsScreenView::UpdateContentLayout() {
    const bool avatars =
        _host != nullptr && _host->AvatarController() != nullptr && _host->AvatarController()->HasAvatars();
    if (_layout != nullptr) _layout->ConfigureView(HasSegmentedControls(), avatars);
    if (_prizes != nullptr) _prizes->ConfigureView();
}

// Fills the prize row for the open board, animated when the player's move touches a prize place
// and at once otherwise. A running animation is completed first, so two never work on the row
// together.
void TournamentsLeaderboardsScreenView::SetPrizesData(int oldRank, int newRank) {
    if (_prizes == nullptr || !_tournament || _lastTab < 0) return;
    const auto& entries = _tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].data;
    _prizesSequence.Kill(Engine::Anim::Complete::Yes);
    const int count = TournamentsLeaderboardsPrizesContainer::Count;
    // Ranks count from 0, and a negative one means the place is unknown, which rules the animation
    // out. If Count were 3, a move from 5 to 2 would animate, but one from 5 to 4 would not, as
    // both lie outside the row.
    const bool changed = oldRank >= 0 && newRank >= 0 && oldRank != newRank && (oldRank < count || newRank < count);
    if (!changed || !CanPlayScrollAnimation()) {
        _prizes->SetLeaderboard(entries);
        return;
    }
    // The second argument is true when the player climbed, since a smaller index is a better
    // place.
    _prizesSequence = _prizes->CreatePrizesAnimation(entries, newRank < oldRank);
    _prizesSequence.SetLink(GetGameObject());
}

// Rows and prizes take their places without animation while the promotion popup is open or due, or
// while gifts fly, so the effects do not overlap. Pages get this as a callback and ask again each
// time.
bool TournamentsLeaderboardsScreenView::CanPlayScrollAnimation() const {
    if (_isShowingPromotion && _isShowingPromotion()) return false;
    return !CanShowPromotionPopup() && !IsFlyAnimationPlaying();
}

// Gifts may be hidden only when a flight can follow to reveal them. If the open page cannot play
// it, they stay visible from the start.
bool TournamentsLeaderboardsScreenView::GiftsWaitForFlyIn() const {
    const bool promotion = (_isShowingPromotion && _isShowingPromotion()) || CanShowPromotionPopup();
    return promotion && CanPlayFlyAnimation();
}

bool TournamentsLeaderboardsScreenView::CanShowPromotionPopupFor(std::size_t board,
                                                                 std::optional<TournamentsAvatarInfo>* avatar) const {
    if (_host == nullptr || _host->AvatarController() == nullptr || !_tournament) return false;
    if (board >= _tournament->Leaderboards.size()) return false;
    const auto type = _tournament->Leaderboards[board].type;
    auto offered = _host->AvatarController()->TryGetAvatarForLeaderboard(type);
    if (!offered) return false;
    // Starts as true, so a board that is neither total_score nor max_score is never promoted. The
    // two known types each replace it with their own stored flag.
    bool shown = true;
    if (type == LeaderboardType::total_score) shown = _tournament->Data.IsPromotionShownTotal();
    if (type == LeaderboardType::max_score) shown = _tournament->Data.IsPromotionShownMax();
    if (shown) return false;
    // The avatar is written only on success; on false the caller's value is untouched.
    if (avatar != nullptr) *avatar = std::move(offered);
    return true;
}

// The open board's version of the check. Both outputs are optional: passing null for them just
// asks whether the promotion is due.
bool TournamentsLeaderboardsScreenView::CanShowPromotionPopup(LeaderboardType* type,
                                                              std::optional<TournamentsAvatarInfo>* avatar) const {
    LeaderboardType open = LeaderboardType::None;
    if (!TryGetCurrentLeaderboardType(&open) || !CanShowPromotionPopupFor(static_cast<std::size_t>(_lastTab), avatar))
        return false;
    if (type != nullptr) *type = open;
    return true;
}

bool TournamentsLeaderboardsScreenView::CanPlayFlyAnimation() const {
    auto* view = OpenLeaderboardView();
    return view != nullptr && view->CanPlayFlyGiftAnimation();
}

// Looks at all pages, because gifts may still be flying on one that is no longer open.
bool TournamentsLeaderboardsScreenView::IsFlyAnimationPlaying() const {
    return std::any_of(_views.begin(), _views.end(),
                       [](const LeaderboardView* view) { return view != nullptr && view->IsFlyAnimationPlaying(); });
}

// Walks up from this object, itself included, to the nearest canvas, and returns 0 when there is
// none.
int TournamentsLeaderboardsScreenView::WindowSortingOrder() const {
    const Engine::UI::Canvas* canvas = nullptr;
    for (auto* t = &GetTransform(); t != nullptr && canvas == nullptr; t = t->Parent())
        canvas = t->GetGameObject().GetComponent<Engine::UI::Canvas>().get();
    return canvas != nullptr ? canvas->EffectiveSortingOrder() : 0;
}

// Called when the promotion popup closes. Flying gifts are drawn at the window's order plus 2,
// since popovers may use plus 1: for a window at 10, popovers are at 11 and gifts at 12.
// prizePlaces stays 0 when the board has no avatar.
void TournamentsLeaderboardsScreenView::PlayFlyGiftAnimation() {
    auto* view = OpenLeaderboardView();
    auto* page = OpenPage();
    if (view == nullptr || page == nullptr) return;
    if (_fly == nullptr || !CanPlayFlyAnimation()) {
        // Nothing flies: the gifts must not stay unseen.
        for (auto* row : page->GetPrizesElements()) {
            if (row->Gift() != nullptr) row->Gift()->SetAlpha(1);
        }
        return;
    }
    int prizePlaces = 0;
    if (_tournament && _host != nullptr && _host->AvatarController() != nullptr) {
        const auto type = _tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].type;
        if (const auto avatar = _host->AvatarController()->GetAvatarInfoForLeaderboard(type))
            prizePlaces = avatar->MaxPlace;
    }
    // Above the window and the gift popovers.
    (void)view->PlayFlyGiftAnimation(*_fly, WindowSortingOrder() + 2, prizePlaces);
}

// Takes input away at once, then works in two steps: _finishPending starts the scroll to the
// player, and _finishCompletion runs after it. A waiting update is dropped, so it cannot move the
// rows in between.
void TournamentsLeaderboardsScreenView::FinishTournament(std::function<void()> completion) {
    Unsubscribe();
    OnUnsubscribe();
    _updatePending = false;
    // A running place change ends first; the list then scrolls in 1 s to
    // centre the player and waits 1 s more (at once when centred already),
    // and the completion follows once it rests.
    _finishPending = [this, completion = std::move(completion)]() mutable {
        auto* view = OpenLeaderboardView();
        auto* page = OpenPage();
        if (view != nullptr && page != nullptr) view->ScrollToPlayer(LeaderboardsOpenData(-1, page->PlayerPos()), true);
        // Stored even when there is no open page to scroll; the completion then follows in the
        // next Update. Storing it rather than calling it is what makes it wait for the scroll.
        _finishCompletion = std::move(completion);
    };
    // If a page is animating, the step stays stored and Update starts it. The exchange empties the
    // field before the call, so the step cannot run twice.
    if (!AnyPageAnimating()) std::exchange(_finishPending, nullptr)();
}

bool TournamentsLeaderboardsScreenView::TryGetLeaderboardView(LeaderboardView** view) const {
    auto* open = OpenLeaderboardView();
    if (view != nullptr) *view = open;
    return open != nullptr;
}

bool TournamentsLeaderboardsScreenView::TryGetCurrentLeaderboardType(LeaderboardType* type) const {
    if (!_tournament || _lastTab < 0 || _lastTab >= static_cast<int>(_tournament->Leaderboards.size())) return false;
    if (type != nullptr) *type = _tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].type;
    return true;
}

// Null while no tab is open or the open page was not made, so callers have to check.
LeaderboardView* TournamentsLeaderboardsScreenView::OpenLeaderboardView() const {
    if (_lastTab < 0 || _lastTab >= static_cast<int>(_views.size())) return nullptr;
    return _views[static_cast<std::size_t>(_lastTab)];
}

bool TournamentsLeaderboardsScreenView::AnyPageAnimating() const {
    return std::any_of(_views.begin(), _views.end(),
                       [](const LeaderboardView* view) { return view != nullptr && view->Animating(); });
}

LeaderboardList* TournamentsLeaderboardsScreenView::OpenPage() const {
    if (_lastTab < 0 || _lastTab >= static_cast<int>(_pages.size())) return nullptr;
    return _pages[static_cast<std::size_t>(_lastTab)].get();
}

// Ends all delayed work before the window goes. A finish still waiting is dropped, and its
// completion does not run. The pages themselves are kept until the next ConfigureView clears them.
void TournamentsLeaderboardsScreenView::HideLogic(UI::Callback onComplete) {
    StopDelayed(_orientationRefit);
    _themeSubscription = {};
    ResetTabs();
    _updatePending = false;
    _finishPending = nullptr;
    _finishCompletion = nullptr;
    _prizesSequence.Kill(Engine::Anim::Complete::Yes);
    if (_prizes != nullptr) _prizes->OnHide();
    for (auto* view : _views) {
        if (view != nullptr) view->HideLeaderboard();
    }
    // Comes after the prize row and the pages have been hidden, as they are what shows the
    // avatars.
    if (_host != nullptr && _host->AvatarController() != nullptr) _host->AvatarController()->UnloadAllAvatars();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void TournamentsLeaderboardsScreenView::ClearPages() {
    for (auto& page : _pages) {
        if (!page) continue;
        auto& object = page->GetGameObject();
        // Detached before being destroyed, so an old page is no longer a child of the content when
        // new ones are added under the same names.
        object.GetTransform().SetParent(nullptr);
        object.SetActive(false);
        Engine::Destroy(object);
    }
    // Both arrays are emptied together: _views holds plain pointers to components on the pages
    // just destroyed.
    _pages.clear();
    _views.clear();
    _updatePending = false;
}

void TournamentsLeaderboardsScreenView::Update() {
    // A new page width (layout, rotation): the pages stand at the open one at once.
    if (_snap != nullptr && _snap->Width() != _pagesWidth) {
        _pagesWidth = _snap->Width();
        _snap->OnOrientationChanged();
    }
    // At most one waiting step is taken per frame, and only when all pages are at rest. The finish
    // step comes before its completion: once it starts a scroll, the page counts as animating,
    // which holds the completion back until the scroll ends.
    if (!AnyPageAnimating()) {
        if (_finishPending) {
            std::exchange(_finishPending, nullptr)();
        } else if (_finishCompletion) {
            std::exchange(_finishCompletion, nullptr)();
        } else if (_updatePending) {
            UpdateLeaderboard();
        }
    }
}

void TournamentsLeaderboardsScreenView::StartTimer() {
    if (_timer == nullptr || _host == nullptr || !_tournament) {
        _countdown.Stop();
        return;
    }
    // The timer's callbacks hold the host pointer itself, so the host has to live as long as the
    // countdown runs.
    ILeaderboardsScreenHost* host = _host;
    _countdown.Start(*this, TournamentsLocalizationController::TimerTicks(
                                _tournament->FinishDate, *_timer, [host] { return host->Now(); },
                                [host](std::chrono::seconds left) { return host->FormatTimeLeft(left.count()); }));
}

void TournamentsLeaderboardsModalScreenView::Init() {
    TournamentsLeaderboardsScreenView::Init();
    // Null when the root has no RectTransform; AlignTopBackground then does nothing.
    _parentRt = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    _safeAreaRt = UI::FindRect(*this, "Safe");
    _topBackground = UI::FindRect(*this, "TopBackground");
}

void TournamentsLeaderboardsModalScreenView::ShowLogic(UI::Callback onComplete) {
    TournamentsLeaderboardsScreenView::ShowLogic(std::move(onComplete));
    // Done after the base has shown the window, and again after each rotation, since it depends on
    // the current height.
    AlignTopBackground();
}

void TournamentsLeaderboardsModalScreenView::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    TournamentsLeaderboardsScreenView::OnOrientationChanged(orientation);
    AlignTopBackground();
}

void TournamentsLeaderboardsModalScreenView::AlignTopBackground() {
    if (_safeAreaRt == nullptr || _parentRt == nullptr || _topBackground == nullptr) return;
    // Sets the top edge from the height the safe area leaves over: a parent 800 high and a safe
    // size of 740 give an offset of 60.
    _topBackground->SetOffsetMax({0, _parentRt->GetRect().height - _safeAreaRt->SizeDelta().y});
}

}  // namespace Quillfern::Tournaments
