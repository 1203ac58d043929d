/*
 * Draws the daily challenge card from one number, today's progress. UpdateView reads it, picks one
 * of three states and sets the star, ring, caption, date and backgrounds, then hands over to
 * UpdateButtonWidth, which measures the finished caption. The parts are shared pointers filled in
 * from outside and checked for null before use, so a card lacking some of them still updates.
 * While the banner is not initialised or has no Controller, UpdateView hides it instead.
 */
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/standard/language_font.h"

namespace Quillfern::DailyChallenge {
namespace {

Engine::Color ThemeColor(const char* key) {
    return ThemedParts::Color(key);
}

// The cast gives null when the object's transform is not a RectTransform, so UpdateButtonWidth
// tests the result before resizing.
Engine::UI::RectTransform* RectOf(Engine::GameObject& object) {
    return dynamic_cast<Engine::UI::RectTransform*>(&object.GetTransform());
}

// The localized format's {0} replaced by the value; a text without it stays as it is.
std::string FormatFirst(std::string format, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself held {0} could not loop
    // forever. "March {0}" with "15" is replaced at 6 and searched again from 8.
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) {
        format.replace(at, 3, value);
    }
    return format;
}

}  // namespace

Engine::UI::RectTransform* DailyChallengeBannerController::ContentParent() {
    return _contentParent ? RectOf(*_contentParent) : nullptr;
}

Engine::UI::RectTransform* DailyChallengeBannerController::ButtonRect() {
    return _buttonImage ? RectOf(_buttonImage->GetGameObject()) : nullptr;
}

void DailyChallengeBannerController::OnInitialize() {
    DailyChallengeAbstractBanner::OnInitialize();
    // Both caption colours are looked up once and kept; the star's colour is looked up at each
    // UpdateView.
    ButtonTextDefault = ThemeColor(ButtonTextDefaultKey);
    ButtonTextCompleted = ThemeColor(ButtonTextCompletedKey);
}

void DailyChallengeBannerController::Show() {
    // The content goes on before the base runs: if the base's Show ends in Hide, the content stays
    // off. The reverse order would switch it on again.
    if (_contentParent) _contentParent->SetActive(true);
    DailyChallengeAbstractBanner::Show();
}

void DailyChallengeBannerController::Hide() {
    DailyChallengeAbstractBanner::Hide();
    if (_contentParent) _contentParent->SetActive(false);
}

std::string DailyChallengeBannerController::Shaped(const std::string& text) const {
    if (!Localization || !Localization->IsArabic()) return text;
    return Localization::ArabicShaper::Shape(text, false, Localization->UseHindu(), false, false);
}

void DailyChallengeBannerController::UpdateView() {
    if (!IsInitialized() || !Controller) {
        Hide();
        return;
    }
    const float p = TodayProgress();
    // Progress counts as complete within Epsilon of 1, so a rounded sum need not hit 1 exactly.
    // Zero is compared exactly: the smallest real progress already reads "continue".
    const bool complete = std::abs(1 - p) < Constants::Epsilon;
    const char* key = complete ? "dc_banner_completed" : p == 0 ? "dc_banner_play" : "dc_banner_continue";

    if (_imageStar) _imageStar->SetColor(ThemeColor(complete ? "banner_star_unlocked" : "banner_star_locked"));
    // At zero progress these graphics would mark the end of an arc that has no length.
    for (const auto& graphic : _progressBarGraphics) {
        if (graphic) graphic->SetEnabled(p > 0);
    }
    UpdateProgress(p, !complete);
    if (_buttonText) {
        _buttonText->SetText(Shaped(Localization ? Localization->GetValueByKey(key) : key));
        _buttonText->SetColor(complete ? ButtonTextCompleted : ButtonTextDefault);
    }
    if (_buttonImage) _buttonImage->SetEnabled(!complete);
    if (_completedDayBackground) _completedDayBackground->SetActive(complete);

    const auto today = DailyChallengeTimeManager::Today();
    // "month_03_day" takes 12 characters and the terminator, so 16 are enough.
    char month[16];
    std::snprintf(month, sizeof month, "month_%02d_day", today.Month());
    if (_dateText && Localization) {
        _dateText->SetText(Shaped(FormatFirst(Localization->GetValueByKey(month), std::to_string(today.Day()))));
    }
    if (_buttonText && FontsController && FontsController->GetFont(PlayButtonFontStyle)) {
        UI::ApplyLanguageFont(_buttonText.get(), PlayButtonFontStyle);
        auto settings = _buttonText->Settings();
        // With the maximum held at the font size, the auto sizing that UpdateButtonWidth may
        // switch on can only shrink the caption.
        settings.maxSize = settings.fontSize;
        _buttonText->SetSettings(settings);
    }
    // Comes last because it measures the caption with the text and font set above.
    UpdateButtonWidth();
}

void DailyChallengeBannerController::UpdateProgress(float p, bool ringShown) {
    if (_progressImageRoot) _progressImageRoot->SetActive(ringShown);
    if (!ringShown) return;
    // Fill and rotation share this clamped value, so the arc's end mark stays on its end: 0.25
    // turns it by -90 degrees, and 0.97 is held at 0.95, or -342.
    const float fill = p < 0 ? 0 : std::min(p, Constants::BannerProgressBarMaxProgressValue);
    if (_progressImage) _progressImage->SetFillAmount(fill);
    if (_progressCircleDynamic) _progressCircleDynamic->GetTransform().SetLocalEulerAngles({0, 0, -360 * fill});
}

// For a 165 wide card w is 149 and o is 20. A 40 wide caption keeps its width and the button gets
// the minimum of 72; a 200 wide one is cut to 129, the button to 149, and auto size goes on.
void DailyChallengeBannerController::UpdateButtonWidth() {
    if (!_buttonText || !_buttonImage || !_contentSizeSettings) return;
    const float w = _contentSizeSettings->Value().preferredWidth - 2 * ContentOffset;
    const float o = 2 * _buttonTextAndContentOffset;
    const float t = _buttonText->PreferredWidth();
    const float textWidth = t + o > w ? w - o : t;
    if (auto* textRect = RectOf(_buttonText->GetGameObject())) {
        textRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, textWidth);
        textRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, _buttonTextHeight);
    }
    if (auto* buttonRect = ButtonRect()) {
        buttonRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal,
                                              std::min(w, std::max(_minimalButtonSize, t + o)));
    }
    auto settings = _buttonText->Settings();
    settings.autoSize = textWidth < t;
    _buttonText->SetSettings(settings);
}

}  // namespace Quillfern::DailyChallenge
