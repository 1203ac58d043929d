#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_view.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/entries/player_entry_fonts_provider.h"
#include "sdk/tournaments/ui/leaderboards/i_leaderboards_screen_host.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/medal_badges.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {

namespace T = UI::Templates;

void TournamentsLeaderboardsScreenView::Init() {
    AbstractWindowView::Init();
    _back = UI::FindPart<Engine::UI::Button>(*this, "BackButton");
    _info = UI::FindPart<Engine::UI::Button>(*this, "InfoButton");
    _play = UI::FindPart<Engine::UI::Button>(*this, "PlayButton");
    _closeBackground = UI::FindPart<Engine::UI::Button>(*this, "CloseBackground");
    _timer = UI::FindPart<Engine::UI::Text>(*this, "Timer");
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _tabs = UI::FindRect(*this, "Tabs");
    _pagesRoot = UI::FindRect(*this, "Pages");
    if (_pagesRoot != nullptr) _pagesTop = _pagesRoot->OffsetMax();
    if (_tabs != nullptr && _pagesRoot != nullptr) {
        // The band from the pages' top up to the tabs' top.
        const auto tabs = _tabs->GetWorldCorners();
        const auto pages = _pagesRoot->GetWorldCorners();
        const float scale = _pagesRoot->LossyScale().y != 0 ? _pagesRoot->LossyScale().y : 1;
        _tabsRoom = std::max(0.0f, (tabs[2].y - pages[2].y) / scale);
    }
    for (int i = 0; i < 2; ++i) {
        auto* tab = UI::FindRect(*this, "Tab" + std::to_string(i));
        if (tab == nullptr) continue;
        _tabButtons[i] = tab->GetGameObject().GetComponent<Engine::UI::Button>().get();
        _tabLabels[i] = UI::FindPart<Engine::UI::Text>(*tab, "Label");
    }
}

void TournamentsLeaderboardsScreenView::ConfigureView(const std::shared_ptr<TournamentEvent>& tournament,
                                                      ILeaderboardsScreenHost& host) {
    _host = &host;
    _tournament = tournament;
    _finish.reset();
    ClearPages();
    _lastTab = -1;
    if (!_tournament) return;
    if (_title != nullptr) _title->SetText(_tournament->Name);
    _timerLeft = 0;
    RefreshTimer();
    if (_pagesRoot != nullptr) {
        const auto count = std::min<std::size_t>(_tournament->Leaderboards.size(), 2);
        for (std::size_t i = 0; i < count; ++i) {
            auto page = T::Stretched(_pagesRoot->GetGameObject(), "Page" + std::to_string(i));
            auto list = page->AddComponent<LeaderboardList>();
            list->Build({});
            list->SetConfig(MakeEntryConfig(i, *list));
            page->SetActive(false);
            _pages.push_back(list);
        }
    }
    if (_tabs != nullptr) _tabs->GetGameObject().SetActive(HasSegmentedControls());
    // Without tabs the pages start right below the header.
    if (_pagesRoot != nullptr && _tabs != nullptr) {
        const float room = HasSegmentedControls() ? 0 : _tabsRoom;
        _pagesRoot->SetOffsetMax({_pagesTop.x, _pagesTop.y + room});
    }
    for (int i = 0; i < 2; ++i) {
        if (_tabLabels[i] != nullptr)
            _tabLabels[i]->SetText(host.Text("tournaments_leaderboards_tab_" + std::to_string(i)));
    }
    // The first page opens quietly: the controller's subscribe step follows.
    OpenTab(0, false);
}

PlayerEntryConfig TournamentsLeaderboardsScreenView::MakeEntryConfig(std::size_t board, LeaderboardList& page) {
    if (!_fonts)
        _fonts = std::make_shared<PlayerEntryFontsProvider>(Localization::RichTextFontsControllerBase::Instance(),
                                                            nullptr, nullptr);
    const auto& leaderboard = _tournament->Leaderboards[board];
    PlayerEntryConfig config;
    const auto trophies = _tournament->AvailableTrophies.find(leaderboard.type);
    if (trophies != _tournament->AvailableTrophies.end())
        config.RanksData = LeaderboardRanksData(trophies->second, static_cast<int>(leaderboard.data.size()));
    auto* host = _host;
    config.Text = [host](const std::string& key) { return host->Text(key); };
    config.FormatNumber = [host](std::int32_t number) { return host->FormatNumber(number); };
    config.IsArabic = host->IsArabic();
    config.Fonts = _fonts.get();
    config.AvatarController = host->AvatarController();
    config.AwardsController = host->AwardsController();
    config.UseStarIcon = host->UseStarIconForPlayerOnLeaderboard();
    // No fly-in of gifts follows the promotion popup here: gifts show at once.
    config.GiftsWaitForFlyIn = [] { return false; };
    config.HidePopovers = [list = &page] { list->HidePopovers(); };
    config.PopoverLayer = &page.GetTransform();
    // Popovers draw and catch taps above the whole window.
    const Engine::UI::Canvas* canvas = nullptr;
    for (auto* t = &GetTransform(); t != nullptr && canvas == nullptr; t = t->Parent())
        canvas = t->GetGameObject().GetComponent<Engine::UI::Canvas>().get();
    config.OverrideSorting = true;
    config.SortingOrder = (canvas != nullptr ? canvas->EffectiveSortingOrder() : 0) + 1;
    return config;
}

void TournamentsLeaderboardsScreenView::SubscribeButtons(std::function<void()> onBack, std::function<void()> onInfo,
                                                         std::function<void(Engine::Rect)> onPlay) {
    OnUnsubscribe();
    if (_back != nullptr) _back->onClick.Add(onBack);
    if (_closeBackground != nullptr) _closeBackground->onClick.Add(onBack);
    if (_info != nullptr) _info->onClick.Add(std::move(onInfo));
    if (_play != nullptr) {
        auto* rect = static_cast<Engine::UI::RectTransform*>(&_play->GetTransform());
        _play->onClick.Add([rect, onPlay = std::move(onPlay)] {
            const auto c = rect->GetWorldCorners();
            onPlay(Engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
        });
    }
    for (int i = 0; i < 2; ++i) {
        if (_tabButtons[i] == nullptr) continue;
        _tabButtons[i]->onClick.Add([this, i] {
            if (TryOpenTab(i)) TabClicked.Raise(i);
        });
    }
}

void TournamentsLeaderboardsScreenView::OnUnsubscribe() {
    for (auto* button : {_back, _info, _play, _closeBackground, _tabButtons[0], _tabButtons[1]}) {
        if (button != nullptr) button->onClick.Clear();
    }
}

bool TournamentsLeaderboardsScreenView::TryOpenTab(int index) {
    if (index == _lastTab || index < 0 || index >= static_cast<int>(_pages.size())) return false;
    OpenTab(index, true);
    return true;
}

void TournamentsLeaderboardsScreenView::OpenTab(int index, bool raiseOpened) {
    if (index < 0 || index >= static_cast<int>(_pages.size()) || !_tournament) return;
    _lastTab = index;
    for (std::size_t i = 0; i < _pages.size(); ++i) _pages[i]->GetGameObject().SetActive(static_cast<int>(i) == index);
    for (int i = 0; i < 2; ++i) {
        if (_tabButtons[i] == nullptr) continue;
        if (auto image = _tabButtons[i]->GetGameObject().GetComponent<Engine::UI::Image>())
            image->SetColor(i == index ? Engine::Color{0.18f, 0.49f, 0.2f, 1} : Engine::Color{0.85f, 0.86f, 0.88f, 1});
        if (_tabLabels[i] != nullptr)
            _tabLabels[i]->SetColor(i == index ? Engine::Color{1, 1, 1, 1} : Engine::Color{0.2f, 0.2f, 0.22f, 1});
    }
    auto& page = *_pages[static_cast<std::size_t>(index)];
    page.SetData(_tournament->Leaderboards[static_cast<std::size_t>(index)].data, true);
    page.ForceScrollToIndexCentered(page.PlayerPos());
    _tournament->OnLeaderboardVisited(index);
    if (raiseOpened) TabOpened.Raise(index);
}

void TournamentsLeaderboardsScreenView::UpdateLeaderboards() {
    if (!_tournament || _lastTab < 0 || _lastTab >= static_cast<int>(_tournament->Leaderboards.size())) return;
    auto* page = OpenPage();
    if (page == nullptr) return;
    const int oldPos = page->PlayerPos();
    page->SetData(_tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].data, false);
    if (page->PlayerPos() != oldPos) page->ForceScrollToIndexCentered(page->PlayerPos());
}

void TournamentsLeaderboardsScreenView::FinishTournament(std::function<void()> completion) {
    Unsubscribe();
    OnUnsubscribe();
    if (auto* page = OpenPage()) page->ForceScrollToIndexCentered(page->PlayerPos());
    _finish = Extensions::ComponentExt::DelayFrames(*this, std::move(completion), 1);
}

LeaderboardList* TournamentsLeaderboardsScreenView::OpenPage() const {
    if (_lastTab < 0 || _lastTab >= static_cast<int>(_pages.size())) return nullptr;
    return _pages[static_cast<std::size_t>(_lastTab)].get();
}

void TournamentsLeaderboardsScreenView::HideLogic(UI::Callback onComplete) {
    _finish.reset();
    for (auto& page : _pages) page->OnHide();
    if (_host != nullptr && _host->AvatarController() != nullptr) _host->AvatarController()->UnloadAllAvatars();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void TournamentsLeaderboardsScreenView::ClearPages() {
    for (auto& page : _pages) {
        auto& object = page->GetGameObject();
        object.GetTransform().SetParent(nullptr);
        object.SetActive(false);
        Engine::Destroy(object);
    }
    _pages.clear();
}

void TournamentsLeaderboardsScreenView::Update() {
    if (!_tournament || _timer == nullptr) return;
    _timerLeft -= Engine::Time::UnscaledDeltaTime();
    if (_timerLeft <= 0) RefreshTimer();
}

void TournamentsLeaderboardsScreenView::RefreshTimer() {
    _timerLeft = 1;
    if (_timer == nullptr || _host == nullptr || !_tournament) return;
    const auto left = std::max<std::int64_t>(0, _tournament->FinishDate - _host->Now());
    _timer->SetText(_host->FormatTimeLeft(left));
}

}  // namespace Quillfern::Tournaments
