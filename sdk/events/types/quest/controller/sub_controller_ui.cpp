/*
 * Opens the quest's screens and popups and reads what they need from the event's packages.
 * Initialize stores the framework's UI and themes pointers; both may be null, and the methods
 * check for that before they use them. A typical popup call tests the event, reads the bundle
 * record with GetBundle, loads the template named in it, dresses it with package pictures, fills a
 * settings struct and passes that on. The event screen goes through an opener kept per event id,
 * which calls back into the internal methods here.
 */
#include "sdk/events/types/quest/controller/sub_controller_ui.h"

#include <fmt/format.h>

#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/core/common/themes/common_event_fast_themes_access.h"
#include "sdk/events/core/packages/asset_bundle_reader.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/analytics/bramblerun_event_onboarding_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event_screen_opener.h"
#include "sdk/events/types/quest/controller/bramblerun_package_records.h"
#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings_reader.h"
#include "sdk/events/types/quest/ui/bramblerun_package_picture.h"
#include "sdk/events/types/quest/ui/bramblerun_popup_order.h"
#include "sdk/events/types/quest/ui/bramblerun_reward_pages.h"
#include "sdk/events/types/quest/ui/bramblerun_screen_colors.h"
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_vc.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/events/ui/popups/common_slider_pages.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Events::Bramblerun {

namespace {

// Gives the first package of the wanted type in the event's configuration, or null when the
// configuration has no package list or no such type. The pointer goes into that configuration and
// is not owned, so it must not outlive it.
const Core::MasterConfigEventPackage* ConfigPackage(const BramblerunEvent& event, Core::EventPackageType type) {
    const auto& packages = event.Config().Packages;
    if (!packages) return nullptr;
    for (const auto& package : *packages) {
        if (package.PackageType == static_cast<std::uint32_t>(type)) return &package;
    }
    return nullptr;
}

// The reward pages record: template names, made into pages by the caller.
//   {"AwardPageSolo": "..", "AwardPageAdditional": "..",
//    "CommonRewardPages": [{"RewardType": 2, "RewardPage": ".."}]}
struct RewardPagesAsset {
    static constexpr std::string_view BundleAssetType = "BramblerunEventRewardsSliderPagesScriptable";
    std::string AwardPageSolo, AwardPageAdditional;
    std::vector<std::pair<Core::EventsRewardType, std::string>> Pages;

    // Turns a package record into page names. On failure it returns null and leaves the reason in
    // error; the two award fields are read first, so a fault there ends the read before the page
    // list is looked at.
    static std::shared_ptr<RewardPagesAsset> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error) {
        const auto root = ParsePackageRecord(bytes, BundleAssetType, error);
        if (!root) return nullptr;
        auto asset = std::make_shared<RewardPagesAsset>();
        if (!ReadRecordField(*root, "AwardPageSolo", asset->AwardPageSolo, error) ||
            !ReadRecordField(*root, "AwardPageAdditional", asset->AwardPageAdditional, error)) {
            return nullptr;
        }
        const auto pages = root->find("CommonRewardPages");
        // The list is optional: when the key is absent or null, the record is accepted with only
        // its two award pages. A value of another kind, such as a string, is an error.
        if (pages == root->end() || pages->is_null()) return asset;
        if (!pages->is_array()) {
            error = "CommonRewardPages needs an array";
            return nullptr;
        }
        // One malformed item rejects the whole record, so callers never see a partly filled page
        // list. An item with RewardType 2 and RewardPage "coins" adds the enum value 2 paired with
        // "coins"; a RewardType given as the string "2" fails.
        for (const auto& item : *pages) {
            if (!item.is_object() || !item.contains("RewardType") || !item["RewardType"].is_number_integer() ||
                !item.contains("RewardPage") || !item["RewardPage"].is_string()) {
                error = "a reward page needs an integer RewardType and a RewardPage name";
                return nullptr;
            }
            asset->Pages.emplace_back(static_cast<Core::EventsRewardType>(item["RewardType"].get<int>()),
                                      item["RewardPage"].get<std::string>());
        }
        return asset;
    }
};

}  // namespace

SubControllerUi::SubControllerUi(BramblerunController& controller, bool useOpenFade)
    : _controller(controller), _withFade(useOpenFade) {}

// Defined here because destroying the unique_ptr values in _openers needs the full
// BramblerunEventScreenOpener type, which is included above.
SubControllerUi::~SubControllerUi() = default;

void SubControllerUi::AddSceneSettings(std::uint32_t eventId, std::shared_ptr<UI::UiSceneSettingsBase> settings) {
    if (_ui != nullptr && settings != nullptr) {
        _ui->AddSceneSettingsEvent(Constants::Common::EventTypeId, eventId, std::move(settings));
    }
}

void SubControllerUi::RemoveSceneSettings(std::uint32_t eventId) {
    if (_ui != nullptr) _ui->RemoveSceneSettingsEvent(Constants::Common::EventTypeId, eventId);
}

// Keeps plain pointers that this class does not own, so both objects must stay alive while it uses
// them. The widget callbacks set here capture this and read the package when they are called, so
// they must not be called once this object is destroyed.
void SubControllerUi::Initialize(Core::SubControllerUi* ui, Core::SubControllerThemes* themes) {
    _ui = ui;
    _themes = themes;
    // The win-screen cards take their templates from the event's resources package.
    if (_controller.WinScreenWidgets) {
        _controller.WinScreenWidgets->Provider().WidgetTemplates = [this](const BramblerunEvent& event) {
            auto [base, content] = GetWidgetTemplates(event);
            return BramblerunWidgetTemplates{std::move(base), std::move(content)};
        };
        _controller.WinScreenWidgets->Provider().PromoWidgetScriptable = [this](const BramblerunEvent& event) {
            return GetPromoWidgetScriptable(event);
        };
    }
}

std::shared_ptr<BramblerunEvent> SubControllerUi::Find(std::uint32_t eventId) const {
    return _controller.Processor.GetEvent(eventId);
}

std::string SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    const auto event = Find(eventId);
    if (event == nullptr || !event->IsCanShowFullUi()) return {};
    return _controller.Localization.GetTitle(eventId).value_or("");
}

std::shared_ptr<BramblerunEventBundleData> SubControllerUi::GetBundle(const BramblerunEvent& event) const {
    const auto* package = ConfigPackage(event, Core::EventPackageType::Resources);
    auto* packages = _controller.PackagesService();
    if (package == nullptr || packages == nullptr) return nullptr;
    auto asset = packages->GetBundleResource<BundleDataAsset>(package->PackageType, package->PackageId, event.EventId(),
                                                              BundlePath::BundleData);
    if (asset == nullptr) return nullptr;
    // An aliasing shared_ptr: it points at Data but shares ownership of the whole asset, so the
    // record stays valid as long as the caller holds the result.
    return {asset, &asset->Data};
}

// Common path for loading one named asset of a package as T. Null means no packages service, an
// empty name or a resource that could not be had. T decides the extra step: a type derived from
// Engine::Component has its object switched off, while plain records such as RewardPagesAsset are
// returned as they are.
template <typename T>
std::shared_ptr<T> SubControllerUi::PackageAsset(const BramblerunEvent& event,
                                                 const Core::MasterConfigEventPackage& package,
                                                 const std::string& name) const {
    auto* packages = _controller.PackagesService();
    if (packages == nullptr || name.empty()) return nullptr;
    auto made = packages->GetBundleResource<T>(package.PackageType, package.PackageId, event.EventId(), name);
    // A template waits inactive; the windows show copies of it.
    if constexpr (std::is_base_of_v<Engine::Component, T>) {
        if (made != nullptr) made->GetGameObject().SetActive(false);
    }
    return made;
}

template <typename T>
std::shared_ptr<T> SubControllerUi::ResourceTemplate(const BramblerunEvent& event, const std::string& name) const {
    const auto* package = ConfigPackage(event, Core::EventPackageType::Resources);
    return package != nullptr ? PackageAsset<T>(event, *package, name) : nullptr;
}

// A picture that cannot be loaded gives null without a report from here. Bytes that are there but
// do not decode as PNG are reported with the name and the error, and also give null.
std::shared_ptr<const Engine::Sprite> SubControllerUi::PackagePicture(const BramblerunEvent& event,
                                                                      const Core::MasterConfigEventPackage& package,
                                                                      const std::string& name) const {
    const auto bytes = PackageAsset<Core::BytesBundleAsset>(event, package, name);
    if (bytes == nullptr) return nullptr;
    std::string error;
    auto texture = Engine::Texture::DecodePng(bytes->Bytes, name, error);
    if (texture == nullptr) {
        ReportPackageProblem(event, fmt::format("{}: {}", name, error), Core::ExceptionReason::invalid_value);
        return nullptr;
    }
    return Engine::Sprite::FromTexture(std::move(texture));
}

std::shared_ptr<const BramblerunEventScreenSettingsScriptable> SubControllerUi::GetScreenSettings(
    const BramblerunEvent& event) const {
    // Here the package comes from the current packages in the event's meta, while GetBundle takes
    // its package from the configuration. Both must have a Resources entry, or there are no
    // settings.
    const auto* meta = event.MetaData();
    if (meta == nullptr || !meta->PackagesData || !meta->PackagesData->Current) return nullptr;
    const Core::MasterConfigEventPackage* package = nullptr;
    for (const auto& current : *meta->PackagesData->Current) {
        if (current.PackageType == static_cast<std::uint32_t>(Core::EventPackageType::Resources)) package = &current;
    }
    const auto bundle = GetBundle(event);
    if (package == nullptr || bundle == nullptr) return nullptr;
    const auto record = PackageAsset<BramblerunEventScreenSettingsRecord>(event, *package, bundle->ScreenSettingsPath);
    if (record == nullptr) return nullptr;
    // The lookups refer to the event and to locals of this call, so the reader below has to use
    // them before it returns and must not keep them.
    BramblerunScreenSettingsLookups lookups;
    lookups.Picture = [&](const std::string& name) { return PackagePicture(event, *package, name); };
    // A template's object is owned through its root's components; its marked pictures come from the
    // same package.
    lookups.Template = [&](const std::string& name) -> std::shared_ptr<Engine::GameObject> {
        const auto root = PackageAsset<Engine::UI::RectTransform>(event, *package, name);
        if (root == nullptr) return nullptr;
        DressWithPackagePictures(event, root.get());
        return std::static_pointer_cast<Engine::GameObject>(root->GetGameObject().shared_from_this());
    };
    std::string error;
    auto settings = ReadBramblerunEventScreenSettings(record->Root, lookups, error);
    if (settings == nullptr) {
        ReportPackageProblem(event, fmt::format("{}: {}", bundle->ScreenSettingsPath, error),
                             Core::ExceptionReason::invalid_value);
    }
    return settings;
}

std::shared_ptr<BramblerunEventRewardsSliderPagesScriptable> SubControllerUi::GetRewardPages(
    const BramblerunEvent& event) const {
    const auto bundle = GetBundle(event);
    if (bundle == nullptr) return nullptr;
    const auto asset = ResourceTemplate<RewardPagesAsset>(event, bundle->RewardsPath);
    if (asset == nullptr) return nullptr;
    const auto page = [&](const std::string& name) {
        return ResourceTemplate<Core::CommonRewardSliderPage>(event, name);
    };
    std::vector<BramblerunCommonRewardItem> items;
    // A page whose template cannot be loaded still gets its item, with a null page, so the items
    // match the record's list one for one.
    for (const auto& [type, name] : asset->Pages) items.push_back({type, page(name)});
    return std::make_shared<BramblerunEventRewardsSliderPagesScriptable>(
        page(asset->AwardPageSolo), page(asset->AwardPageAdditional), std::move(items));
}

std::shared_ptr<Core::CommonFinishPopupContent> SubControllerUi::GetFinishContentLose(
    const BramblerunEvent& event) const {
    const auto bundle = GetBundle(event);
    if (bundle == nullptr) return nullptr;
    auto content = ResourceTemplate<Core::CommonFinishPopupContent>(event, bundle->FinishContentLosePath);
    // No null test is needed in between, because DressWithPackagePictures returns at once for null
    // content; a missing template simply comes back as null.
    DressWithPackagePictures(event, content.get());
    return content;
}

std::shared_ptr<BramblerunWelcomePopupContent> SubControllerUi::GetWelcomeContent(const BramblerunEvent& event) const {
    const auto bundle = GetBundle(event);
    if (bundle == nullptr) return nullptr;
    auto content = ResourceTemplate<BramblerunWelcomePopupContent>(event, bundle->WelcomePopupContent);
    DressWithPackagePictures(event, content.get());
    return content;
}

void SubControllerUi::DressWithPackagePictures(const BramblerunEvent& event, Engine::Component* content) const {
    // The content's marked pictures come from the same package. One it lacks is left out, one it
    // cannot decode is reported and left out; either way that Image keeps its colour.
    const auto* package = ConfigPackage(event, Core::EventPackageType::Resources);
    if (content == nullptr || package == nullptr) return;
    BramblerunPackagePicture::Dress(content->GetGameObject(),
                                    [&](const std::string& name) { return PackagePicture(event, *package, name); });
}

std::shared_ptr<const BramblerunEventPromoWidgetScriptable> SubControllerUi::GetPromoWidgetScriptable(
    const BramblerunEvent& event) const {
    const auto bundle = GetBundle(event);
    if (bundle == nullptr) return nullptr;
    const auto asset = ResourceTemplate<PromoWidgetAsset>(event, bundle->WinScreenPromoWidgetScriptablePath);
    if (asset == nullptr) return nullptr;
    // Works on a copy, so the pictures are set on this result and the record held by the asset
    // stays as it was read.
    auto look = std::make_shared<BramblerunEventPromoWidgetScriptable>(asset->Data);
    // A picture the package lacks or cannot decode is left out; the card keeps its texts.
    const auto* package = ConfigPackage(event, Core::EventPackageType::Resources);
    // package can be dereferenced without a test: asset came through ResourceTemplate, which
    // returns null when the configuration has no Resources package.
    const auto picture = [&](const std::string& name) { return PackagePicture(event, *package, name); };
    look->SpritePicture = picture(look->Sprite);
    look->BackgroundPicture = picture(look->Background);
    return look;
}

// Returns the base card first and its content second. Without a bundle record both are null;
// otherwise each is null on its own when its template cannot be loaded, so a caller has to test
// both.
std::pair<std::shared_ptr<Engine::GameObject>, std::shared_ptr<Engine::GameObject>> SubControllerUi::GetWidgetTemplates(
    const BramblerunEvent& event) const {
    const auto bundle = GetBundle(event);
    if (bundle == nullptr) return {};
    // A template's object is owned through its root's components.
    const auto object = [&](const std::string& name) -> std::shared_ptr<Engine::GameObject> {
        const auto root = ResourceTemplate<Engine::UI::RectTransform>(event, name);
        if (root == nullptr) return nullptr;
        return std::static_pointer_cast<Engine::GameObject>(root->GetGameObject().shared_from_this());
    };
    return {object(bundle->WinScreenWidgetBasePath), object(bundle->WinScreenWidgetContentPath)};
}

void SubControllerUi::ReportMissingColors(const BramblerunEvent& event, const std::string& message) const {
    ReportPackageProblem(event, message, Core::ExceptionReason::no_data);
}

// With meta and a Resources package the report carries both. Otherwise it goes out as a handled
// exception under a name built from the event id: id 4711 gives ev_4711_resources_0.
void SubControllerUi::ReportPackageProblem(const BramblerunEvent& event, const std::string& message,
                                           Core::ExceptionReason reason) const {
    const auto* meta = event.MetaData();
    const auto* package = ConfigPackage(event, Core::EventPackageType::Resources);
    if (meta != nullptr && package != nullptr) {
        BramblerunAnalytics::PackageException(*meta, *package, message, reason);
        return;
    }
    BramblerunAnalytics::HandledException("packages", fmt::format("ev_{}_resources_0", event.EventId()), message,
                                          reason);
}

// The returned function holds this and a copy of the id, not the event, so it does not depend on
// the event's lifetime, but it must not be used after this object is gone. With no themes set it
// returns false for every key, the same as for a colour that was not found.
BramblerunColorLookup SubControllerUi::ColorLookup(std::uint32_t eventId) const {
    // The event's theme as it is: no global or parts fallbacks.
    return [this, eventId](const std::string& key, Themes::Color& color) {
        return _themes != nullptr &&
               _themes->GetColor(Constants::Common::EventTypeId, eventId, key, color, false, false);
    };
}

// Null comes about in two ways. The first test ends quietly: the event is unknown, terminated,
// unable to show its full UI or has no sequence. A failed colour read is reported with the message
// in colors.Missing.
std::shared_ptr<Core::EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
    const auto event = Find(eventId);
    if (event == nullptr || event->IsTerminated() || !event->IsCanShowFullUi() || !event->UseSequence()) {
        return nullptr;
    }
    auto colors = ReadWinScreenColors(ColorLookup(eventId));
    if (colors.Data == nullptr) {
        ReportMissingColors(*event, colors.Missing);
        return nullptr;
    }
    if (_themes != nullptr) {
        colors.Data->ThemesAccess = std::make_shared<Core::CommonEventFastThemesAccessRoot>(
            *_themes, Constants::Common::EventTypeId, eventId, std::nullopt, true, true);
    }
    return colors.Data;
}

// Data is made only when the bundle record sets UseCustomActionSheet; without the flag the result
// is null and nothing is reported here. With it, a failed colour read is reported and gives null
// too.
std::shared_ptr<Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    const auto event = Find(eventId);
    if (event == nullptr || event->IsTerminated() || !event->IsCanShowFullUi()) return nullptr;
    const auto bundle = GetBundle(*event);
    if (bundle == nullptr || !bundle->UseCustomActionSheet) return nullptr;
    auto colors = ReadActionSheetColors(ColorLookup(eventId));
    if (colors.Data == nullptr) {
        ReportMissingColors(*event, colors.Missing);
        return nullptr;
    }
    return colors.Data;
}

// onClosed is passed on without a move, so it is still intact if a second event is tried after the
// first one declined. The lambdas capture it by reference, so the helper has to run them before
// this method returns.
bool SubControllerUi::TryShowPopup(std::function<void()> onClosed) {
    const auto events = _controller.Processor.Events();
    if (events.empty()) return false;
    return TryShowStartScreenPopup(
        events, [](BramblerunEvent& e) { return e.StartDate(); },
        [&](BramblerunEvent& e) { return e.TryShowWelcomePopupFromStartScreen(onClosed); },
        [&](BramblerunEvent& e) { return e.TryShowFinishPopupFromStartScreen(onClosed); });
}

// Only finish popups are offered on the win screen; there is no welcome callback here, unlike in
// TryShowPopup.
bool SubControllerUi::TryShowPopupOnWinScreen(std::function<void()> onClosed) {
    const auto events = _controller.Processor.Events();
    if (events.empty()) return false;
    return TryShowWinScreenPopup(events,
                                 [&](BramblerunEvent& e) { return e.TryShowFinishPopupFromWinScreen(onClosed); });
}

bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    const auto event = Find(eventId);
    return event != nullptr && TryOpenEventScreen(event, false, placement);
}

bool SubControllerUi::TryOpenEventScreenFromBanner(const std::shared_ptr<BramblerunEvent>& event) {
    return TryOpenEventScreen(event, false, PlacementBanner);
}

// Passes true for fromWinScreen, which makes TryOpenEventScreen ask the opener's
// NeedTryOpenEventScreen first. Opening from the banner or by id passes false and skips that
// question.
bool SubControllerUi::TryOpenEventScreenFromWidget(const std::shared_ptr<BramblerunEvent>& event) {
    return TryOpenEventScreen(event, true, PlacementWinScreen);
}

BramblerunEventScreenOpener& SubControllerUi::Opener(const std::shared_ptr<BramblerunEvent>& event) {
    // The lookup makes an empty slot for a new id, hence the null test comes before Ev() is
    // called. Instances are compared by address, so a new event with id 7 does not reuse the
    // opener tied to the old instance with id 7.
    auto& slot = _openers[event->EventId()];
    // A new instance of the same id (after a new configuration) gets its own opener.
    if (slot == nullptr || &slot->Ev() != event.get()) slot = std::make_unique<BramblerunEventScreenOpener>(event);
    return *slot;
}

bool SubControllerUi::TryOpenEventScreen(const std::shared_ptr<BramblerunEvent>& event, bool fromWinScreen,
                                         const std::string& placement) {
    if (event == nullptr) return false;
    auto& opener = Opener(event);
    std::string reason;
    if (fromWinScreen && !opener.NeedTryOpenEventScreen(reason)) return false;
    const auto* meta = event->MetaData();
    // A finished event opens only if its reason is Complete; another reason returns false. If the
    // meta is gone, the reason cannot be read and the opening goes on.
    if (event->GeneralState() == BramblerunGeneralState::Finished && meta != nullptr &&
        meta->FinishReasonEnum() != BramblerunFinishReason::Complete) {
        return false;
    }
    // The flags are set before the opener runs because OpenEventScreenInternal reads them when it
    // fills the screen settings. Setting them later would give the screen the values of the
    // previous opening.
    SetCurrent(*event);
    IsPreWinScreen = false;
    IsOpenFromWinScreen = fromWinScreen;
    // The opener gets the screen, the loading screen, the alert and the start screen as callbacks
    // into this class. The first one captures the shared event, so the event stays alive as long
    // as that callback is held.
    return opener.TryOpen(
        [this, event](BramblerunEvent&, const std::string& at) { return OpenEventScreenInternal(event, at); },
        [this](BramblerunEvent& ev, std::function<void()> onClosed) {
            return OpenLoadingScreenInternal(ev, std::move(onClosed));
        },
        [this](BramblerunEvent& ev, Core::EventsAlertPopupType type, std::function<void()> first,
               std::function<void()> second, const std::string& at, bool useBack) {
            return ShowAlertPopupInternal(ev, type, std::move(first), std::move(second), at, useBack);
        },
        [this] { OpenStartScreen(); }, placement);
}

// Goes straight to the screen without an opener, so no loading or alert callback is involved.
// onDone becomes the screen's animation callback; when the screens object or the screen settings
// are missing, it is not called and the caller has only the false result to go on.
bool SubControllerUi::TryOpenEventScreenFromPreWin(const std::shared_ptr<BramblerunEvent>& event,
                                                   std::function<void()> onDone) {
    if (event == nullptr || !event->IsCanShowFullUi()) return false;
    SetCurrent(*event);
    IsOpenFromWinScreen = false;
    IsPreWinScreen = true;
    return OpenEventScreenInternal(event, PlacementPreWin, std::move(onDone));
}

bool SubControllerUi::OpenEventScreenInternal(const std::shared_ptr<BramblerunEvent>& event,
                                              const std::string& placement, std::function<void()> onAnimationDone) {
    if (_screens == nullptr || event == nullptr) return false;
    auto scriptable = GetScreenSettings(*event);
    if (scriptable == nullptr) return false;
    const auto [overrideSorting, sortingIndex] = GetOverrideSettings();
    BramblerunEventScreenSettings settings{
        event,          std::move(scriptable),      placement,       _withFade,   IsOpenFromWinScreen,
        IsPreWinScreen, std::move(onAnimationDone), overrideSorting, sortingIndex};
    return _screens->OpenEventScreen(GetWindowsManager(), settings);
}

bool SubControllerUi::OpenLoadingScreenInternal(BramblerunEvent& event, std::function<void()> onClosed) {
    if (_ui == nullptr) return false;
    return _ui->ShowLoadingScreen(
        [this, onClosed = std::move(onClosed)] {
            SoundClick();
            if (onClosed) onClosed();
        },
        event.AnalyticsEventMeta());
}

bool SubControllerUi::ShowAlertPopupInternal(BramblerunEvent& event, Core::EventsAlertPopupType type,
                                             std::function<void()> first, std::function<void()> second,
                                             const std::string& placement, bool useBack) {
    if (_ui == nullptr) return false;
    // Makes a button handler that clicks and then runs the action. An empty action still gives a
    // working handler, so the button sounds even when there is nothing to do.
    const auto wrap = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            SoundClick();
            if (action) action();
        };
    };
    const auto [overrideSorting, sortingIndex] = GetOverrideSettings();
    // The alert gets a sorting index one above the event screen's: with an index of 10 the screen
    // is given 10 and the alert 11, so the two do not share the same place in the order.
    return _ui->ShowAlertPopup(type, wrap(std::move(first)), wrap(std::move(second)), placement,
                               event.AnalyticsEventMeta(), event.GetSegment(), {}, overrideSorting, sortingIndex + 1,
                               useBack);
}

void SubControllerUi::CloseEventScreen() {
    if (_screens != nullptr) _screens->CloseEventScreen(GetWindowsManager());
}

void SubControllerUi::OnEventTerminated(const BramblerunEvent& event) {
    const auto found = _openers.find(event.EventId());
    // Only the opener made for this very instance is told. If a newer instance with the same id
    // already took the slot, the address differs and the old event's end does not disturb the new
    // opener.
    if (found != _openers.end() && found->second != nullptr && &found->second->Ev() == &event) {
        found->second->OnTerminated();
    }
}

void SubControllerUi::ClosePausePopup() {
    if (_pausePopupCloser) _pausePopupCloser(GetWindowsManager());
}

bool SubControllerUi::OpenPausePopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                                     std::function<void()> onShown, std::function<void()> onClosed, bool animated) {
    // The popup is shown by a callback held in _pausePopupOpener, and without one nothing opens.
    // The screen settings are needed too, because they hold the popup's content.
    if (event == nullptr || !_pausePopupOpener || !event->IsCanShowFullUi()) return false;
    SetCurrent(*event);
    const auto screenSettings = GetScreenSettings(*event);
    if (screenSettings == nullptr) return false;
    const auto [overrideSorting, sortingIndex] = GetOverrideSettings();
    // The event's state controller knows while the popup is up; weak, as the popup may outlive the event.
    std::weak_ptr<BramblerunEvent> weak = event;
    // Marks the pause state before the caller's handler runs, so that handler already finds it
    // set; the closing wrapper clears it in the same order. If the event is gone, the state step
    // is skipped and the caller's handler still runs.
    auto shown = [weak, onShown = std::move(onShown)] {
        if (auto ev = weak.lock()) ev->StateController().SetOpenStatePause(true);
        if (onShown) onShown();
    };
    auto closed = [weak, onClosed = std::move(onClosed)] {
        if (auto ev = weak.lock()) ev->StateController().SetOpenStatePause(false);
        if (onClosed) onClosed();
    };
    PausePopupRequest request{
        event,    placement,       std::move(shown), std::move(closed), screenSettings->PausePopupContent,
        animated, overrideSorting, sortingIndex + 1};
    // Animation is switched off for this one opening and reset right after the opener returns,
    // whether or not a popup came up, so that later popups are not affected.
    if (!animated && _ui != nullptr) _ui->SetOffIsAnimatedOnce();
    const bool opened = _pausePopupOpener(GetWindowsManager(), request);
    if (!animated && _ui != nullptr) _ui->ResetIsAnimatedOnce();
    return opened;
}

bool SubControllerUi::OpenFinishPopupLose(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                                          std::function<void()> onOpen, std::function<void()> onClosed, bool animated) {
    if (_ui == nullptr || event == nullptr || !event->IsCanShowFullUi()) return false;
    auto content = GetFinishContentLose(*event);
    if (content == nullptr) return false;
    const auto texts = _controller.Localization.GetLoseTranslations(event->EventId());
    Core::CommonFinishPopupSettings settings;
    settings.ScreenId = "bramble_run_finish_lose";
    // Texts that have no translation become empty strings, so a gap in the localization does not
    // stop the popup, while a missing content template does.
    settings.LocalizedTitle = texts.Title.value_or("");
    settings.LocalizedText = texts.Text.value_or("");
    settings.LocalizedButton = texts.Button.value_or("");
    settings.AddTimerElapsed = true;
    settings.LocalizedTimer = texts.Timer.value_or("");
    settings.OnOpen = std::move(onOpen);
    settings.OnClosed = std::move(onClosed);
    settings.OnButtonPressed = [this] { SoundClick(); };
    settings.PopupContentTemplate = std::move(content);
    settings.AnalyticsEventMeta = event->AnalyticsEventMeta();
    settings.Segment = event->GetSegment();
    settings.OpenPlacement = placement;
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = PopupSorting();
    return Core::OpenCommonFinish(*_ui, settings, animated);
}

bool SubControllerUi::OpenRewardPopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                                      std::function<void()> onOpen, std::function<void()> onClosed, bool animated) {
    if (event == nullptr) return false;
    return OpenRewardPopup(event, placement, event->Progress().GetRewards(), std::move(onOpen), std::move(onClosed),
                           animated, 0);
}

bool SubControllerUi::OpenRewardPopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                                      const std::optional<std::vector<BramblerunEventBalanceReward>>& rewards,
                                      std::function<void()> onOpen, std::function<void()> onClosed, bool animated,
                                      int startPage) {
    (void)placement;  // the framework's reward popup reports its own default placement
    if (_ui == nullptr || event == nullptr || !event->IsCanShowFullUi()) return false;
    const auto awardId = event->Awards().GetAwardId();
    const auto asset = GetRewardPages(*event);
    if (asset == nullptr) return false;
    const auto eventId = event->EventId();
    // The amount formatter captures the id by value and not the event, so it does not extend the
    // event's life or rely on it.
    auto pages = BuildRewardPages(*asset, rewards, awardId, [this, eventId](const BramblerunEventBalanceReward& r) {
        return _controller.Localization.GetAmountLocalized(eventId, static_cast<std::int32_t>(r.Amount));
    });
    // No page for the rewards means no popup. This test has to stay ahead of the move into
    // PagesTemplates further down, which takes the contents out of pages.Templates.
    if (pages.Templates.empty()) return false;
    const auto texts = _controller.Localization.GetRewardPopupTranslations(eventId);
    Core::CommonRewardPopupSettings settings;
    settings.ScreenId = "bramble_run_finish_win";
    settings.LocalizedTitle = texts.Title.value_or("");
    settings.LocalizedButtonNext = texts.Next.value_or("");
    settings.LocalizedButtonDone = texts.Done.value_or("");
    settings.PagesTemplates = std::move(pages.Templates);
    settings.OnOpen = std::move(onOpen);
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = [this] { SoundClick(); };
    settings.Translator = PageTranslator(eventId);
    settings.AnalyticsEventMeta = event->AnalyticsEventMeta();
    settings.Segment = event->GetSegment();
    settings.StartIndex = startPage;
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = PopupSorting();
    settings.SpecificPagesObjects = std::move(pages.Objects);
    return Core::OpenCommonReward(*_ui, settings, animated);
}

bool SubControllerUi::OpenTutorial(BramblerunEvent& event, int startPage, std::function<void()> onClosed,
                                   bool animated) {
    if (_ui == nullptr) return false;
    const auto bundle = GetBundle(event);
    if (bundle == nullptr) return false;
    const auto root = ResourceTemplate<Engine::UI::RectTransform>(event, bundle->TutorialsPath);
    if (root == nullptr) return false;
    // Each page's picture comes from the package; the popup copies the dressed page templates.
    DressWithPackagePictures(event, root.get());
    // FromTemplate reads the pages out of the tutorial's root object; a root without pages gives
    // false, so the popup never opens empty.
    auto pages = Core::CommonTutorialSliderPagesScriptable::FromTemplate(root->GetGameObject()).TutorialPages;
    if (pages.empty()) return false;
    const auto eventId = event.EventId();
    const auto texts = _controller.Localization.GetTutorialPopupTranslations(eventId);
    Core::CommonTutorialPopupSettings settings;
    settings.ScreenId = "bramble_run_tutorial";
    settings.LocalizedTitle = texts.Title.value_or("");
    settings.LocalizedButtonNext = texts.Next.value_or("");
    settings.LocalizedButtonDone = texts.Done.value_or("");
    settings.PagesTemplates = std::move(pages);
    // The onboarding steps are the event's saved value, read at each step (the event outlives its popups).
    const auto onboarding = [&event] {
        // A fresh controller is made per call, so a slide change starts from the value saved by
        // then and not from a copy taken when the popup was built.
        auto& data = event.DataProvider();
        return BramblerunEventOnboardingController(event.AnalyticsEventMeta(), data.Data().Onboarding,
                                                   [&data](std::uint32_t value) { data.SetOnboarding(value); });
    };
    settings.OnOpen = [onboarding] { onboarding().OpenTutorial(); };
    settings.OnPageChanged = [onboarding](int index) {
        onboarding().ChangeTutorialSlide(static_cast<std::uint32_t>(index));
    };
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = [this] { SoundClick(); };
    settings.Translator = PageTranslator(eventId);
    settings.AnalyticsEventMeta = event.AnalyticsEventMeta();
    settings.Segment = event.GetSegment();
    settings.StartIndex = startPage;
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = PopupSorting();
    return Core::OpenCommonTutorial(*_ui, settings, animated);
}

Core::GetSlideTranslation SubControllerUi::PageTranslator(std::uint32_t eventId) {
    // The Arabic flag is read once, when the translator is made, while a text is looked up when it
    // is asked for. A key without a translation gives an empty text with the same flag. The
    // translator captures this, so it must not be used after this object is gone.
    const bool isArabic = _controller.Localization.IsArabic();
    return [this, eventId, isArabic](const std::string& key) {
        return std::pair<std::string, bool>{_controller.Localization.GetTranslation(eventId, key, true).value_or(""),
                                            isArabic};
    };
}

bool SubControllerUi::OpenWelcomePopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                                       std::function<void()> onOpen, std::function<void()> onToEvent,
                                       std::function<void()> onContinue, std::function<void()> onClosed,
                                       bool animated) {
    // The templated Open call needs the concrete manager, so the interface is cast down; a null or
    // different manager gives false. A non-null result also proves that _ui is set, which is why
    // _ui is used below without a test.
    auto* windows = dynamic_cast<UI::WindowsManager*>(GetWindowsManager());
    if (windows == nullptr || event == nullptr) return false;
    auto content = GetWelcomeContent(*event);
    if (content == nullptr) return false;
    // From here to the reset there is no early return. Adding one would leave the animation
    // switched off for the next popup, so new checks belong above this line.
    if (!animated) _ui->SetOffIsAnimatedOnce();
    const auto [title, text] = _controller.Localization.GetWelcomePopupTranslations(event->EventId());
    SetCurrent(*event);
    BramblerunWelcomePopupSettings settings;
    settings.ScreenId = BramblerunWelcomePopupVc::DefaultScreenId;
    settings.Ev = event;
    settings.LocalizedTitle = title.value_or("");
    settings.LocalizedText = text.value_or("");
    settings.OnOpen = std::move(onOpen);
    settings.OnToEventButtonClick = std::move(onToEvent);
    settings.OnContinueButtonClick = std::move(onContinue);
    settings.OnClosed = std::move(onClosed);
    settings.SoundClick = [this] { SoundClick(); };
    settings.AnalyticsEventMeta = event->AnalyticsEventMeta();
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = PopupSorting();
    // FinishDate is in seconds and the factory takes milliseconds: 1700000000 becomes
    // 1700000000000. The widening to 64 bits comes before the multiplication because such a
    // product does not fit into 32 bits.
    settings.FinishDateTime =
        Engine::DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(event->FinishDate()) * 1000);
    settings.Segment = event->GetSegment();
    settings.OpenPlacement = placement;
    settings.BrambleContent = std::move(content);
    // The popup checks its event's termination after these notices.
    settings.SubscribeCloseNotices = [controller = &_controller,
                                      weak = std::weak_ptr<BramblerunEvent>(event)](std::function<void()> handler) {
        // One handler serves up to three notices: a changed event collection, a changed event
        // state and the event's end. If the event is already gone, only the collection notice is
        // subscribed. The subscriptions are handed to the caller to hold.
        std::vector<Quillfern::Core::Subscription> notices;
        notices.push_back(controller->Processor.OnEventCollectionModified().Subscribe(handler));
        if (const auto ev = weak.lock()) {
            notices.push_back(ev->EventStateChanged().Subscribe(handler));
            notices.push_back(ev->EventTerminated().Subscribe(handler));
        }
        return notices;
    };
    const bool opened =
        windows->Open<BramblerunWelcomePopupVc, BramblerunWelcomePopupSettings>(settings, true) != nullptr;
    if (!animated) _ui->ResetIsAnimatedOnce();
    return opened;
}

void SubControllerUi::CloseFinishPopup() {
    // The finish popup on screen can be the lose popup or the reward popup, so both are asked to
    // close and the caller need not know which was shown.
    if (_ui == nullptr) return;
    _ui->CloseCommonPopup<Core::CommonFinishPopupVc>(true);
    _ui->CloseCommonPopup<Core::CommonRewardPopupVc>(true);
}

void SubControllerUi::CloseWelcomePopup() {
    if (auto* windows = dynamic_cast<UI::WindowsManager*>(GetWindowsManager())) {
        windows->Close<BramblerunWelcomePopupVc>(true);
    }
}

UI::IWindowsManager* SubControllerUi::GetWindowsManager() const {
    return _ui != nullptr ? _ui->GetWindowsManager() : nullptr;
}

void SubControllerUi::SetCurrent(const BramblerunEvent& event) {
    if (_ui != nullptr) _ui->SetCurrent(Constants::Common::EventTypeId, event.EventId());
}

void SubControllerUi::OpenStartScreen() {
    if (_ui != nullptr) _ui->OpenStartScreen();
}

void SubControllerUi::ReturnToWinScreen() {
    if (_ui != nullptr) _ui->ReturnToWinScreen();
}

void SubControllerUi::RequestShowPopup() const {
    // Counted before the UI test, so requests made while there is no UI are included.
    ++_showPopupRequests;
    if (_ui != nullptr) _ui->RequestShowPopup();
}

void SubControllerUi::OnTerminateWidgetRequest(const Ui::Widgets::QuillWidgetId& widgetId) const {
    if (_ui != nullptr) _ui->OnTerminateWidgetRequest(widgetId);
}

std::uint32_t SubControllerUi::GetSystemId() const {
    return _ui != nullptr ? _ui->GetSystemId() : 0;
}

std::shared_ptr<Engine::GameObject> SubControllerUi::GetBaseWidgetTemplate() const {
    return _ui != nullptr ? _ui->GetBaseWidgetTemplate() : nullptr;
}

std::shared_ptr<Engine::GameObject> SubControllerUi::GetPromoWidgetContentTemplate() const {
    return _ui != nullptr ? _ui->GetPromoWidgetContentTemplate() : nullptr;
}

// Gives popups the same override flag as the screen and an index one higher: {true, 20} becomes
// {true, 21}. Without a UI the base is {false, 0}, so the result is {false, 1}.
std::pair<bool, int> SubControllerUi::PopupSorting() const {
    const auto [overrideSorting, sortingIndex] = GetOverrideSettings();
    return {overrideSorting, sortingIndex + 1};
}

std::pair<bool, int> SubControllerUi::GetOverrideSettings() const {
    return _ui != nullptr ? _ui->GetOverrideSettings() : std::pair<bool, int>{false, 0};
}

void SubControllerUi::SoundClick() const {
    _controller.Sounds.SoundClick();
}

}  // namespace Quillfern::Events::Bramblerun
