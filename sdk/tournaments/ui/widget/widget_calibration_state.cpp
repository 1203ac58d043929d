/*
 * Shows one line of text with an optional notice under it and reports the height the two need.
 * Init comes first: it looks the parts up by name, and the other methods skip a part that was not
 * found. SetWaitingForUpdate switches the notice while UpdateState picks the text from the
 * tournament's own flag, so a caller keeps the two in step by calling both. CalculateHeight counts
 * the notice only while it is active.
 */
#include "sdk/tournaments/ui/widget/widget_calibration_state.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"
#include "sdk/tournaments/ui/widget/widget_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

void WidgetCalibrationState::Init(ITournamentsWidgetHost* host) {
    _host = host;
    _calibrationText = UI::FindPart<Engine::UI::Text>(*this, "CalibrationText");
    _descriptionElement = UI::FindPart<Engine::UI::LayoutElement>(*this, "CalibrationText");
    _noInternetContainer = UI::FindObject(*this, "CalibrationNoInternet");
    _noInternetElement = UI::FindPart<Engine::UI::LayoutElement>(*this, "CalibrationNoInternet");
    Layout();
}

void WidgetCalibrationState::SetEnabled(bool isEnabled) {
    GetGameObject().SetActive(isEnabled);
}

void WidgetCalibrationState::SetWaitingForUpdate(bool isWaiting) {
    if (_noInternetContainer != nullptr) _noInternetContainer->SetActive(isWaiting);
    Layout();
}

void WidgetCalibrationState::UpdateState(TournamentEvent& tournament) {
    if (_calibrationText == nullptr) return;
    const bool rtl = _host != nullptr && _host->IsArabic();
    WidgetText::SetDirection(*_calibrationText, rtl);
    _calibrationText->SetText(tournament.WaitingForUpdate
                                  ? WidgetText::Get(_host, "tournaments_widget_calibration_no_internet")
                                  : CalibrationText(tournament.CalibrationGamesLeft));
}

std::string WidgetCalibrationState::CalibrationText(int gamesLeft) const {
    const auto* settings = _host != nullptr ? _host->Settings() : nullptr;
    // Lives to the end of the function because `source`, and a key taken from it by reference, may
    // refer to it.
    const TournamentsSettings defaults;
    const auto& source = settings != nullptr ? *settings : defaults;
    // Only exactly 1 takes the single-game text; 0 takes the other one and shows as "0".
    const auto& key = gamesLeft == 1 ? source.WidgetCalibrationSingleLevelKey() : source.WidgetCalibrationLevelKey();
    std::string text = WidgetText::Get(_host, key);
    text = WidgetText::ReplaceAll(std::move(text), "<c_desc_h>", "");
    text = WidgetText::ReplaceAll(std::move(text), "</c_desc_h>", "");
    if (gamesLeft == 1) return text;
    return WidgetText::ReplaceAll(std::move(text), "{0}", std::to_string(gamesLeft));
}

float WidgetCalibrationState::CalculateHeight(bool isMin) const {
    float height = 0;
    if (_descriptionElement != nullptr) {
        height += isMin ? _descriptionElement->MinHeight() : _descriptionElement->PreferredHeight();
    }
    if (_noInternetContainer != nullptr && _noInternetContainer->ActiveSelf() && _noInternetElement != nullptr) {
        // With a text 40 high and an active notice 20 high the sum is 40 + 20 + 4 + 10 + 10 = 84;
        // with the notice off it is 60.
        height += (isMin ? _noInternetElement->MinHeight() : _noInternetElement->PreferredHeight()) + Spacing;
    }
    return height + PaddingTop + PaddingBottom;
}

// The text below the top padding, the notice below the text.
void WidgetCalibrationState::Layout() {
    float top = PaddingTop;
    if (_calibrationText != nullptr && _descriptionElement != nullptr) {
        auto& rect = static_cast<Engine::UI::RectTransform&>(_calibrationText->GetTransform());
        // Positions run down from the top as negative y, to the middle of each part. A text 40
        // high sits at -10 - 20 = -30 and leaves `top` at 54, so a notice 20 high sits at -64.
        rect.SetAnchoredPosition({0, -top - _descriptionElement->PreferredHeight() / 2});
        top += _descriptionElement->PreferredHeight() + Spacing;
    }
    // The notice is placed even while inactive, so that it already has its position when it is
    // switched on.
    if (_noInternetContainer != nullptr && _noInternetElement != nullptr) {
        auto& rect = static_cast<Engine::UI::RectTransform&>(_noInternetContainer->GetTransform());
        rect.SetAnchoredPosition({0, -top - _noInternetElement->PreferredHeight() / 2});
    }
}

}  // namespace Quillfern::Tournaments
