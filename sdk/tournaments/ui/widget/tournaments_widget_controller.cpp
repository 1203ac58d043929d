/*
 * Fills and sizes the win-screen widget from the current tournament. Initialize must come before
 * Show and Subscribe, since both depend on the host it stores. Show fills the widget once directly
 * and then subscribes, so that each tournament update runs the same refresh: title, choice of
 * face, height, then the notice about loaded data. Subscribe and Unsubscribe separately manage the
 * see-all click and the mini leaderboard's notices, which are passed on through the widget's own
 * events. Part pointers are looked up once and may be null, so a template can leave parts out.
 */
#include "sdk/tournaments/ui/widget/tournaments_widget_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/progress/event_progress.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"
#include "sdk/tournaments/ui/widget/widget_active_state.h"
#include "sdk/tournaments/ui/widget/widget_animation_state.h"
#include "sdk/tournaments/ui/widget/widget_calibration_state.h"
#include "sdk/tournaments/ui/widget/widget_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

TournamentsWidgetController::~TournamentsWidgetController() = default;

// Runs its search once per controller. The flag is set first, so a part added after the first call
// is not found later. A copy of the controller takes over only the template values, so it starts
// with the flag clear and finds the parts of its own object, not the template's.
void TournamentsWidgetController::FindParts() {
    if (_partsFound) return;
    _partsFound = true;
    _rootRectTransform = UI::FindRect(*this, "Root");
    _rootBannerRectTransform = UI::FindRect(*this, "Content");
    _rootBannerCanvasGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Content");
    _layoutElement = GetGameObject().GetComponent<Engine::UI::LayoutElement>().get();
    _seeAllButton = UI::FindPart<Engine::UI::Button>(*this, "SeeAllButton");
    _titleText = UI::FindPart<Engine::UI::Text>(*this, "Title");
    // Looked up inside the button, because "Label" is also the name of the captions in other
    // groups.
    if (auto* retry = UI::FindRect(*this, "RetryButton")) _retryText = UI::FindPart<Engine::UI::Text>(*retry, "Label");
    // The fixed parts whose heights UpdateHeight adds to that of the face.
    _baseLayoutElements[0] = UI::FindPart<Engine::UI::LayoutElement>(*this, "Header");
    _calibrationStateContainer = UI::FindPart<WidgetCalibrationState>(*this, "CalibrationState");
    _activeStateContainer = UI::FindPart<WidgetActiveState>(*this, "ActiveState");
    _animStateContainer = UI::FindPart<WidgetAnimationState>(*this, "AnimationState");
}

// Null before Initialize and after data of another type. The pointer is borrowed: _data keeps the
// host alive, so it must not be kept beyond _data.
ITournamentsWidgetHost* TournamentsWidgetController::Host() const {
    return _data ? _data->Host.get() : nullptr;
}

bool TournamentsWidgetController::IsManagerEnabled() const {
    const auto* host = Host();
    return host != nullptr && host->IsEnabled();
}

// Looks for the parts first, so the getter also works before Initialize.
Engine::UI::CanvasGroup* TournamentsWidgetController::Group() {
    FindParts();
    return _rootBannerCanvasGroup;
}

Engine::UI::RectTransform* TournamentsWidgetController::ContentParent() {
    FindParts();
    return _rootBannerRectTransform;
}

void TournamentsWidgetController::Initialize(
    const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData>& data) {
    FindParts();
    // The data is stored before the faces and captions are set up, because both take the host from
    // it. The faces are given a null host when the data does not fit.
    _data = std::dynamic_pointer_cast<TournamentsWidgetControllerData>(data);
    auto* host = Host();
    if (_calibrationStateContainer != nullptr) _calibrationStateContainer->Init(host);
    if (_activeStateContainer != nullptr) _activeStateContainer->Init(host);
    if (_animStateContainer != nullptr) _animStateContainer->Init(host);
    SetFixedTexts();
}

// The captions that never change while the widget lives.
void TournamentsWidgetController::SetFixedTexts() {
    const bool rtl = Host() != nullptr && Host()->IsArabic();
    // An owner or label that the template lacks is skipped, so the same list serves every kind of
    // widget.
    const auto set = [&](Engine::UI::RectTransform* owner, const char* key) {
        auto* label = owner != nullptr ? UI::FindPart<Engine::UI::Text>(*owner, "Label") : nullptr;
        if (label == nullptr) return;
        WidgetText::SetDirection(*label, rtl);
        label->SetText(WidgetText::Get(Host(), key));
    };
    set(UI::FindRect(*this, "SeeAllButton"), "tournaments_widget_see_all");
    set(UI::FindRect(*this, "CalibrationNoInternet"), "tournaments_widget_waiting");
    set(UI::FindRect(*this, "NoInternetGroup"), "tournaments_widget_no_connection");
    // Both rows have a child named "NoInternet", so the search starts at the row; a search from
    // the widget could not tell them apart.
    for (const char* row : {"Row1", "Row2"}) {
        auto* rect = UI::FindRect(*this, row);
        set(rect != nullptr ? UI::FindRect(*rect, "NoInternet") : nullptr, "tournaments_widget_waiting");
    }
}

// The enabled check comes first because it also proves that the host is not null.
bool TournamentsWidgetController::GetWidgetStateOnShow() const {
    return IsManagerEnabled() && Host()->HasActiveAndVisibleTournament();
}

// The widget has no entry animation, so it reports completion at once and a caller waiting for it
// can go on.
void TournamentsWidgetController::LaunchAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void TournamentsWidgetController::Show() {
    FindParts();
    // With nothing to show, the widget hides its root and gives up its height, so the layout keeps
    // no gap for it. Listeners get the hide notice in place of the show notice, and no show is
    // reported to analytics.
    if (!GetWidgetStateOnShow()) {
        if (_rootRectTransform != nullptr) _rootRectTransform->GetGameObject().SetActive(false);
        if (_layoutElement != nullptr) {
            _layoutElement->SetMinHeight(0);
            _layoutElement->SetPreferredHeight(0);
        }
        _onHide.Raise();
        return;
    }
    // An earlier Show may have switched the root off, so it is switched on again before the faces
    // are filled.
    if (_rootRectTransform != nullptr) _rootRectTransform->GetGameObject().SetActive(true);
    if (_retryText != nullptr) _retryText->SetText(WidgetText::Get(Host(), "tournaments_win_screen_retry_button"));
    UpdateTournamentStats();
    // The flag keeps a repeated Show from subscribing twice. Hide clears it, so the next Show
    // follows the tournament that is current by then.
    if (!_isSubscribedForTournamentUpdate && IsManagerEnabled()) {
        _tournamentUpdated = Host()->SubscribeTournamentUpdated([this] { UpdateTournamentStats(); });
        _isSubscribedForTournamentUpdate = true;
    }
    // Raised after the face and height are set, so a listener can already measure the widget.
    _onShow.Raise();
    if (_data && _data->AnalyticsData && _data->AnalyticsData->WidgetShow) _data->AnalyticsData->WidgetShow(*_data);
}

// Replacing the subscription with an empty one ends it. The flag is cleared together with it, or
// the next Show would not subscribe again.
void TournamentsWidgetController::StopFollowing() {
    _tournamentUpdated = {};
    _isSubscribedForTournamentUpdate = false;
}

void TournamentsWidgetController::Hide() {
    StopFollowing();
    _onHide.Raise();
    if (_animStateContainer != nullptr) _animStateContainer->Hide();
}

// The faces and buttons go with this object and end their own work.
void TournamentsWidgetController::OnDestroy() {
    StopFollowing();
    _faceAnimating = {};
    _faceEnd = {};
}

void TournamentsWidgetController::Subscribe() {
    FindParts();
    // Clears earlier handlers first, so calling Subscribe twice does not make one click open the
    // tournament twice.
    Unsubscribe();
    // The click is attached only if the module is enabled at this moment. If it is enabled later,
    // Subscribe has to be called again.
    if (IsManagerEnabled() && _seeAllButton != nullptr) {
        _seeAllToken = _seeAllButton->onClick.Add([this] { OnSeeAllClick(); });
    }
    if (_animStateContainer == nullptr) return;
    _animStateContainer->Subscribe();
    _faceAnimating = _animStateContainer->OnAnimatingStateChanged.Subscribe(
        [this](bool isAnimate) { OnAnimatingStateChange(isAnimate); });
    _faceEnd =
        _animStateContainer->OnEndStateChanged.Subscribe([this](bool needScroll) { OnEndStateChange(needScroll); });
}

void TournamentsWidgetController::OnAnimatingStateChange(bool isAnimate) {
    // No see-all while the player's row moves.
    if (_seeAllButton != nullptr) _seeAllButton->SetInteractable(!isAnimate);
    OnAnimatingStateChanged.Raise(isAnimate);
}

void TournamentsWidgetController::OnEndStateChange(bool needScroll) {
    OnEndStateChanged.Raise(needScroll);
}

void TournamentsWidgetController::Unsubscribe() {
    // A token of 0 means that no handler is attached. It is reset after removal, so a second
    // Unsubscribe does nothing to the button.
    if (_seeAllButton != nullptr && _seeAllToken != 0) _seeAllButton->onClick.Remove(_seeAllToken);
    _seeAllToken = 0;
    if (_animStateContainer != nullptr) _animStateContainer->Unsubscribe();
    _faceAnimating = {};
    _faceEnd = {};
}

void TournamentsWidgetController::TryPlayAnimation() {
    // Both template flags are needed: a template with IsPlayAnimation but without IsNewWidget
    // plays nothing, since ChooseFace does not use the mini leaderboard there.
    if (_values.IsNewWidget && _values.IsPlayAnimation && _animStateContainer != nullptr) {
        _animStateContainer->TryPlayAnimation();
    }
}

// The single refresh path, run by Show and by each tournament update. A disabled module leaves the
// widget as it last was. Without a tournament the see-all button is hidden and the updates are
// dropped, but the loaded-data step still runs, because being offline is reported even then.
void TournamentsWidgetController::UpdateTournamentStats() {
    if (!IsManagerEnabled()) return;
    const auto tournament = Host()->CurrentTournament();
    if (tournament) {
        SetTitle(*tournament);
        ChooseFace(*tournament);
        if (_seeAllButton != nullptr) {
            _seeAllButton->GetGameObject().SetActive(tournament->State == TournamentState::Active);
        }
        // Comes after ChooseFace, so listeners find the new face and height in place.
        OnWidgetStateChanged.Raise();
    } else {
        if (_seeAllButton != nullptr) _seeAllButton->GetGameObject().SetActive(false);
        StopFollowing();
    }
    SetLoadedDataState();
}

void TournamentsWidgetController::SetTitle(const TournamentEvent& tournament) {
    if (_titleText == nullptr) return;
    // The second title is for the older kind of widget with more than one board: two boards give
    // title_1, while one board, or any newer widget, gives the plain title. The host is used
    // unchecked below, as the caller has already tested it.
    const char* key = !_values.IsNewWidget && tournament.Leaderboards.size() > 1 ? "tournaments_widget_title_1"
                                                                                 : "tournaments_widget_title";
    WidgetText::SetDirection(*_titleText, Host()->IsArabic());
    _titleText->SetText(WidgetText::Get(Host(), key));
}

// Calibration takes precedence over the kind of widget: an uncalibrated tournament shows the
// calibration face even in a newer widget. After that IsNewWidget decides between the mini
// leaderboard and the place rows.
void TournamentsWidgetController::ChooseFace(TournamentEvent& tournament) {
    ITournamentsWidgetState* chosen = nullptr;
    if (!tournament.IsCalibrated()) {
        chosen = _calibrationStateContainer;
    } else if (_values.IsNewWidget) {
        chosen = _animStateContainer;
    } else {
        chosen = _activeStateContainer;
    }
    ITournamentsWidgetState* faces[] = {_calibrationStateContainer, _activeStateContainer, _animStateContainer};
    // The other faces are switched off before the chosen one is switched on, so two are never
    // enabled together. If the template lacks the chosen face, all stay off and the height is left
    // alone.
    for (auto* face : faces) {
        if (face != nullptr && face != chosen) face->SetEnabled(false);
    }
    _activeFace = chosen;
    if (chosen == nullptr) return;
    chosen->SetEnabled(true);
    // The waiting flag is set before the face is filled, and the height is taken last, when the
    // face has its new content.
    chosen->SetWaitingForUpdate(tournament.WaitingForUpdate);
    chosen->UpdateState(tournament);
    UpdateHeight();
}

// Adds the face and the fixed parts. A face with minimum 80 and preferred 120 under a header of 40
// and 40 gives the layout 120 and 160. The face's own rect gets 120, before the header is added,
// and the root gets 160. Widths are kept.
void TournamentsWidgetController::UpdateHeight() {
    if (_activeFace == nullptr) return;
    float minHeight = _activeFace->MinHeight();
    float preferred = _activeFace->PreferredHeight();
    // The face fills its own band below the fixed parts.
    if (auto* face = dynamic_cast<Engine::Component*>(_activeFace)) {
        auto& rect = static_cast<Engine::UI::RectTransform&>(face->GetTransform());
        rect.SetSizeDelta({rect.SizeDelta().x, preferred});
    }
    for (auto* element : _baseLayoutElements) {
        if (element == nullptr) continue;
        minHeight += element->MinHeight();
        preferred += element->PreferredHeight();
    }
    if (_layoutElement != nullptr) {
        _layoutElement->SetMinHeight(minHeight);
        _layoutElement->SetPreferredHeight(preferred);
    }
    if (_rootRectTransform != nullptr) {
        _rootRectTransform->SetSizeDelta({_rootRectTransform->SizeDelta().x, preferred});
    }
}

void TournamentsWidgetController::SetLoadedDataState() {
    // Once the result has been settled, later refreshes leave here, so an update while the widget
    // is shown does not ask the host to scroll again. Nothing in this class clears the flag.
    if (_isLoadedDataTournament) return;
    bool needScroll = false;
    // Being offline is reported without waiting for a tournament or an answer, since neither may
    // come.
    if (!Core::ApplicationUtils::IsInternetConnection()) {
        _widgetScrollState = TournamentsWidgetScrollState::NoInternet;
        OnTournamentDataLoaded.Raise(_widgetScrollState);
        _isLoadedDataTournament = true;
        if (_values.IsNewWidget && _animStateContainer != nullptr) _animStateContainer->ShowNoInternet();
        needScroll = true;
    }
    const auto tournament = IsManagerEnabled() ? Host()->CurrentTournament() : nullptr;
    // Without a tournament, or while its answer is pending, there is no rank to compare. Online,
    // the flag stays clear here, so the next refresh tries again.
    if (!tournament || tournament->WaitingForUpdate) return;
    if (_values.IsNewWidget && _values.IsPlayAnimation && tournament->IsCalibrated()) {
        const int seen = EventProgress::GetSeenPlayerRanks(tournament->Data.Progress(), _values.Type);
        // A value of -1 means no place has been seen, so there is no move to show. Online, a seen
        // rank of 6 against a current rank of 3 gives Animation, while 3 against 3 or -1 against 3
        // gives NoScroll.
        needScroll = seen != -1 && seen != tournament->GetPlayerRank(0);
    }
    _widgetScrollState = needScroll ? TournamentsWidgetScrollState::Animation : TournamentsWidgetScrollState::NoScroll;
    OnTournamentDataLoaded.Raise(_widgetScrollState);
    _isLoadedDataTournament = true;
}

void TournamentsWidgetController::OnSeeAllClick() {
    // Checked again at the click, because the module may have been disabled after Subscribe
    // attached the handler.
    if (!IsManagerEnabled()) return;
    Host()->SoundClick();
    Host()->OpenTournament();
    // The owner's callback comes last, after the host has been asked to open the tournament.
    if (_data && _data->OnClick) _data->OnClick(*_data);
}

}  // namespace Quillfern::Tournaments
