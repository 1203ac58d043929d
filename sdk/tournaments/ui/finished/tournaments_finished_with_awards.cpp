/*
 * Drives the award popups from opening to cleanup. Open copies the settings and OpenAwards turns
 * their pages into slides; ShowLogic then fills a view for each award, sets the texts and lays out
 * the card. Art arrives through callbacks that may come late, so each carries the number of the
 * showing that asked for it. AfterHide gives the sprites back, drops the settings and runs the
 * close callback a frame later. The medals and avatars variants supply the art services, the texts
 * and the analytics actions.
 */
#include "sdk/tournaments/ui/finished/tournaments_finished_with_awards.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/finished/tournaments_award_page_view.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_layout_configurator.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {
using A = TournamentsAnalytics;
}  // namespace

void TournamentsFinishedWithAwards::OnInit() {
    SlidedPopUpBase::OnInit();
    _localization = Localization::LocalizationControllerBase::Instance();
    _layoutConfigurator = GetComponent<TournamentsFinishedWithAwardsLayoutConfigurator>().get();
    if (_layoutConfigurator != nullptr) _layoutConfigurator->SetLocalization(_localization);
    _scrollView = UI::FindPart<Engine::UI::ScrollRect>(*this, "DragArea");
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _description = UI::FindPart<Engine::UI::Text>(*this, "Description");
    _nextText = UI::FindPart<Engine::UI::Text>(*this, "NextText");
    _okText = UI::FindPart<Engine::UI::Text>(*this, "OkText");
}

void TournamentsFinishedWithAwards::OpenAwards(std::shared_ptr<TournamentAwardsPopUpSettings> settings) {
    UIScreenSettings = std::move(settings);
    UI::PagesSettings pages;
    pages.Pages = std::make_shared<UI::SlidedPages>();
    // Slides are numbered from 0 in the order of the settings, the same numbers that key the page
    // views and pick the award id.
    for (std::size_t i = 0; i < UIScreenSettings->Pages.size(); ++i)
        pages.Pages->Pages.push_back({static_cast<int>(i), UIScreenSettings->Pages[i]});
    _pages = std::move(pages);
    if (IsSettingsValid())
        A::TournamentScreen(UIScreenSettings->Tournament->Name, PopupType(), UIScreenSettings->Placement.value_or(""),
                            -1);
}

void TournamentsFinishedWithAwards::ShowLogic(UI::Callback onComplete) {
    // Makes art requested by an earlier showing out of date. If showing 1 is closed and the popup
    // opens again as 2, a sprite still on its way carries 1 and is released, not put on a page
    // that now belongs to another award.
    ++_showing;
    SlidedPopUpBase::ShowLogic(std::move(onComplete));
    if (UIScreenSettings) ApplySorting(UIScreenSettings->OverrideSorting, UIScreenSettings->SortingOrder);
    if (!IsSettingsValid()) return;
    // The order matters: the layout needs the page views to know whether there are dots, and the
    // final texts to measure their extra lines.
    FillPages();
    ConfigureTexts();
    UpdateLayout();
}

void TournamentsFinishedWithAwards::FillPages() {
    _pageViews.clear();
    auto* row = SlidesContent();
    const auto awards = static_cast<int>(UIScreenSettings->GetAwardsCount());
    if (row != nullptr) {
        // Only pages that are both built and present in the row get a view: with 3 built pages and
        // 5 awards, views 0 to 2 are filled.
        const auto built = static_cast<int>(std::min(BuiltPages(), row->ChildCount()));
        for (int k = 0; k < built && k < awards; ++k) {
            auto view =
                row->GetChild(static_cast<std::size_t>(k)).GetGameObject().GetComponent<TournamentsAwardPageBaseView>();
            if (!view) continue;
            _pageViews[k] = view.get();
            // The loader goes on before the request, so that a load answering at once can switch
            // it off again; the other way round the page would stay on its loader.
            view->SetLoaderState(true);
            FillPage(*view, k);
        }
    }
    // A single page has nothing to slide to, so dragging is turned off.
    if (_scrollView != nullptr) _scrollView->horizontal = _pageViews.size() > 1;
}

// Starts a load and decides what becomes of its result. The callback holds handles instead of
// pointers, as the popup or the page may be destroyed before the art comes.
void TournamentsFinishedWithAwards::LoadPageArt(
    TournamentsAwardPageBaseView& view,
    const std::function<void(std::function<void(std::shared_ptr<Engine::Sprite>)>)>& load,
    std::function<void(const std::shared_ptr<Engine::Sprite>&)> release) {
    const Engine::Handle<TournamentsFinishedWithAwards> self(*this);
    const Engine::Handle<TournamentsAwardPageBaseView> page(view);
    const int showing = _showing;
    load([self, page, showing, release = std::move(release)](std::shared_ptr<Engine::Sprite> sprite) {
        auto popup = self.Get();
        auto target = page.Get();
        if (popup && target && popup->IsShown() && popup->_showing == showing) {
            // A null sprite takes this path too, which ends the loading state with an empty image.
            // The sprite is set first, so the stars and the image appear with the art already in
            // place.
            target->SetImageSprite(std::move(sprite));
            target->SetLoaderState(false);
            return;
        }
        // No page will show this sprite, so AfterHide can't give it back; it has to be released
        // here.
        if (sprite && release) release(sprite);
    });
}

void TournamentsFinishedWithAwards::UpdateLayout() {
    if (_layoutConfigurator != nullptr) _layoutConfigurator->UpdateLayout(_pageViews, CurrentSlideIndex());
}

void TournamentsFinishedWithAwards::SetText(Engine::UI::Text* label, const std::string& key, bool fixLines,
                                            std::optional<int> number) {
    // A missing label or an empty key leaves everything as it was. An unknown text falls back to
    // showing the key itself.
    if (label == nullptr || key.empty()) return;
    std::string value = _localization != nullptr ? _localization->GetValueByKey(key) : std::string{};
    // The number goes in before the Arabic shaping, so the placeholder is still intact and the
    // digits are shaped with the text. With 3, "Place {0}" becomes "Place 3".
    if (number && value.find("{0}") != std::string::npos) {
        try {
            value = fmt::format(fmt::runtime(value), *number);
        } catch (const fmt::format_error&) {
            // A damaged text keeps its placeholder.
        }
    }
    const bool arabic = _localization != nullptr && _localization->IsArabic();
    if (arabic) value = Localization::ArabicShaper::Shape(value, false, _localization->UseHindu(), false, true);
    label->SetText(value.empty() ? key : value);
    (void)label->Layout();
    if (fixLines && arabic) UI::FixArabicLines(label);
}

// Reports the page being left, not the one reached: from 0 to 1 sends continue_ with step 0, from
// 2 to 1 sends back with step 2. With equal numbers no event is sent, but texts and layout are
// still refreshed.
void TournamentsFinishedWithAwards::SendOnBoardingStep(int stepNumber, int fromPage) {
    if (stepNumber != fromPage && IsSettingsValid()) {
        A::TournamentScreenActionWithStep(UIScreenSettings->Tournament->Name, PopupType(),
                                          fromPage < stepNumber ? A::CloseAction::continue_ : A::CloseAction::back,
                                          fromPage);
    }
    if (!IsSettingsValid()) return;
    ConfigureTexts();
    UpdateLayout();
}

void TournamentsFinishedWithAwards::RequestButtonSound() {
    if (Services().SoundClick) Services().SoundClick();
}

void TournamentsFinishedWithAwards::ClosePopUp() {
    // The hook goes first because it reports from the settings, which AfterHide drops.
    OnPopupClose();
    SlidedPopUpBase::ClosePopUp();
}

void TournamentsFinishedWithAwards::AfterHide() {
    std::function<void()> onClose;
    // Moved out before the settings are reset, which also leaves nothing behind to be called a
    // second time.
    if (UIScreenSettings) onClose = std::move(UIScreenSettings->OnClose);
    SlidedPopUpBase::AfterHide();
    UIScreenSettings.reset();
    _pages.reset();
    for (auto& [index, view] : _pageViews) {
        // A page without a sprite has nothing to unload; if its load is still under way, the
        // callback in LoadPageArt deals with the result.
        if (view->ImageSprite() == nullptr) continue;
        // Unloading reads the sprite from the view, so it must happen before the image is cleared.
        AfterPageHide(*view);
        view->SetImageSprite(nullptr);
    }
    _pageViews.clear();
    if (!onClose) return;
    // The one-frame delay lets the hiding finish before the callback runs, which may open another
    // window.
    if (auto host = Core::RoutineManager::Instance())
        (void)Extensions::ComponentExt::DelayFrames(*host, std::move(onClose), 1);
}

// ---- medals ----

void TournamentsFinishedWithMedals::Open(const TournamentMedalsPopUpSettings& settings) {
    // The popup works on its own copy, so taking OnClose out of it later doesn't touch the
    // caller's settings. The typed pointer here and the base's UIScreenSettings share that one
    // object.
    _settings = std::make_shared<TournamentMedalsPopUpSettings>(settings);
    OpenAwards(_settings);
}

void TournamentsFinishedWithMedals::FillPage(TournamentsAwardPageBaseView& view, int index) {
    // An index without a medal leaves the page on its loader, as does a missing load service
    // below.
    if (!_settings || index < 0 || static_cast<std::size_t>(index) >= _settings->Medals.size()) return;
    const auto id = _settings->Medals[static_cast<std::size_t>(index)];
    view.AwardId = id;
    const auto& services = Services();
    if (!services.LoadMedalSprite) return;
    // LoadPageArt calls the load function before it returns, but the release may run much later,
    // so the unload function is copied into it.
    LoadPageArt(
        view, [&services, id](auto loaded) { services.LoadMedalSprite(id, std::move(loaded)); },
        [unload = services.UnloadMedalSprite](const std::shared_ptr<Engine::Sprite>& sprite) {
            if (unload) unload(sprite);
        });
}

void TournamentsFinishedWithMedals::AfterPageHide(TournamentsAwardPageBaseView& view) {
    if (Services().UnloadMedalSprite) Services().UnloadMedalSprite(view.ImageSprite());
}

void TournamentsFinishedWithMedals::ConfigureTexts() {
    SetText(_title, "tournaments_finished_title", false);
    // The description names the player's place where its text has a "{0}".
    std::optional<int> place;
    if (_settings && _settings->Tournament) {
        const auto [total, other] = _settings->Tournament->GetPlaces();
        // The first place wins when it is positive, otherwise the second: (3, 7) gives 3 and (0,
        // 7) gives 7. With (0, 0) no number is passed and the text keeps its placeholder.
        if (total > 0 || other > 0) place = total > 0 ? total : other;
    }
    SetText(_description, "tournaments_finished_description", true, place);
    SetText(_nextText, "tournaments_finished_btn_next", true);
    SetText(_okText, "tournaments_finished_btn_ok", true);
}

void TournamentsFinishedWithMedals::OnPopupClose() {
    if (IsSettingsValid())
        A::TournamentScreenAction(UIScreenSettings->Tournament->Name, PopupType(), A::CloseAction::collect);
}

void TournamentsFinishedWithMedals::AfterHide() {
    TournamentsFinishedWithAwards::AfterHide();
    // This is the second owner of the settings; without the reset they would live on until the
    // next Open.
    _settings.reset();
}

// ---- avatars ----

void TournamentsFinishedWithAvatars::Open(const TournamentAvatarsPopUpSettings& settings) {
    _settings = std::make_shared<TournamentAvatarsPopUpSettings>(settings);
    OpenAwards(_settings);
}

void TournamentsFinishedWithAvatars::OnInit() {
    TournamentsFinishedWithAwards::OnInit();
    _applyButton = UI::FindPart<Engine::UI::Button>(*this, "ApplyButton");
    _applyText = UI::FindPart<Engine::UI::Text>(*this, "ApplyText");
    _additionalButton = UI::FindPart<Engine::UI::Button>(*this, "AdditionalButton");
    _additionalButtonText = UI::FindPart<Engine::UI::Text>(*this, "LaterText");
}

void TournamentsFinishedWithAvatars::OnSubscribe() {
    TournamentsFinishedWithAwards::OnSubscribe();
    if (_applyButton != nullptr) _applyButton->onClick.Add([this] { OnApplyPressed(); });
    if (_additionalButton != nullptr) _additionalButton->onClick.Add([this] { OnLaterPressed(); });
}

void TournamentsFinishedWithAvatars::OnUnsubscribe() {
    TournamentsFinishedWithAwards::OnUnsubscribe();
    // The listeners capture this popup, and OnSubscribe adds them anew each time, so leaving them
    // would make one press count twice.
    if (_applyButton != nullptr) _applyButton->onClick.Clear();
    if (_additionalButton != nullptr) _additionalButton->onClick.Clear();
}

void TournamentsFinishedWithAvatars::OnApplyPressed() {
    const auto found = PageViews().find(CurrentSlideIndex());
    // A slide without a view has no award to apply, so the press does nothing at all, not even
    // move on.
    if (found == PageViews().end()) return;
    if (_settings && _settings->OnAvatarApply) _settings->OnAvatarApply(found->second->AwardId);
    if (IsSettingsValid())
        A::TournamentScreenAction(UIScreenSettings->Tournament->Name, PopupType(), A::CloseAction::apply_avatar);
    // Comes last, so the award id and the event belong to the page that was showing when the
    // button was pressed.
    OnActiveButtonPressed();
}

void TournamentsFinishedWithAvatars::OnLaterPressed() {
    if (IsSettingsValid())
        A::TournamentScreenAction(UIScreenSettings->Tournament->Name, PopupType(), A::CloseAction::later_avatar);
    OnActiveButtonPressed();
}

void TournamentsFinishedWithAvatars::FillPage(TournamentsAwardPageBaseView& view, int index) {
    if (!_settings || index < 0 || static_cast<std::size_t>(index) >= _settings->Avatars.size()) return;
    const auto id = _settings->Avatars[static_cast<std::size_t>(index)];
    view.AwardId = id;
    const auto& services = Services();
    if (!services.LoadAvatarSprite) return;
    // The avatar service needs the id to unload. It is copied into the release, because by then
    // the view may be gone or hold another award.
    LoadPageArt(
        view, [&services, id](auto loaded) { services.LoadAvatarSprite(id, std::move(loaded)); },
        [unload = services.UnloadAvatarSprite, id](const std::shared_ptr<Engine::Sprite>& sprite) {
            if (unload) unload(id, sprite);
        });
}

void TournamentsFinishedWithAvatars::AfterPageHide(TournamentsAwardPageBaseView& view) {
    // The view's AwardId is still the one FillPage stored, so id and sprite match.
    if (Services().UnloadAvatarSprite) Services().UnloadAvatarSprite(view.AwardId, view.ImageSprite());
}

void TournamentsFinishedWithAvatars::ConfigureTexts() {
    SetText(_title, "tournaments_finished_avatar_title", false);
    SetText(_description, "tournaments_finished_avatar_description", true);
    SetText(_applyText, "tournaments_finished_avatar_btn_apply", true);
    SetText(_additionalButtonText, "tournaments_finished_avatar_btn_later", true);
}

void TournamentsFinishedWithAvatars::AfterHide() {
    TournamentsFinishedWithAwards::AfterHide();
    _settings.reset();
}

}  // namespace Quillfern::Tournaments
