/*
 * Shows the avatar a leaderboard awards, from the settings that Open stores. Open also starts the
 * picture load, with the popup itself as the cache's subscriber, and reports the screen. ShowLogic
 * then uses the same settings for sorting, countdown, texts and layout, and HideLogic stops the
 * countdown. Parts are looked up once in OnInit, and the picture may arrive before or after the
 * popup is shown.
 */
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup_layout_configurator.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

void TournamentsAvatarsPromotionPopup::OnInit() {
    PopupWindow::OnInit();
    auto& object = GetGameObject();
    _okButton = UI::FindPart<Engine::UI::Button>(*this, "OkButton");
    _descriptionText = UI::FindPart<Engine::UI::Text>(*this, "Description");
    _titleText = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _timerText = UI::FindPart<Engine::UI::Text>(*this, "Timer");
    _loader = UI::FindObject(*this, "Loader");
    _avatarContainer = UI::FindObject(*this, "AvatarContainer");
    _avatarImage = UI::FindPart<Engine::UI::Image>(*this, "AvatarImage");
    _layoutConfigurator = object.GetComponent<TournamentsAvatarsPromotionPopupLayoutConfigurator>().get();
}

void TournamentsAvatarsPromotionPopup::Open(const TournamentsAvatarsPromotionPopupSettings& settings) {
    _settings = settings;
    // The loader goes on before the load is requested, because a cached picture arrives inside
    // LoadAvatar. Switching it on afterwards would hide a picture that is already there.
    SetLoaderState(true);
    if (_avatarImage != nullptr) _avatarImage->SetSprite(nullptr);
    if (_settings->AvatarController != nullptr) {
        // The callback reaches the popup through a handle rather than `this`, so an answer that
        // finds the popup gone does nothing. No failure callback is passed, so the loader stays on
        // when a load fails.
        Engine::Handle<TournamentsAvatarsPromotionPopup> self(*this);
        _settings->AvatarController->LoadAvatar(
            _settings->AvatarInfo.Id,
            [self](TournamentsAvatarController::SpritePtr sprite) {
                auto popup = self.Get();
                if (!popup) return;
                if (popup->_avatarImage != nullptr) popup->_avatarImage->SetSprite(sprite);
                popup->SetLoaderState(sprite == nullptr);
            },
            this, nullptr);
    }
    // The event needs the tournament's name, so opening without a tournament sends nothing.
    if (IsSettingsValid()) {
        TournamentsAnalytics::TournamentScreen(_settings->CurrentTournament->Name,
                                               TournamentsAnalytics::PopupType::tr_avatar_prom, _settings->Placement,
                                               -1);
    }
}

void TournamentsAvatarsPromotionPopup::OnSubscribe() {
    OnClose(_okButton, [this] { OnCloseClicked(); });
}

void TournamentsAvatarsPromotionPopup::ShowLogic(UI::Callback onComplete) {
    PopupWindow::ShowLogic(std::move(onComplete));
    if (_settings) ApplySorting(_settings->OverrideSorting, _settings->SortingOrder);
    StartTimer();
    // Texts must be set before UpdateLayout, which derives the card's height from their lines.
    ConfigureTexts();
    if (_layoutConfigurator != nullptr) {
        _layoutConfigurator->Initialize(_settings && _settings->IsArabic);
        _layoutConfigurator->UpdateLayout();
    }
}

void TournamentsAvatarsPromotionPopup::HideLogic(UI::Callback onComplete) {
    PopupWindow::HideLogic(std::move(onComplete));
    StopTimer();
}

void TournamentsAvatarsPromotionPopup::OnCloseClicked() {
    // The action is copied out before Back, so running it afterwards does not depend on the popup
    // or its settings still being there.
    auto onClose = _settings ? _settings->OnCloseClicked : nullptr;
    if (_manager != nullptr) _manager->Back();
    if (onClose) onClose();
}

void TournamentsAvatarsPromotionPopup::SetLoaderState(bool loading) {
    if (_loader != nullptr) _loader->SetActive(loading);
    if (_avatarContainer != nullptr) _avatarContainer->SetActive(!loading);
}

void TournamentsAvatarsPromotionPopup::StartTimer() {
    // Stopping here also ends a countdown left from an earlier showing when the new settings carry
    // no tournament.
    if (!IsSettingsValid() || _timerText == nullptr) {
        StopTimer();
        return;
    }
    // The clock and the formatter are copied so that ticks do not read _settings, which another
    // Open replaces. Without a clock the time is taken as 0; without a formatter 90 seconds left
    // shows as "90".
    auto now = _settings->Now;
    auto format = _settings->FormatTimeLeft;
    _countdown.Start(*this,
                     TournamentsLocalizationController::TimerTicks(
                         _settings->CurrentTournament->FinishDate, *_timerText, [now] { return now ? now() : 0; },
                         [format](std::chrono::seconds left) {
                             return format ? format(left.count()) : std::to_string(left.count());
                         }));
}

std::string TournamentsAvatarsPromotionPopup::Description() const {
    if (!_settings || !_settings->Text) return {};
    // A custom key wins over the give type, and its text is used as it is, with no {0} replaced.
    if (!_settings->CustomDescriptionKey.empty()) return _settings->Text(_settings->CustomDescriptionKey);
    switch (_settings->AvatarInfo.GiveType) {
        case TournamentsAvatarGiveType::PrizePlace: {
            auto text = _settings->Text(std::string(Constants::AvatarsPromotionPopupPrize));
            const auto at = text.find("{0}");
            // Replaces the first placeholder only: with MaxPlace 10, "Top {0}" becomes "Top 10". A
            // text without {0} passes unchanged.
            if (at != std::string::npos) text.replace(at, 3, std::to_string(_settings->AvatarInfo.MaxPlace));
            return text;
        }
        case TournamentsAvatarGiveType::FirstPlace:
            return _settings->Text(std::string(Constants::AvatarsPromotionPopupFirst));
        default:
            return {};
    }
}

void TournamentsAvatarsPromotionPopup::ConfigureTexts() {
    // Without settings the description is emptied, while the title keeps its previous text.
    if (_descriptionText != nullptr) _descriptionText->SetText(Description());
    if (_titleText != nullptr && _settings && _settings->Text)
        _titleText->SetText(_settings->Text("tournaments_avatars_promotion_title"));
}

void TournamentsAvatarsPromotionPopup::OnDestroyed() {
    PopupWindow::OnDestroyed();
    // Read through WasDestroyed by the avatar controller, which then drops late pictures for this
    // popup.
    _wasDestroyed = true;
}

}  // namespace Quillfern::Tournaments
