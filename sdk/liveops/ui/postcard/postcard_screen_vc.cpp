/*
 * Drives the postcard event screen from opening to teardown. ShowLogic calls OnShow, which builds
 * the cards, picks the first level, places the pager and starts either the preview or the reward
 * celebration. While subscribed, clicks and pager moves come in through tokens and end in a pager
 * move, a preview change or a level start request. Callbacks that may run later hold a Handle and
 * do nothing once the screen is gone. The particle capture lives outside the screen's hierarchy,
 * so it is tracked by its own handle and destroyed separately.
 */
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event/live_ops_stage_based_event.h"
#include "sdk/liveops/core/host/i_live_ops_app_state_sender.h"
#include "sdk/liveops/core/host/play_request_data.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/resources/timers/live_ops_component_ext.h"
#include "sdk/liveops/resources/timers/quill_timer.h"
#include "sdk/liveops/ui/postcard/particle_maker.h"
#include "sdk/liveops/ui/postcard/postcard_level_view.h"
#include "sdk/liveops/ui/postcard/postcard_play_button.h"
#include "sdk/liveops/ui/postcard/postcard_stage_view.h"
#include "sdk/liveops/ui/postcard/postcards_viewer.h"
#include "sdk/liveops/ui/preview/live_ops_level_preview_controller.h"
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"
#include "sdk/liveops/ui/sizing/live_ops_postcard_screen_configurator.h"
#include "sdk/liveops/ui/widgets/live_ops_paginator.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps::Postcard {

namespace {
// Taken from the pager, so slides started here last as long as its own.
constexpr float MoveDuration = PostcardsViewer::_MoveDuration;
// The wait between the end of a card's win animation and the reward popup.
constexpr float CelebrationPause = 2;

// Corners 0 and 2 are opposite, so one gives the origin and their difference the size: (10, 20)
// and (110, 70) become x 10, y 20, width 100, height 50. This holds for a rect that is not
// rotated.
Engine::Rect WorldRect(const Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Gives null for a null component as well as for one whose transform is not a RectTransform, so
// callers need one check.
Engine::UI::RectTransform* RectOf(Engine::Component* c) {
    return c ? dynamic_cast<Engine::UI::RectTransform*>(&c->GetTransform()) : nullptr;
}
}  // namespace

void PostcardScreenVc::OnInit() {
    LiveOpsEventScreenBase::OnInit();
    _safeAreaContent = Engine::FindPart<Quillfern::UI::SafeAreaContent>(*this, "SafeArea");
    _dynamicConfigurator = GetGameObject().GetComponent<LiveOpsPostcardScreenDynamicConfigurator>().get();
    if (_dynamicConfigurator) {
        // The configurator lays out this screen's own parts, whatever its
        // template pointed at.
        auto& c = *_dynamicConfigurator;
        c._root = Engine::FindPart<Engine::UI::RectTransform>(*this, "SafeArea");
        c._timerRoot = Engine::FindPart<Engine::UI::RectTransform>(*this, "Timer");
        c._cardsRoot = Engine::FindPart<Engine::UI::RectTransform>(*this, "Cards");
        c._paginatorRoot = Engine::FindPart<Engine::UI::RectTransform>(*this, "Paginator");
        c._buttonRoot = Engine::FindPart<Engine::UI::RectTransform>(*this, "PlayButton");
    }
    _cardsViewer = Engine::FindPart<PostcardsViewer>(*this, "Cards");
    _paginator = Engine::FindPart<LiveOpsPaginator>(*this, "Paginator");
    _playButton = Engine::FindPart<PostcardPlayButton>(*this, "PlayButton");
    _particleMakerTemplate = Engine::FindPart<Helpers::ParticleMaker>(*this, "ParticlesTemplate");
    _rawImage = Engine::FindPart<Engine::UI::RawImage>(*this, "Particles");
    // A text that is already set is kept. The timer holds it weakly, which is why a shared pointer
    // is taken from the found part instead of its raw address.
    if (_timer && _timer->remainingTimeText.expired()) {
        if (auto* text = Engine::FindPart<Engine::UI::Text>(*this, "TimerText"))
            _timer->remainingTimeText = std::static_pointer_cast<Engine::UI::Text>(text->shared_from_this());
    }
}

LiveOpsLevel* PostcardScreenVc::CurrentLevel() const {
    return _selectedLevelView ? _selectedLevelView->Level() : nullptr;
}

// Counts up to the highest stage, not the levels: stages 0, 0, 1 and 3 give 4 cards, with the gap
// at 2 included. No event or no levels gives 0.
int PostcardScreenVc::CardCount() const {
    if (!_gameEvent) return 0;
    const auto* levels = _gameEvent->GetAllLevels();
    if (!levels || levels->empty()) return 0;
    int stages = 0;
    for (const auto& level : *levels) stages = std::max(stages, level.Stage + 1);
    return stages;
}

bool PostcardScreenVc::IsTutorialCompleted() const {
    // Without progress data the tutorial counts as done, so OnShow does not open it.
    if (!_eventsController || !_eventsController->CommonProgress || !_gameEvent) return true;
    return _eventsController->CommonProgress->IsTutorialCompleted(
        static_cast<LiveOpsEventType>(_gameEvent->Config().seasonal_type));
}

void PostcardScreenVc::Open(const EventScreenSettings& settings) {
    // Set before the base Open, so that anything it triggers already finds the event of this
    // opening.
    _gameEvent = _eventsController ? _eventsController->CurrentEvent() : nullptr;
    if (_cardsViewer) _cardsViewer->Open([] { SoundClick(); });
    // Clears the mark OnBackButton leaves; if it stayed, HideLogic would skip its close report.
    SetIsAwaitHide(false);
    LiveOpsEventScreenBase::Open(settings);
}

void PostcardScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    // Tells the next OnSubscribe that this is a fresh show, where OnShow decides about the
    // preview, and not a return to the screen.
    _wasVisible = false;
    GetGameObject().SetActive(true);
    GetTransform().SetAsLastSibling();
    // Checked before anything is built: a lost event skips the content, but onComplete below still
    // runs so the caller is not left waiting.
    CheckEventLost(true);
    if (!IsLost()) {
        SubscribeAppPopups();
        if (IsPreview()) {
            if (auto* preview = PreviewController()) {
                preview->Initialize();
                preview->OnScreenShow(GetTransform());
            }
        }
        if (ScreenSettings() && ScreenSettings()->Placement != OpenPlacement::none) {
            // The selection is dropped before the cards are rebuilt. If Show handed back the same
            // view, SetSelectedLevelView would otherwise take it as unchanged and not send its
            // data to the preview.
            SetSelectedLevelView(nullptr);
            OnShow();
        }
    }
    if (onComplete) onComplete();
}

// The order matters: the layout gives the card size, Show needs that size, the playable index must
// be set before the reward check reads it, and the pager is placed last, unless the reward check
// has already done so.
void PostcardScreenVc::OnShow() {
    if (!_gameEvent || !_cardsViewer) return;
    // The capture is made once and reused by later shows of this screen.
    if (!_particleMakerInstance) {
        const Engine::GameObject* source = _particleMakerTemplate ? &_particleMakerTemplate->GetGameObject() : nullptr;
        if (!source) {
            _defaultParticles = Helpers::ParticleMaker::CreateDefault();
            source = _defaultParticles.get();
        }
        auto copy = Engine::Instantiate(*source, nullptr);
        copy->SetName(ParticlesMakerName);
        // The copy has no parent and sits far above the origin, away from objects placed around
        // it. Its picture reaches the screen through the RawImage, so its own position does not
        // matter there.
        copy->GetTransform().SetPosition({0, 10000, 0});
        copy->GetTransform().SetLocalEulerAngles({0, 0, 0});
        Engine::DontDestroyOnLoad(*copy);
        // The template is inactive and so its copy may be too; the copy has to be switched on.
        copy->SetActive(true);
        _particleMakerInstance = copy->GetComponent<Helpers::ParticleMaker>().get();
        _particleMakerObject = Engine::Handle<Engine::GameObject>(*copy);
        if (_particleMakerInstance && _rawImage)
            _particleMakerInstance->SetupRawImageAndReferenceRect(
                _rawImage, dynamic_cast<Engine::UI::RectTransform*>(_rawImage->GetTransform().Parent()));
        // The default object served just as the source of the copy, so it is destroyed once the
        // copy is set up.
        if (_defaultParticles) {
            Engine::Destroy(*_defaultParticles);
            _defaultParticles.reset();
        }
    }
    const int count = CardCount();
    if (_safeAreaContent) _safeAreaContent->Apply();
    if (_dynamicConfigurator) _dynamicConfigurator->Configure();
    // Read after Configure, which works out CardSize for the current safe area.
    const float cardSize = _dynamicConfigurator ? _dynamicConfigurator->CardSize : _cardsViewer->CardSize();

    Engine::Handle<PostcardScreenVc> self(*this);
    auto* postcardEvent = dynamic_cast<LiveOpsStageBasedEvent*>(&_gameEvent->Implementation());
    PostcardLevelView* first = nullptr;
    // An event that is not stage based gets no cards, and first stays null, which leaves nothing
    // selected.
    if (postcardEvent) {
        first = _cardsViewer->Show(
            count, _eventsController, *postcardEvent, *_gameEvent,
            [self](PostcardLevelView& view) {
                if (auto screen = self.Get()) screen->OnLevelClick(view);
            },
            [self] {
                if (auto screen = self.Get()) screen->OnStageMissClick();
            },
            cardSize);
    }
    SetSelectedLevelView(first);

    const bool tutorialDone = IsTutorialCompleted();
    if (!tutorialDone) {
        // The tutorial opens a frame later, so the rest of this method finishes first. The handle
        // is checked again because the screen may be gone by then.
        LiveOpsComponentExt::LiveOpsDelayFrames(
            *this,
            [self] {
                auto screen = self.Get();
                if (!screen) return;
                EventScreenSettings settings;
                settings.IsOnBoarding = true;
                settings.CurrentPage = -1;
                if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(screen->_manager))
                    windows->Open<LiveOpsEventTutorialPopUpVc>(settings, true);
            },
            1);
    }

    const int eventStage = _gameEvent->Progress().EventStage;
    if (_paginator) {
        _paginator->Configure(count);
        _paginator->Select(eventStage);
    }
    // The upper bound is count, not count - 1: with 5 cards and event stage 5 the playable index
    // is 5, and the card to celebrate is 5 - 1 = 4, the last one. CardCount is never negative, so
    // the bounds are in order.
    const int playable = std::clamp(eventStage, 0, count);
    _cardsViewer->SetPlayableCardIndex(playable);
    if (_playButton) {
        _playButton->SetPlayIndex(eventStage);
        _playButton->SetCurrentIndex(playable);
    }

    bool movedByReward = false;
    const bool rewardPopup = TryShowRewardPopup(movedByReward);
    // When a medal popup is on its way, TryShowRewardPopup has already turned the pager to the
    // finished card, and moving here would undo that. A medal without a popup still needs the
    // normal move.
    if (!movedByReward || !rewardPopup) {
        const auto& settings = ScreenSettings();
        // A page of -1 means that no page was asked for, so the playable card is shown.
        if (settings && settings->CurrentPage != -1)
            _cardsViewer->MoveContentToSlideIndex(settings->CurrentPage, false, 0, true, false);
        else
            _cardsViewer->MoveContentToSlideIndex(playable, false, 0, true, true);
    }

    if (_timer) {
        if (_gameEvent->State() == LiveOpsEventState::Won) {
            _timer->Hide();
        } else {
            _timer->StartTimer(_gameEvent->FinishDate(), [self] {
                if (auto screen = self.Get()) screen->OnFinishTimer();
            });
        }
    }

    if (IsPreview()) {
        if (auto* preview = PreviewController()) {
            preview->ChangeView(false);
            preview->HideAnimation(false);
            // The preview appears by itself only when neither the tutorial nor a reward popup is
            // about to cover it.
            if (tutorialDone && !rewardPopup) preview->ShowAnimation(true, {}, 0.2f);
        }
    }

    // On a first show, subscribing after the Apply above keeps that call from starting a Relayout
    // before the cards exist. HideLogic drops the token.
    if (_safeAreaContent) {
        _safeAreaToken = _safeAreaContent->Applied().Subscribe([self] {
            if (auto screen = self.Get()) screen->OnSafeAreaApplied();
        });
    }
}

// Returns whether a popup will open. movedByReward reports a waiting medal separately and can be
// true even when the result is false, so the caller has to look at both.
bool PostcardScreenVc::TryShowRewardPopup(bool& movedByReward) {
    movedByReward = false;
    const auto& waiting = _gameEvent->Progress().NotVisitedRewards;
    if (!waiting || waiting->empty()) return false;
    movedByReward = std::any_of(waiting->begin(), waiting->end(),
                                [](const LiveOpsRewardItem_v3& r) { return r.Type == LiveOpsRewardType::Medal; });
    auto rewards =
        _eventsController ? _eventsController->GetRewardsToShow(*waiting) : std::vector<LiveOpsRewardItem_v3>{};
    // Waiting rewards that have nothing to show are marked as visited right away, since no popup
    // will open for them.
    if (rewards.empty()) {
        _gameEvent->VisitReward();
        return false;
    }
    Engine::Handle<PostcardScreenVc> self(*this);
    EventRewardPopupSettings settings;
    settings.EventId = _gameEvent->Id();
    settings.EventName = EventAnalyticsId();
    settings.SegmentId = _gameEvent->Progress().Segment;
    settings.Rewards = std::move(rewards);
    settings.Placement = OpenPlacement::ge_screen;
    auto open = [self](EventRewardPopupSettings popup) {
        auto screen = self.Get();
        if (!screen) return;
        if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(screen->_manager))
            windows->Open<EventRewardPopUpVc>(popup, true);
    };
    // Without a medal no card was finished, so the popup opens at once and the pager is left to
    // OnShow.
    if (!movedByReward) {
        settings.OnCloseCallback = [self] {
            if (auto screen = self.Get()) screen->CheckEventLost(true);
        };
        open(std::move(settings));
        return true;
    }
    // Relies on OnShow having set the playable index. With playable 3, card 2 is celebrated and
    // closing the popup slides to 3. With playable 0 this is -1, and ShowRewardAnimation then goes
    // on without a card.
    const int prev = _cardsViewer->PlayableCardIndex() - 1;
    if (_paginator) _paginator->Select(prev);
    _cardsViewer->MoveContentToSlideIndex(prev, false, 0, true, false);
    // A won event has no next card to slide to, so its popup gets no close callback and the pager
    // stays on the finished card.
    if (_gameEvent->State() != LiveOpsEventState::Won) {
        settings.OnCloseCallback = [self, prev] {
            auto screen = self.Get();
            if (!screen) return;
            screen->CheckEventLost(true);
            // The event can run out while the popup is open; a lost event must not start another
            // slide.
            if (screen->IsLost()) return;
            if (screen->_paginator) screen->_paginator->Select(prev + 1);
            screen->_cardsViewer->MoveContentToSlideIndex(prev + 1, true, MoveDuration, true, true);
        };
    }
    // The settings are moved out when the callback runs, so it is good for one call.
    ShowRewardAnimation(prev, [open, settings = std::move(settings)]() mutable { open(std::move(settings)); });
    return true;
}

void PostcardScreenVc::ShowRewardAnimation(int cardIndex, std::function<void()> done) {
    Engine::Handle<PostcardScreenVc> self(*this);
    // The screen stops listening one frame from now, for the length of the celebration. The path
    // without a card subscribes again after 2 frames, and so after this Unsubscribe; with 1 frame
    // the two would compete.
    LiveOpsComponentExt::LiveOpsDelayFrames(
        *this,
        [self] {
            if (auto screen = self.Get()) screen->Unsubscribe();
        },
        1);
    PlayParticles();
    LiveOpsSubControllerSounds::PlaySound(SoundPlacement::TrophySound);
    const auto& cards = _cardsViewer->StageViews();
    if (cardIndex < 0 || cardIndex >= static_cast<int>(cards.size())) {
        // No card to celebrate (a medal for a stage the pager does not
        // hold): the popup still opens, without the animation.
        LiveOpsComponentExt::LiveOpsDelayFrames(
            *this,
            [self, done] {
                if (auto screen = self.Get()) screen->Subscribe();
                if (done) done();
            },
            2);
        return;
    }
    auto* card = cards[static_cast<std::size_t>(cardIndex)];
    // The callback is handed over before StartAnimation below. When the win animation ends it
    // waits for CelebrationPause, subscribes the screen again and then opens the popup through
    // done. If the screen is gone by then, the chain stops.
    card->StartWinAnimation([self, done] {
        auto screen = self.Get();
        if (!screen) return;
        LiveOpsComponentExt::LiveOpsInvokeDelay(
            *screen,
            [self, done] {
                if (auto s = self.Get()) s->Subscribe();
                if (done) done();
            },
            CelebrationPause, true);
    });
    card->StartAnimation();
}

void PostcardScreenVc::PlayParticles() {
    // The raw pointer may be used only while the handle still finds the object, because the
    // capture can be destroyed apart from the screen.
    if (_particleMakerInstance && _particleMakerObject.Get())
        _particleMakerInstance->RenderForSecondsFromParticles(true);
}

void PostcardScreenVc::SetSelectedLevelView(PostcardLevelView* view) {
    if (view == _selectedLevelView) return;
    // The old view is deselected before the field changes, since OnDeselectCurrent reads it from
    // there.
    if (_selectedLevelView) OnDeselectCurrent();
    _selectedLevelView = view;
    if (_selectedLevelView)
        OnSelectCurrent();
    else
        OnSelectNothing();
}

void PostcardScreenVc::OnSelectCurrent() {
    auto* cell = _selectedLevelView;
    cell->Select(true);
    if (!IsPreview()) return;
    auto* preview = PreviewController();
    if (!preview) return;
    // The preview is anchored to the lock of a new level or to the progress bar of a begun one,
    // and to the cell itself when that part is missing.
    auto* additional = cell->IsNewLevel() ? cell->LockerRt() : cell->ProgressBarTransform();
    preview->SetData(cell->Level(), RectOf(cell->Parent()), &cell->Rect(), additional ? additional : &cell->Rect(),
                     cell->CellScale(), cell->IsNewLevel());
}

void PostcardScreenVc::OnDeselectCurrent() {
    _selectedLevelView->Select(false);
}

void PostcardScreenVc::OnSelectNothing() {
    if (!IsPreview()) return;
    if (auto* preview = PreviewController()) preview->HideAnimation(false);
}

void PostcardScreenVc::OnLevelClick(PostcardLevelView& view) {
    SoundClick();
    // Kept from before the change, because the three cases below depend on it: the same cell
    // toggles the preview, another cell switches its view, and a first selection does neither.
    auto* old = _selectedLevelView;
    SetSelectedLevelView(&view);
    if (!IsPreview()) return;
    auto* preview = PreviewController();
    if (!preview) return;
    if (old == &view) {
        if (preview->IsShown())
            preview->HideAnimation(true);
        else
            preview->ShowAnimation(true, {}, 0);
    } else if (old) {
        preview->ChangeView(true);
    }
}

void PostcardScreenVc::TryRun() {
    // Levels can be started only while the event is in the Started state, so a click on a won or
    // finished event ends here.
    if (!_selectedLevelView || !_gameEvent || _gameEvent->State() != LiveOpsEventState::Started) return;
    const auto* level = _selectedLevelView->Level();
    if (!level) return;
    const int pack = _gameEvent->Config().level_pack ? _gameEvent->Config().level_pack->id : 0;
    auto* button = RectOf(_playButton);
    // The request carries the button's world rect, or an empty one without a button. It is kept in
    // a field so that Relayout can notify it later.
    _playRequestData = std::make_shared<PlayRequestData>(pack, level->LevelId, level->LevelNum, level->Difficulty,
                                                         level->Progress, button ? WorldRect(*button) : Engine::Rect{});
    if (_eventsController && _eventsController->AppStateSender)
        _eventsController->AppStateSender->RequestLevelStart(*_playRequestData);
}

void PostcardScreenVc::OnPreviewClick() {
    SoundClick();
    TryRun();
}

void PostcardScreenVc::OnPlayButtonClick() {
    SoundClick();
    const int selected = _cardsViewer->SelectedSlideIndex();
    const int playable = _cardsViewer->PlayableCardIndex();
    if (selected == playable) {
        TryRun();
        return;
    }
    // Going forward moves one card per press, going back jumps straight to the playable card. With
    // playable 3, a press on card 1 leads to 2, and a press on card 5 leads to 3. Only a press on
    // card 3 itself starts the level.
    const int target = selected < playable ? selected + 1 : playable;
    _cardsViewer->MoveContentToSlideIndex(target, true, MoveDuration, true, false);
}

void PostcardScreenVc::OnPaginatorClick(bool forward) {
    SoundClick();
    const int selected = _cardsViewer->SelectedSlideIndex();
    _cardsViewer->MoveContentToSlideIndex(forward ? selected + 1 : selected - 1, true, MoveDuration, true, false);
}

void PostcardScreenVc::OnMove(int page, bool animated) {
    if (_paginator) _paginator->Select(page);
    if (_playButton) {
        // A won event has no card to play, so its caption does not depend on the page.
        if (_gameEvent && _gameEvent->State() == LiveOpsEventState::Won)
            _playButton->SetWon();
        else
            _playButton->SetCurrentIndex(page);
    }
    if (!IsPreview()) return;
    auto* preview = PreviewController();
    if (!preview || !preview->GetGameObject().ActiveSelf()) return;
    // The preview belongs to one stage: it returns when the pager comes back to that card and is
    // hidden on the others.
    if (page == preview->Stage())
        preview->ShowAnimation(animated, {}, 0);
    else
        preview->HideAnimation(animated);
}

void PostcardScreenVc::OnStageMissClick() {
    // Clicks beside a level are ignored while the screen is unsubscribed, as during a celebration.
    if (IsSubscribed()) OnHidePreviewButtonClick();
}

void PostcardScreenVc::OnInfoButtonPressed() {
    SoundClick();
    EventScreenSettings settings;
    settings.CurrentPage = _cardsViewer ? _cardsViewer->SelectedSlideIndex() : 0;
    settings.IsOnBoarding = false;
    if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager))
        windows->Open<LiveOpsEventTutorialPopUpVc>(settings, true);
}

// The new card size must reach the viewer before it lays out, and the layout must be done before
// the jump. The jump goes to the slide already selected, without animation, because its offset
// changes with the card size.
void PostcardScreenVc::Relayout() {
    if (_dynamicConfigurator) _dynamicConfigurator->Configure();
    if (_cardsViewer) {
        _cardsViewer->SetCardSize(_dynamicConfigurator ? _dynamicConfigurator->CardSize : _cardsViewer->CardSize());
        _cardsViewer->ConfigureLayout();
        _cardsViewer->MoveContentToSlideIndex(_cardsViewer->SelectedSlideIndex(), false, 0, true, false);
    }
    // The button may have moved since the request was made, so its holder is told.
    if (_playRequestData) _playRequestData->InvokeTransformUpdated();
}

void PostcardScreenVc::OnSafeAreaApplied() {
    Relayout();
}

void PostcardScreenVc::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) {
    LiveOpsEventScreenBase::OnOrientationChanged(orientation);
    Relayout();
}

void PostcardScreenVc::OnSubscribe() {
    LiveOpsEventScreenBase::OnSubscribe();
    Engine::Handle<PostcardScreenVc> self(*this);
    // Emptied first so that subscribing again does not link a button twice.
    _hidePreviewLinks.Clear();
    for (auto* button : _hidePreviewButtons)
        _hidePreviewLinks.Add(button, [self] {
            if (auto screen = self.Get()) screen->OnHidePreviewButtonClick();
        });
    if (IsPreview()) {
        if (auto* preview = PreviewController()) {
            _previewToken = preview->onClick().Add([self] {
                if (auto screen = self.Get()) screen->OnPreviewClick();
            });
            // Brings the preview back when the screen regains input after an Unsubscribe, for
            // instance once a popup has closed. On a fresh show _wasVisible is false and OnShow
            // handles it; with rewards still waiting it stays hidden.
            if (_selectedLevelView && _gameEvent && !_gameEvent->Progress().NotVisitedRewards && _wasVisible)
                preview->ShowAnimation(true, {}, 0);
        }
    }
    if (_playButton) {
        // Two links are needed for a click to arrive: this one to the button's event and the
        // Subscribe below, which ties that event to the real UI button.
        _playToken = _playButton->OnClick.Subscribe([self] {
            if (auto screen = self.Get()) screen->OnPlayButtonClick();
        });
        _playButton->Subscribe();
    }
    if (_cardsViewer) {
        _moveToken = _cardsViewer->OnMove.Subscribe([self](int page, bool animated) {
            if (auto screen = self.Get()) screen->OnMove(page, animated);
        });
        _cardsViewer->Subscribe();
    }
    if (_paginator) {
        _paginatorToken = _paginator->OnPaginatorClick.Subscribe([self](bool forward) {
            if (auto screen = self.Get()) screen->OnPaginatorClick(forward);
        });
    }
}

void PostcardScreenVc::OnUnsubscribe() {
    LiveOpsEventScreenBase::OnUnsubscribe();
    // Lets the next OnSubscribe restore the preview; ShowLogic resets it.
    _wasVisible = true;
    _hidePreviewLinks.Clear();
    if (IsPreview()) {
        if (auto* preview = PreviewController()) {
            if (_previewToken) preview->onClick().Remove(_previewToken);
            preview->HideAnimation(true);
        }
    }
    // Zero stands for no token, so a second Unsubscribe does not remove anything. It is cleared
    // even when there is no preview to remove it from.
    _previewToken = 0;
    _playToken.Reset();
    if (_playButton) _playButton->Unsubscribe();
    _moveToken.Reset();
    if (_cardsViewer) _cardsViewer->Unsubscribe();
    _paginatorToken.Reset();
}

void PostcardScreenVc::HideLogic(Quillfern::UI::Callback onComplete) {
    _safeAreaToken.Reset();
    if (_particleMakerInstance && _particleMakerObject.Get()) _particleMakerInstance->StopRender();
    // Leaving by the back button has set the await-hide flag and is not reported here; other
    // closings count as play. An event id of -1 means there is no event to report.
    if (!IsAwaitHide() && EventId() != -1) AnalyticsClosePopup(CloseAction::play);
    LiveOpsEventScreenBase::HideLogic(std::move(onComplete));
}

void PostcardScreenVc::OnBackButton() {
    if (!IsSubscribed()) return;
    // Set before the base call, so that a hide it starts already sees the flag.
    SetIsAwaitHide(true);
    LiveOpsEventScreenBase::OnBackButton();
}

void PostcardScreenVc::OnFinishTimer() {
    // A timer that ends while the screen is unsubscribed is ignored.
    if (!IsSubscribed()) return;
    if (_timer) _timer->Hide();
    Engine::Handle<PostcardScreenVc> self(*this);
    Quillfern::Extensions::ComponentExt::DelayFrames(
        *this,
        [self] {
            auto screen = self.Get();
            // Passing nullopt removes the stored last level. It happens a frame later, outside the
            // timer's own callback, and the event is checked again by then.
            if (screen && screen->_gameEvent)
                screen->_gameEvent->SetCustomValue(LiveOpsEventProgress::LastLevel, std::nullopt);
        },
        1);
}

void PostcardScreenVc::OnDestroyed() {
    // The capture is a scene root of its own and may be gone already.
    if (auto particles = _particleMakerObject.Get()) Engine::Destroy(*particles);
    // Cleared so that later calls to PlayParticles or HideLogic skip the destroyed capture.
    _particleMakerInstance = nullptr;
    LiveOpsEventScreenBase::OnDestroyed();
}

}  // namespace LiveOps::Postcard
