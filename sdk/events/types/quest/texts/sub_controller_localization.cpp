/*
 * Gives the quest's screens their texts by fixed keys, looked up in the framework's localization
 * under the quest's event type and an event id. Texts are added in two parts, banner and full, and
 * removed together; the getters then fetch single texts or bundle several for one popup.
 * Initialize has to supply the core localization first: until then adding fails and lookups return
 * nothing. Most getters go through Fixed, while masks and notification texts are fetched with
 * withFix off. Missing texts come back as nullopt, except where a getter builds a finished string.
 */
#include "sdk/events/types/quest/texts/sub_controller_localization.h"

#include <fmt/format.h>

#include "sdk/events/core/localization/localization_utils.h"
#include "sdk/events/types/quest/data/bramblerun_constants.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Events::Bramblerun {

namespace {
// Passed with every add, remove and lookup, so all three address the same event; an event id alone
// is not enough for the core.
constexpr std::uint32_t Type = Constants::Common::EventTypeId;
}  // namespace

bool SubControllerLocalization::Add(std::uint32_t eventId, std::shared_ptr<Localization::ILocalizationFiles> files,
                                    const std::string& part, int priority) {
    // Reports failure without touching `files` when there is no core localization yet.
    if (_core == nullptr) return false;
    return _core->TryAddLocalizationEvent(
        _core->CreateAdditionalProvider(Type, eventId, std::move(files), part, priority, true));
}

bool SubControllerLocalization::AddEventLocalizationBanner(std::uint32_t eventId,
                                                           std::shared_ptr<Localization::ILocalizationFiles> files) {
    // The banner has a part name and priority of its own, so it can be added without the full
    // texts and stay beside them once they arrive.
    return Add(eventId, std::move(files), BannerPart, 0);
}

bool SubControllerLocalization::AddEventLocalizationFull(std::uint32_t eventId,
                                                         std::shared_ptr<Localization::ILocalizationFiles> files) {
    return Add(eventId, std::move(files), "", 1);
}

void SubControllerLocalization::RemoveEventLocalization(std::uint32_t eventId) {
    // Covers the banner part as well as the full one, and does nothing before Initialize.
    if (_core != nullptr) _core->TryRemoveLocalizationEvent(Type, eventId, "");
}

std::optional<std::string> SubControllerLocalization::GetTranslation(std::uint32_t eventId, const std::string& key,
                                                                     bool withFix, bool useGeneralAsFallback) {
    if (_core == nullptr) return std::nullopt;
    // The core takes the key first and the event after it, the reverse of this method's order.
    return _core->GetTranslation(key, Type, eventId, withFix, useGeneralAsFallback);
}

std::string SubControllerLocalization::FixArabicIfNeeded(const std::string& text) const {
    // Text in other languages comes back unchanged, so callers need not check the language
    // themselves.
    if (!IsArabic()) return text;
    return Localization::ArabicShaper::Shape(text, false, _core->UseHindu(), true, false);
}

std::pair<std::optional<std::string>, std::optional<std::string>> SubControllerLocalization::GetNotification(
    const std::string& titleKey, const std::string& textKey, std::uint32_t eventId) {
    // The two lookups are independent, so one half may be present while the other is nullopt.
    // Neither text gets the fix.
    return {GetTranslation(eventId, titleKey, false), GetTranslation(eventId, textKey, false)};
}

std::optional<std::string> SubControllerLocalization::GetTitle(std::uint32_t eventId) {
    return Fixed(eventId, "um_bramble_title");
}

std::optional<std::string> SubControllerLocalization::GetPlayerName(std::uint32_t eventId) {
    return Fixed(eventId, "um_bramble_me");
}

BramblerunPopupTexts SubControllerLocalization::GetTutorialPopupTranslations(std::uint32_t eventId) {
    // The continue and OK keys are the same as in the reward popup, so a change to either text
    // shows in both places.
    return {Fixed(eventId, "um_bramble_tutorial_title"), Fixed(eventId, "um_bramble_continue"),
            Fixed(eventId, "um_bramble_ok"), IsArabic()};
}

BramblerunPopupTexts SubControllerLocalization::GetRewardPopupTranslations(std::uint32_t eventId) {
    return {Fixed(eventId, "um_bramble_finish_win_title"), Fixed(eventId, "um_bramble_continue"),
            Fixed(eventId, "um_bramble_ok"), IsArabic()};
}

BramblerunLoseTexts SubControllerLocalization::GetLoseTranslations(std::uint32_t eventId) {
    // The title is the event's own, shared with GetTitle and the promo widget, so a loss has no
    // separate title key.
    return {Fixed(eventId, "um_bramble_title"), Fixed(eventId, "um_bramble_finish_lose_timer"),
            Fixed(eventId, "um_bramble_finish_lose_text"), Fixed(eventId, "um_bramble_ok")};
}

std::pair<std::optional<std::string>, std::optional<std::string>>
SubControllerLocalization::GetWelcomePopupTranslations(std::uint32_t eventId) {
    return {Fixed(eventId, "um_bramble_welcomepopup_title"), Fixed(eventId, "um_bramble_welcomepopup_text")};
}

BramblerunPromoWidgetTexts SubControllerLocalization::GetPromoWidgetTranslations(std::uint32_t eventId) {
    return {Fixed(eventId, "um_bramble_title"), Fixed(eventId, "um_bramble_promo_widget_text"),
            Fixed(eventId, "um_bramble_to_event")};
}

std::optional<std::string> SubControllerLocalization::GetWidgetPauseTitle(std::uint32_t eventId) {
    return Fixed(eventId, "um_bramble_widget_pause_title");
}

std::optional<std::string> SubControllerLocalization::GetWidgetProgressText(std::uint32_t eventId) {
    // Returned as fetched, with nothing filled in; the caller has to put in the values.
    return GetTranslation(eventId, "um_bramble_widget_levels_mask", false);
}

std::string SubControllerLocalization::GetScreenProgressText(std::uint32_t eventId, std::uint32_t amount,
                                                             std::uint32_t of) {
    // Fetched with withFix off, so the placeholders are still as written when the numbers go in:
    // "{0} of {1}" with 2 and 5 gives "2 of 5".
    const auto mask = GetTranslation(eventId, "um_bramble_progress_mask", false);
    if (!mask) return {};
    try {
        // The mask is known only at run time, so fmt cannot check it while compiling. A mask that
        // asks for a third value, such as {2}, throws here because only two are passed.
        return fmt::format(fmt::runtime(*mask), amount, of);
    } catch (const fmt::format_error&) {
        return *mask;  // a mask the event's texts got wrong is shown as it is
    }
}

std::string SubControllerLocalization::GetAmountLocalized(std::uint32_t eventId, std::int32_t amount) {
    const auto mask = GetTranslation(eventId, "um_bramble_counter_mask", false);
    const auto k = Fixed(eventId, "um_bramble_counter_k");
    const auto m = Fixed(eventId, "um_bramble_counter_m");
    // Each text has its own fallback, so an event without these keys still shows the amount: a
    // missing mask becomes the three plain placeholders, and a missing letter is left blank. With
    // the letter K present, 1500 gives +1.5K.
    return Core::LocalizationUtils::GetCounterFormatted(amount, mask.value_or("{0}{1}{2}"), k.value_or(""),
                                                        m.value_or(""), true);
}

}  // namespace Quillfern::Events::Bramblerun
