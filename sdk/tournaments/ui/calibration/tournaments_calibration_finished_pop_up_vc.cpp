/*
 * Fills the optional description label and then hands over to the base popup's show logic. The
 * label is looked up once in OnInit, while the text is built anew on each show from the module
 * settings, the current language and the tournament's score.
 */
#include "sdk/tournaments/ui/calibration/tournaments_calibration_finished_pop_up_vc.h"

#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

void TournamentsCalibrationFinishedPopUpVc::OnInit() {
    FinishPopUpBase::OnInit();
    _description = UI::FindPart<Engine::UI::Text>(*this, "Description");
}

void TournamentsCalibrationFinishedPopUpVc::ShowLogic(UI::Callback onComplete) {
    const auto* localization = Localization::LocalizationControllerBase::Instance();
    if (_description != nullptr && _moduleSettings && !_moduleSettings->CalibrationFinishKey().empty() &&
        localization != nullptr) {
        const auto& key = _moduleSettings->CalibrationFinishKey();
        std::string text = localization->GetValueByKey(key);
        // An empty translation falls back to the key itself, so the label isn't blank.
        if (text.empty()) text = key;
        // The text names the player's points where it has a "{0}".
        const auto at = text.find("{0}");
        if (at != std::string::npos && IsSettingsValid())
            text.replace(at, 3, std::to_string(Settings->Tournament->Score));
        // Shaping comes last so that the inserted score is shaped along with the sentence.
        if (localization->IsArabic())
            text = Localization::ArabicShaper::Shape(text, false, localization->UseHindu(), false, true);
        _description->SetText(text);
    }
    // Runs even when the description was skipped, since onComplete is passed on only here.
    FinishPopUpBase::ShowLogic(std::move(onComplete));
}

}  // namespace Quillfern::Tournaments
