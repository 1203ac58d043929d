// SubControllerUi: the event's title and its win-screen and action-sheet colours.
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/ui/banner/event_screen_colors.h"

namespace Quillfern::Event::Preparation {

namespace {

// Both the win-screen and action-sheet reports and the promo popup's reports go out under this
// subject.
constexpr const char* ThemesSubject = "CommonEventThemesProviderSimpleScriptableStrings";

// Registers the event's Resources theme, then fills each field from it; the
// missing keys, each followed by a comma, or "themes_provider_null" without
// themes.
std::string ReadColors(PreparationEvent& event, const Events::Core::SubControllerThemes* themes,
                       const std::vector<std::pair<const char*, Engine::Color*>>& fields) {
    // This marker travels the same way as a list of keys: any non-empty result means failure to
    // the callers.
    if (themes == nullptr) return "themes_provider_null";
    // The theme has to be in place before the lookups below, which ask for colours by type id,
    // event id and package part. The result is not checked here; a key that cannot be found
    // afterwards ends up in the missing list.
    event.Packages().TryAddThemesSettings(Events::Core::EventPackageType::Resources);
    const std::uint32_t eventId = event.EventId();
    std::string missing;
    for (const auto& [key, field] : fields) {
        // The theme has its own colour type, so the value is read into a temporary and copied
        // channel by channel. A missing key leaves the target field as it was.
        Themes::Color color;
        if (themes->GetColor(Constants::Common::TypeId, eventId,
                             static_cast<std::uint32_t>(Events::Core::EventPackageType::Resources), key, color, false,
                             true)) {
            *field = {color.r, color.g, color.b, color.a};
        } else {
            // The loop goes on after a miss, so one report names all the gaps. If keys a and c of
            // a, b, c are missing, the result is "a,c,".
            missing += std::string(key) + ",";
        }
    }
    return missing;
}

// Sends one report per call, with a message such as "event_id:7. error: themes_provider_null" for
// event 7.
void ReportMissing(const PreparationEvent& event, const std::string& error) {
    const auto message = fmt::format("event_id:{}. error: {}", event.EventId(), error);
    const auto reason = Events::Core::ExceptionReason::invalid_value;
    // The config's own entry for the Resources package is preferred, since it lets the report
    // carry that package; the first match ends the search. Without a package list or a matching
    // entry, the report below names just the package type.
    if (event.Config().Packages) {
        for (const auto& package : *event.Config().Packages) {
            if (package.PackageType == static_cast<std::uint32_t>(Events::Core::EventPackageType::Resources)) {
                EventPreparationAnalytics::GameHandledException(package, reason, ThemesSubject, message);
                return;
            }
        }
    }
    EventPreparationAnalytics::GameHandledException(Events::Core::EventPackageType::Resources, reason, ThemesSubject,
                                                    message);
}

}  // namespace

// Returns either all three colours from the theme or a default-built set, never a mixture. It does
// not register the theme itself, so the caller must do that first, as OpenPromoPopup does with
// TryAddThemesSettings.
SubControllerUi::PromoPopupColors SubControllerUi::GetPromoPopupColors(const PreparationEvent& event) const {
    PromoPopupColors colors;
    if (_themes == nullptr) {
        ReportMissing(event, "themes_provider_null");
        return colors;
    }
    // The pointers lead into the local result, so a successful lookup writes straight into it.
    const std::pair<const char*, Themes::Color*> fields[] = {
        {"gradient_top", &colors.GradientTop},
        {"gradient_bottom", &colors.GradientBottom},
        {"button_shadow", &colors.ButtonShadow},
    };
    std::string missing;
    for (const auto& [name, field] : fields) {
        const auto key = std::string("um_event_preparation_promopopup_") + name;
        if (!_themes->GetColor(Constants::Common::TypeId, event.EventId(),
                               static_cast<std::uint32_t>(Events::Core::EventPackageType::Resources), key, *field,
                               false, true)) {
            // The comma goes before every name but the first, and the short name is used instead
            // of the full key: with two misses the text reads "gradient_top,button_shadow".
            missing += (missing.empty() ? "" : ",") + std::string(name);
        }
    }
    if (missing.empty()) return colors;
    ReportMissing(event, "promo popup. has no values for: " + missing);
    // Colours that were found are dropped as well, so that theme colours are not combined with
    // defaults in one popup.
    return PromoPopupColors{};
}

// Gives an empty text for an unknown event. The package's texts are added first, because the title
// can be asked for before a popup or screen of the event has registered them.
std::string SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    auto* event = Find(eventId);
    if (event == nullptr) return {};
    event->Packages().TryAddLocalizationSettings(Events::Core::EventPackageType::Resources);
    return Text(*event, Keys::Title);
}

// Returns a complete set of colours or null. An unknown event gives null without a report, while
// missing colours are reported first.
std::shared_ptr<Events::Core::EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
    auto* event = Find(eventId);
    if (event == nullptr) return nullptr;
    auto data = std::make_shared<Events::Core::EventWinScreenData>();
    // ReadColors fills the new object through these pointers and does not keep them; data owns the
    // fields for the whole call.
    const auto error = ReadColors(*event, _themes,
                                  {{"um_event_preparation_win_screen_gradient_top", &data->GradientTop},
                                   {"um_event_preparation_win_screen_gradient_center", &data->GradientCenter},
                                   {"um_event_preparation_win_screen_gradient_bottom", &data->GradientBottom},
                                   {"um_event_preparation_win_screen_overlay_top", &data->OverlayTop},
                                   {"um_event_preparation_win_screen_overlay_bottom", &data->OverlayBottom},
                                   {"um_event_preparation_win_screen_button", &data->ButtonFill},
                                   {"um_event_preparation_win_screen_shadow", &data->Shadow}});
    // An empty text means that no key was missing. Otherwise the partly filled object is let go,
    // so callers need to test for null and not for single colours.
    if (error.empty()) return data;
    ReportMissing(*event, error);
    return nullptr;
}

// Null has three causes here: the event is unknown, its package data asks for no custom action
// sheet, or a colour is missing. The first two are ordinary cases and are not reported.
std::shared_ptr<Events::Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    auto* event = Find(eventId);
    if (event == nullptr || !event->Packages().Data().NeedCustomActionSheet()) return nullptr;
    auto data = std::make_shared<Events::Core::EventActionSheetData>();
    const auto error = ReadColors(*event, _themes,
                                  {{"um_event_preparation_action_sheet_text", &data->TextDefault},
                                   {"um_event_preparation_action_sheet_text_disabled", &data->TextDisabled},
                                   {"um_event_preparation_action_sheet_background", &data->SheetBackground},
                                   {"um_event_preparation_action_sheet_pressed", &data->BackgroundPressed},
                                   {"um_event_preparation_action_sheet_separator", &data->Separator}});
    // The same all-or-nothing rule as for the win screen: one missing colour is enough to withhold
    // the whole sheet.
    if (error.empty()) return data;
    ReportMissing(*event, error);
    return nullptr;
}

}  // namespace Quillfern::Event::Preparation
