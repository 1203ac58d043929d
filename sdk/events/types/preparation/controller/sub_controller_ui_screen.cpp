// SubControllerUi: the event screen, the tutorial popup and the win-screen
// cards' package assets.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/packages/asset_bundle_reader.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/assets/event_preparation_field_settings.h"
#include "sdk/events/types/preparation/assets/event_preparation_sprites_settings.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/controller/sub_controller_processor.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui.h"
#include "sdk/events/types/preparation/event/packages_validator.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/types/preparation/ui/screen/helper/event_preparation_screen_helper.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/events/ui/popups/common_slider_pages.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Event::Preparation {

namespace {

using PackageType = PackagesController::PackageType;
constexpr std::uint32_t TypeId = Constants::Common::TypeId;
// The theme controller takes the package part as a plain number, hence the cast.
constexpr auto ResourcesPart = static_cast<std::uint32_t>(PackageType::Resources);

std::shared_ptr<IEventPreparationScreenWindows>& ScreenWindows() {
    // A function-local static: one instance shared by all SubControllerUi objects, created empty
    // on first use and filled by SetScreenWindows.
    static std::shared_ptr<IEventPreparationScreenWindows> windows;
    return windows;
}

// A picture of the Resources package: a "Bytes" asset holding a PNG. A required one the package lacks is
// reported and costs the package its copy; an optional one (a template's marked picture) is left out.
EventPreparationPictureSource Pictures(PreparationEvent& event, bool required = true) {
    // The returned source holds the event by reference and must not be used after the event is
    // gone.
    return [&event, required](const std::string& name) -> EventPreparationPicture {
        auto& packages = event.Packages();
        auto bytes = required ? packages.GetObject<Events::Core::BytesBundleAsset>(PackageType::Resources, name)
                              : packages.FindObject<Events::Core::BytesBundleAsset>(PackageType::Resources, name);
        if (!bytes) return nullptr;
        std::string error;
        auto texture = Engine::Texture::DecodePng(bytes->Bytes, name, error);
        // Bytes that are present but do not decode are reported whether or not the picture is
        // required. The caller gets null, just as for a missing picture.
        if (!texture) {
            EventPreparationAnalytics::GameHandledException(
                PackageType::Resources, Events::Core::ExceptionReason::invalid_value, name,
                fmt::format("event_id:{}. error: {}", event.EventId(), error));
            return nullptr;
        }
        return Engine::Sprite::FromTexture(std::move(texture));
    };
}

// A template made from the package, kept inactive on the template shelf.
template <typename T>
std::shared_ptr<T> Shelved(std::shared_ptr<T> component) {
    // A null component is passed on, so the caller can test the result after shelving.
    if (component) ShelvePackageTemplate(component->GetGameObject());
    return component;
}

// Collects the ids the balance is checked against. Null entries are skipped and a missing list
// gives an empty result: the items A, null, B become A, B.
std::vector<ItemSetting> Ids(const std::optional<std::vector<std::shared_ptr<EventPreparationItemSettings>>>& items) {
    std::vector<ItemSetting> ids;
    if (items) {
        for (const auto& item : *items) {
            if (item) ids.push_back({item->Id()});
        }
    }
    return ids;
}

// The result is empty both for a missing list and for an empty one. The caller that must tell them
// apart looks at the optional itself.
std::vector<ItemSetting> Ids(const std::optional<EventPreparationItemsSettings::LightingList>& lighting) {
    std::vector<ItemSetting> ids;
    if (lighting) {
        for (const auto& entry : *lighting) {
            if (entry) ids.push_back({entry->Id()});
        }
    }
    return ids;
}

// An invalid asset of the Resources package, reported as the packages controller reports them.
void Report(PreparationEvent& event, const std::string& name, const std::string& error) {
    // The report is tied to the downloaded package; without one nothing is sent.
    if (const auto* package = event.Packages().GetDownloadedPackage(PackageType::Resources)) {
        EventPreparationAnalytics::GameHandledException(*package, Events::Core::ExceptionReason::invalid_value, name,
                                                        fmt::format("event_id:{}. error: {}", event.EventId(), error));
    }
}

// The asset passes its own check; otherwise it is reported.
bool Checked(PreparationEvent& event, const IPreparationEventValidation& asset, const std::string& name) {
    // The asset writes its reason into error, which becomes the text of the report.
    std::string error;
    if (asset.IsDataValid(error)) return true;
    Report(event, name, error);
    return false;
}

// The gradient promo card's look: {"Sprite": png, "Background": png, "TitleColor": [r,g,b,a], "TextColor": [..]}.
struct PromoWidgetAsset {
    static constexpr std::string_view BundleAssetType = "EventPreparationPromoWidgetScriptable";
    static std::shared_ptr<PromoWidgetAsset> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error) {
        // With exceptions switched off, malformed JSON comes back as a discarded value instead of
        // throwing, so the next test catches bad syntax as well as a root that is not an object.
        const auto root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            error = std::string(BundleAssetType) + " is not a JSON object";
            return nullptr;
        }
        auto asset = std::make_shared<PromoWidgetAsset>();
        // Returns false just for a value of the wrong type. A key that is absent or null counts as
        // fine and leaves the default in place.
        const auto text = [&](const char* key, std::string& out) {
            const auto found = root.find(key);
            if (found == root.end() || found->is_null()) return true;
            if (!found->is_string()) return false;
            out = found->get<std::string>();
            return true;
        };
        // Follows the same rule for absent and null keys. [1, 0.5, 0, 1] becomes r 1, g 0.5, b 0,
        // a 1 without any scaling, while [1, 0.5, 0] is refused for its length.
        const auto color = [&](const char* key, Engine::Color& out) {
            const auto found = root.find(key);
            if (found == root.end() || found->is_null()) return true;
            if (!found->is_array() || found->size() != 4) return false;
            float v[4];
            for (std::size_t i = 0; i < 4; ++i) {
                if (!(*found)[i].is_number()) return false;
                v[i] = (*found)[i].get<float>();
            }
            // Written after all four values have been checked, so a bad element does not leave a
            // half-set colour.
            out = {v[0], v[1], v[2], v[3]};
            return true;
        };
        for (const auto* key : {"Sprite", "Background"}) {
            // The first letter tells the two keys apart: 'S' for "Sprite", otherwise "Background".
            // A further key in this list would need a different choice.
            if (!text(key, key[0] == 'S' ? asset->Sprite : asset->Background)) {
                error = std::string("\"") + key + "\" is not a text";
                return nullptr;
            }
        }
        for (const auto* key : {"TitleColor", "TextColor"}) {
            // Both keys start with 'T', so the second letter decides: 'i' for "TitleColor", 'e'
            // for "TextColor".
            if (!color(key, key[1] == 'i' ? asset->Look.TitleColor : asset->Look.TextColor)) {
                error = std::string("\"") + key + "\" is not four numbers";
                return nullptr;
            }
        }
        return asset;
    }
    // Names of picture assets, not the pictures. GetPromoWidgetScriptable loads them later; an
    // empty name means the look has no such picture.
    std::string Sprite, Background;
    EventPreparationPromoWidgetScriptable Look;
};

}  // namespace

// Makes a loaded object usable as a template: inactive, and parented to the shared shelf. The
// finish popups, the promo popup and the event screen all pass their package content through here
// before use.
void ShelvePackageTemplate(Engine::GameObject& object) {
    object.SetActive(false);
    // The anchored position is read before the move and written back at the end, so the change of
    // parent does not shift the template. An object without a RectTransform is just switched off
    // and moved.
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&object.GetTransform());
    const auto anchored = rect != nullptr ? rect->AnchoredPosition() : Engine::Vector2{};
    object.GetTransform().SetParent(&UI::Templates::Shelf().GetTransform(), Engine::WorldPositionStays::No);
    if (rect == nullptr) return;
    // A template with its own canvas does not get its old position back; it is stretched over its
    // parent: anchors from 0,0 to 1,1 with a zero size delta mean exactly the parent's size.
    if (object.GetComponent<Engine::UI::Canvas>()) {
        // A window's own canvas was fitted to the screen's pixels while it stood at the scene root; as a
        // window it fills its parent again, whatever the units of the canvas it opens in.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalScale({1, 1, 1});
        return;
    }
    rect->SetAnchoredPosition(anchored);
}

// Must be called before an event screen can open: OpenEventScreen returns false while no windows
// are set. A later call replaces the earlier object for every SubControllerUi.
void SubControllerUi::SetScreenWindows(std::shared_ptr<IEventPreparationScreenWindows> windows) {
    ScreenWindows() = std::move(windows);
}

// False also when there is no window manager or no window is open.
bool SubControllerUi::IsEventScreenOnTop() const {
    auto* windows = GetWindowManager();
    auto* top = windows ? windows->GetTop() : nullptr;
    return top != nullptr && top->ScreenId() == "ge_screen";
}

// Loads and checks all that the event screen needs and fills settings and scene. The result tells
// the caller which package is at fault, Resources or the balance. After a failure both outputs may
// be partly filled and should be dropped. ScreenWindows must be set beforehand, which
// OpenEventScreen checks.
SubControllerUi::ScreenLoad SubControllerUi::LoadScreenSettings(PreparationEvent& event,
                                                                EventPreparationScreenSettings& settings,
                                                                std::shared_ptr<UI::UiSceneSettingsBase>& scene) {
    auto& packages = event.Packages();
    const auto data = packages.GetResourcesData();
    if (!data) return ScreenLoad::ResourcesFailed;
    const auto texts = packages.GetObject<Localization::EventLocalizationFiles>(PackageType::Resources,
                                                                                data->LocalizationTextFilesPath);
    auto finishContent = Shelved(
        packages.GetObject<Events::Core::CommonFinishPopupContent>(PackageType::Resources, data->FinishContentWinPath));
    auto tutorials =
        Shelved(packages.GetObject<Engine::UI::RectTransform>(PackageType::Resources, data->TutorialsPath));
    auto field = packages.GetObject<EventPreparationFieldSettings>(PackageType::Resources, data->FieldSettingsPath);
    const auto themes =
        packages.GetObject<Events::Core::EventThemesProviderAsset>(PackageType::Resources, data->ThemesProviderPath);
    const auto sounds = packages.GetObject<Events::Core::EventSoundSettingsAsset>(PackageType::Resources,
                                                                                  data->SoundEngineSettingsPath);
    // All loads are tried before this test, and one missing asset is enough to fail; from here on
    // the pointers can be used without further checks.
    if (!texts || !finishContent || !tutorials || !field || !themes || !sounds) return ScreenLoad::ResourcesFailed;
    // Pictures are resolved before the check, so the field is validated with the pictures it
    // actually received.
    field->ResolvePictures(Pictures(event));
    if (!Checked(event, *field, data->FieldSettingsPath)) return ScreenLoad::ResourcesFailed;
    // The scene gets the optional kind of picture source: a marked picture the package lacks is
    // left out and does not fail the load.
    scene = ScreenWindows()->LoadSceneSettings(event, data->UiSceneSettingsPath, Pictures(event, false));
    if (!scene) return ScreenLoad::ResourcesFailed;

    std::shared_ptr<EventPreparationFieldTabletSettings> tablet;
    // On other devices the pointer stays null and goes into the settings that way. On a tablet the
    // asset is required, and lacking it fails the load even though the ordinary field settings are
    // valid.
    if (Core::ScreenUtils::IsTablet()) {
        tablet = packages.GetObject<EventPreparationFieldTabletSettings>(PackageType::Resources,
                                                                         Constants::Common::FieldTabletSettingsName);
        if (!tablet) return ScreenLoad::ResourcesFailed;
        tablet->ResolvePictures(Pictures(event));
        if (!Checked(event, *tablet, Constants::Common::FieldTabletSettingsName)) return ScreenLoad::ResourcesFailed;
    }

    // The balance must fit the field's items and lightings.
    const auto& items = *field->ItemsSettings();
    const auto itemIds = Ids(items.Items());
    const auto lightingIds = Ids(items.Lighting());
    // Null stands for a field without a lighting list, which differs from a list that is present
    // but empty.
    const auto* lighting = items.Lighting() ? &lightingIds : nullptr;
    // A failed update is not yet fatal: if the segment balance the event already has fits these
    // ids, loading goes on with that one.
    if (!packages.Balance().TryUpdateBalanceBeforeEventScreen(itemIds, lighting)) {
        const auto* segment = event.GetSegmentBalance();
        // Kept as the reported reason when there is no segment balance at all; otherwise
        // IsDataValid supplies its own text.
        std::string error = "segment_balance_null";
        if (segment == nullptr || !segment->IsDataValid(itemIds, lighting, error)) {
            // The levels package is reported before it is removed, since the report still reads
            // from it.
            if (const auto* levels = packages.GetDownloadedPackage(PackageType::Levels)) {
                EventPreparationAnalytics::GameHandledException(
                    *levels, Events::Core::ExceptionReason::invalid_value, "SegmentBalance",
                    fmt::format("event_id:{}. error: {}", event.EventId(), error));
                packages.RemovePackage(levels);
            }
            // Cleared even when there was no levels package to remove, so the balance does not go
            // on counting as set.
            packages.Data().SetBalanceSet(false);
            return ScreenLoad::BalanceFailed;
        }
    }

    // Items that bring no sprites of their own take them from sprite groups. Three checks follow
    // in turn: the groups asset by itself, the groups against all item ids of the field, and then
    // the group names for the items currently in use.
    if (!items.HasSprites()) {
        const auto groups = packages.GetObject<EventPreparationSpritesGroupsSettings>(
            PackageType::Resources, Constants::Common::ItemsSpritesGroupsSettings);
        if (!groups || !Checked(event, *groups, Constants::Common::ItemsSpritesGroupsSettings)) {
            return ScreenLoad::ResourcesFailed;
        }
        std::vector<std::string> all;
        for (const auto& item : itemIds) all.push_back(item.id);
        std::string error;
        if (!groups->IsDataValid(all, error)) {
            Report(event, Constants::Common::ItemsSpritesGroupsSettings, error);
            return ScreenLoad::ResourcesFailed;
        }
        std::vector<std::string> names;
        if (!PackagesValidator::IsDataValidAndGetGroupsNames(
                *packages.GetDownloadedPackage(PackageType::Resources), event.EventId(),
                EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(event, items), groups.get(), names)) {
            return ScreenLoad::ResourcesFailed;
        }
        // Loads the sets named for the current items, not every group of the package. One bad set
        // fails the whole load; those already added are dropped with the caller's settings.
        for (const auto& name : names) {
            auto set = packages.GetObject<EventPreparationSpritesSettings>(PackageType::Resources, name);
            if (!set) return ScreenLoad::ResourcesFailed;
            set->ResolvePictures(Pictures(event));
            if (!Checked(event, *set, name)) return ScreenLoad::ResourcesFailed;
            settings.ItemsSpritesSettings.push_back(std::move(set));
        }
    }

    // The registration comes after the last check, so a failed load has no theme, texts or sounds
    // of its own to take back.
    event.AddThemeLocalizationAndSoundSettings(themes->Provider, texts->Files, sounds->Settings,
                                               PackageType::Resources);
    settings.FieldSettings = std::move(field);
    settings.FieldTabletSettings = std::move(tablet);
    settings.FinishWinContent = std::move(finishContent);
    // The pages are taken from the shelved tutorial template, the same page type that
    // OpenTutorialPopup accepts.
    settings.TutorialPages =
        Events::Core::CommonTutorialSliderPagesScriptable::FromTemplate(tutorials->GetGameObject()).TutorialPages;
    settings.IsNewAnimation = data->IsNewAnimations;
    return ScreenLoad::Ok;
}

// Opens the event screen in steps: check the event and its balance, load the assets, register the
// scene settings, hand over the unload callback, then open. The banner placement and the promo
// popup's placement arrive here as plain text and are passed on unchanged.
bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement, bool returnToWinScreen) {
    auto* event = Find(eventId);
    auto* core = CoreUi();
    auto* windows = core != nullptr ? dynamic_cast<UI::WindowsManager*>(core->GetWindowsManager()) : nullptr;
    if (event == nullptr || windows == nullptr || !ScreenWindows()) return false;
    // An unprepared balance ends the attempt before any asset is loaded and without touching the
    // packages.
    const auto* segment = event->GetSegmentBalance();
    if (segment == nullptr || !segment->IsPrepared) return false;

    EventPreparationScreenSettings settings;
    std::shared_ptr<UI::UiSceneSettingsBase> scene;
    switch (LoadScreenSettings(*event, settings, scene)) {
        case ScreenLoad::Ok:
            break;
        case ScreenLoad::ResourcesFailed:
            // The next banner tap downloads the package again.
            event->Packages().RemovePackage(event->Packages().GetDownloadedPackage(PackageType::Resources));
            return false;
        // Nothing to remove here: LoadScreenSettings has already dropped the levels package and
        // cleared the balance flag.
        case ScreenLoad::BalanceFailed:
            return false;
    }

    // Registered under the event's type and id before the screen opens; the unload callback
    // removes it under the same pair.
    core->AddSceneSettingsEvent(TypeId, eventId, scene);
    settings.Event = event;
    settings.Placement = placement;
    settings.ReturnToWinScreen = returnToWinScreen;
    std::tie(settings.IsOverrideSortingOrder, settings.SortingOrder) = core->GetOverrideSettings();
    std::tie(settings.IsOverrideParticlesSortingLayer, settings.ParticlesSortingLayer) =
        core->GetParticlesOverrideSettings();
    // The screen's theme and sounds go with it; its texts stay for the popups and cards that still name them.
    settings.OnUnload = [this, core, eventId] {
        if (auto* live = Find(eventId)) {
            live->RemoveThemeSettings(PackageType::Resources);
            live->RemoveSoundSettings(PackageType::Resources);
        } else {
            // Without the event its own remove methods cannot be used, so the theme and sounds are
            // removed directly from their controllers by id. Otherwise they would stay registered
            // for an event that no longer exists.
            if (_themes != nullptr) _themes->RemoveThemesProvider(TypeId, eventId, ResourcesPart);
            if (_sounds != nullptr) _sounds->RemoveSettings(eventId, SoundsPart::Resources);
        }
        core->RemoveSceneSettingsEvent(TypeId, eventId);
    };
    core->SetCurrent(TypeId, eventId);
    // The current event is set just before this call, so it is already known while the screen is
    // being opened.
    if (ScreenWindows()->Open(*windows, settings)) return true;
    // After a failed open the callback is run by hand, so the theme, sounds and scene settings do
    // not stay registered.
    settings.OnUnload();
    return false;
}

// Builds the tutorial popup from page templates and returns whether it opened. Texts are looked up
// while the settings are filled, so the event's localization should be registered before the call.
bool SubControllerUi::OpenTutorialPopup(
    PreparationEvent& event, const std::vector<std::shared_ptr<Events::Core::CommonTutorialSliderPage>>& pages,
    int startIndex, std::function<void()> onPopupClosed) {
    auto* core = CoreUi();
    if (core == nullptr) return false;
    Events::Core::CommonTutorialPopupSettings settings;
    settings.LocalizedTitle = Text(event, "um_holiday_tutorial_title");
    settings.LocalizedButtonNext = Text(event, "um_holiday_tutorial_continue");
    settings.LocalizedButtonDone = Text(event, Keys::Ok);
    settings.PagesTemplates = pages;
    settings.StartIndex = startIndex;
    settings.OnOpen = [&event] { event.Onboarding().OpenTutorial(); };
    settings.OnPageChanged = [&event](int index) { event.Onboarding().ChangeTutorialSlide(index); };
    settings.OnClosed = std::move(onPopupClosed);
    // Copies the sound controller pointer and the id, so the click handler needs neither this
    // object nor the event.
    settings.SoundClick = [sounds = _sounds, id = event.EventId()] {
        if (sounds != nullptr) sounds->PlayClickSound(id);
    };
    // Gives the text for a key together with a flag for Arabic, which is false when there is no
    // localization controller.
    settings.Translator = [this, &event](const std::string& key) {
        return std::pair{Text(event, key.c_str()), _localization != nullptr && _localization->IsArabic()};
    };
    settings.AnalyticsEventMeta = event.AnalyticsMeta();
    settings.Segment = event.ContentSegment();
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = GetPopupsOverrideSettings();
    return Events::Core::OpenCommonTutorial(*core, settings, true);
}

// Returns the two win-screen widget templates, taken from the cache if they were made before. An
// empty result means there is no current Resources package or no data in it; a single null member
// means that one template could not be made.
EventPreparationWidgetTemplates SubControllerUi::GetWidgetTemplates(const PreparationEvent& event) const {
    auto& packages = event.Packages();
    // Tested before the cache, so templates made earlier are not handed out while the event has no
    // current Resources package.
    if (packages.GetCurrentPackage(PackageType::Resources) == nullptr) return {};
    if (const auto found = _widgetTemplates.find(event.EventId()); found != _widgetTemplates.end()) {
        return found->second;
    }
    const auto data = packages.GetResourcesData();
    if (!data) return {};
    const auto made = [&packages](const std::string& path) -> std::shared_ptr<Engine::GameObject> {
        auto rect = Shelved(packages.GetObject<Engine::UI::RectTransform>(PackageType::Resources, path));
        if (!rect) return nullptr;
        // The result shares ownership of the game object itself, so the template stays alive after
        // the RectTransform pointer is gone.
        return std::static_pointer_cast<Engine::GameObject>(rect->GetGameObject().shared_from_this());
    };
    EventPreparationWidgetTemplates templates{made(data->WinScreenWidgetBasePath),
                                              made(data->WinScreenWidgetContentPath)};
    // Cached when both templates exist. If one is missing, the next call tries to load them again.
    if (templates.Base && templates.Content) _widgetTemplates[event.EventId()] = templates;
    return templates;
}

// Builds the promo card's look anew on each call; nothing is cached here. Null means that the
// package, its data or the asset is missing.
std::shared_ptr<const EventPreparationPromoWidgetScriptable> SubControllerUi::GetPromoWidgetScriptable(
    const PreparationEvent& event) const {
    auto& packages = event.Packages();
    if (packages.GetCurrentPackage(PackageType::Resources) == nullptr) return nullptr;
    const auto data = packages.GetResourcesData();
    if (!data) return nullptr;
    const auto asset =
        packages.GetObject<PromoWidgetAsset>(PackageType::Resources, data->WinScreenPromoWidgetScriptablePath);
    if (!asset) return nullptr;
    // A copy is filled with the pictures, so the loaded asset keeps just its colours and picture
    // names.
    auto look = std::make_shared<EventPreparationPromoWidgetScriptable>(asset->Look);
    auto& live = const_cast<PreparationEvent&>(event);
    const auto pictures = Pictures(live);
    // An empty name is skipped, since the picture was not asked for. A name that is given counts
    // as required, yet if it cannot be loaded the look is still returned, with that picture null.
    if (!asset->Sprite.empty()) look->Sprite = pictures(asset->Sprite);
    if (!asset->Background.empty()) look->Background = pictures(asset->Background);
    return look;
}

}  // namespace Quillfern::Event::Preparation
