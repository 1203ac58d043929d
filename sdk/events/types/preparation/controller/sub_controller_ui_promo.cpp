// SubControllerUi: the promo popup in its three looks, with the event's
// Resources theme and texts registered while it is open.
#include <tuple>
#include <utility>

#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/preparation/assets/event_preparation_data_assets.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/ui/common/themed_ui_targets.h"
#include "sdk/events/ui/popups/common_popup_contents.h"
#include "sdk/events/ui/popups/common_popups.h"

namespace Quillfern::Event::Preparation {

namespace {

using PackageType = PackagesController::PackageType;
using PromoType = EventPreparationPromoPopupType;

// Serves twice: as the popup's screen id, and as the placement handed to the event screen when the
// player goes there from this popup.
constexpr const char* PromoScreenId = "g_promo_popup";
constexpr const char* PromoText = "um_holiday_promo_popup_text";
constexpr const char* PlayNow = "um_holiday_play_now";

// A content template of the package, kept inactive on the template shelf.
template <typename T>
std::shared_ptr<T> Shelved(std::shared_ptr<T> content) {
    // Null passes through unchanged, so callers can wrap the load directly and check the result
    // once afterwards.
    if (content) ShelvePackageTemplate(content->GetGameObject());
    return content;
}

}  // namespace

// The last argument is returnToWinScreen: a screen reached from the promo popup does not lead back
// to the win screen.
bool SubControllerUi::TryOpenEventScreenFromPromoPopup(PreparationEvent& event) {
    return OpenEventScreen(event.EventId(), PromoScreenId, false);
}

// Picks the look from the package data, registers theme and texts, fills the settings and opens
// the popup. It returns true after a successful open, and then the event's data also records that
// the promo was shown.
bool SubControllerUi::OpenPromoPopup(PreparationEvent& event, const std::string& placement,
                                     std::function<void()> onOpen, std::function<void()> onClosed, bool animated) {
    auto* core = CoreUi();
    if (core == nullptr) return false;
    auto& packages = event.Packages();
    const auto data = packages.GetResourcesData();
    if (!data) return false;
    const auto type = data->PromoPopupType;
    // The type comes from package data, so a value outside the three handled looks is turned away
    // before anything is loaded or registered.
    if (type != PromoType::Default && type != PromoType::DefaultWithCloseButton && type != PromoType::WithGradient) {
        return false;
    }
    // The callbacks below run after this method has returned. They therefore look the event up by
    // id again and do nothing to one that is gone.
    const std::uint32_t eventId = event.EventId();
    // OK and close take the registrations back; play leaves them to the event screen.
    const auto release = [this, eventId] {
        if (auto* live = Find(eventId)) live->RemoveThemeLocalizationAndSoundSettings(PackageType::Resources);
    };
    const auto click = [this, eventId] {
        if (_sounds != nullptr) _sounds->PlayClickSound(eventId);
    };
    // The click sound comes before the release, because the release also takes away the event's
    // sound settings.
    const auto dismiss = [click, release] {
        click();
        release();
    };
    // The press is recorded in the onboarding before the event screen is tried, so it counts even
    // if that screen does not open.
    const auto play = [this, click, eventId] {
        click();
        if (auto* live = Find(eventId)) {
            live->Onboarding().PromoPopupClick();
            TryOpenEventScreenFromPromoPopup(*live);
        }
    };
    const auto sorting = GetPopupsOverrideSettings();

    // What both looks carry alike.
    const auto fill = [&](auto& settings, auto content) {
        // A generic lambda, as the two settings types share these field names. It moves onOpen and
        // onClosed out of the parameters, so it may run once per call; the two branches below each
        // call it once and exclude each other.
        settings.ScreenId = PromoScreenId;
        // The texts are looked up at this point, so the package's localization must already be
        // registered when fill runs.
        settings.LocalizedTitle = Text(event, Keys::Title);
        settings.LocalizedText = Text(event, PromoText);
        settings.LocalizedPlayButton = Text(event, PlayNow);
        settings.OnOpen = std::move(onOpen);
        settings.OnClosed = std::move(onClosed);
        settings.OnPlayPressed = play;
        settings.OnClosePressed = dismiss;
        settings.PopupContentTemplate = std::move(content);
        settings.AnalyticsEventMeta = event.AnalyticsMeta();
        settings.Segment = event.ContentSegment();
        settings.OpenPlacement = placement;
        std::tie(settings.IsOverrideSorting, settings.SortingIndex) = sorting;
    };

    bool opened = false;
    if (type == PromoType::WithGradient) {
        auto content = Shelved(packages.GetObject<Events::Core::CommonPromoPopupWithGradientContent>(
            PackageType::Resources, data->PromoWithGradientContentPath));
        // The checks run left to right and stop at the first failure: without content neither
        // theme nor texts are registered. Both must be in place before the next lines, since
        // GetPromoPopupColors reads the theme and fill reads the texts.
        if (!content || !packages.TryAddThemesSettings(PackageType::Resources) ||
            !packages.TryAddLocalizationSettings(PackageType::Resources)) {
            return false;
        }
        // If a colour is missing this is a full set of defaults, and the popup still opens with
        // it.
        const auto colors = GetPromoPopupColors(event);
        Events::Core::CommonPromoPopupWithGradientSettings settings;
        fill(settings, std::move(content));
        settings.GradientColorTop = Events::Core::ToEngineColor(colors.GradientTop);
        settings.GradientColorBottom = Events::Core::ToEngineColor(colors.GradientBottom);
        settings.ButtonShadowColor = Events::Core::ToEngineColor(colors.ButtonShadow);
        opened = Events::Core::OpenCommonPromoWithGradient(*core, settings, animated);
    } else {
        auto content = Shelved(
            packages.GetObject<Events::Core::CommonPromoPopupContent>(PackageType::Resources, data->PromoContentPath));
        // The same order as in the gradient branch: content first, then the theme, then the texts
        // that fill needs.
        if (!content || !packages.TryAddThemesSettings(PackageType::Resources) ||
            !packages.TryAddLocalizationSettings(PackageType::Resources)) {
            return false;
        }
        Events::Core::CommonPromoPopupSettings settings;
        fill(settings, std::move(content));
        settings.EventType = Constants::Common::TypeId;
        settings.LocalizedOkButton = Text(event, Keys::Ok);
        // OK and close share one handler, so both ways of declining the popup play the click and
        // release the registrations.
        settings.OnOkPressed = dismiss;
        // An event without a finish strategy leaves FinishDateTime at its default.
        if (const auto* finish = event.FinishStrategy()) {
            settings.FinishDateTime = Events::Core::DateTimeExt::FromUnixTimestamp(finish->FinishTime());
        }
        // These are handed over as keys, unlike the title and button texts above, which are
        // already looked up.
        settings.LocDKey = "um_holiday_timer_d";
        settings.LocHKey = "um_holiday_timer_h";
        settings.LocMKey = "um_holiday_timer_m";
        settings.LocSKey = "um_holiday_timer_s";
        // The two plain looks differ in this flag alone: Default gives false,
        // DefaultWithCloseButton gives true.
        settings.NeedCloseButton = type == PromoType::DefaultWithCloseButton;
        opened = Events::Core::OpenCommonPromo(*core, settings, animated);
    }
    // No button can be pressed on a popup that did not open, so the release its handlers would do
    // happens here.
    if (!opened) {
        release();
        return false;
    }
    // Marked after the open has succeeded, so a failed attempt leaves the promo recorded as it was
    // before.
    event.EventData().SetPromoPopupShown(true);
    return true;
}

}  // namespace Quillfern::Event::Preparation
