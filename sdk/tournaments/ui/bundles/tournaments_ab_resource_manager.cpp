/*
 * Opens a tournament bundle from bytes in memory and builds a TournamentsBundleData from the JSON
 * root asset inside it. LoadBundleData starts a routine on the shared host: LoadResourcesAsync
 * directly, or WaitAndLoad when a load is already running. Both routines are static and hold the
 * manager weakly, so they lock it again after a wait and stop without a callback once it is gone.
 * `_isLoading` and `_isCanceled` are the state they share, and a cancel is noticed only at the
 * checks between steps. The bundle stays open after a success, because the Load methods read from
 * it later.
 */
#include "sdk/tournaments/ui/bundles/tournaments_ab_resource_manager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/core/json_text.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/net/qfcs/asset_bundle.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"
#include "sdk/ui/standard/slided_pop_up.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments {

namespace {

using nlohmann::json;

// Reads a color written as exactly four numbers, in the order the Color is built from. One bad
// element rejects the whole value, so [1,1,1,0.8] is taken as it stands while [1,1,1] or
// [1,1,"1",1] gives `fallback`. The numbers are not clamped.
Engine::Color ColorField(const json& object, const char* key, Engine::Color fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != 4) return fallback;
    float parts[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return fallback;
        parts[i] = (*it)[i].get<float>();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

std::shared_ptr<TournamentsAbResourceManager> TournamentsAbResourceManager::Create() {
    return std::shared_ptr<TournamentsAbResourceManager>(new TournamentsAbResourceManager());
}

void TournamentsAbResourceManager::LoadBundleData(const std::string& tournamentName, std::vector<std::uint8_t> bytes,
                                                  Loaded onSuccess, std::function<void()> onFailure) {
    // Wraps the caller's callback so that the routines need no knowledge of analytics: whichever
    // step fails, running this one function sends the event first and then calls `onFailure`, if
    // there is one. It is passed on by copy because the catch block below may still need it.
    auto failed = [tournamentName, onFailure = std::move(onFailure)] {
        TournamentsAnalytics::ContentError(tournamentName);
        if (onFailure) onFailure();
    };
    try {
        auto host = Core::RoutineManager::Instance();
        // Thrown only to reach the catch below, so that a missing host takes the same failure path
        // as an exception from starting the routine.
        if (!host) throw Core::RoutineManagerException("no routine host");
        if (_isLoading) {
            host->StartCor(
                WaitAndLoad(weak_from_this(), tournamentName, std::move(bytes), std::move(onSuccess), failed));
        } else {
            host->StartCor(LoadResourcesAsync(weak_from_this(), std::move(bytes), std::move(onSuccess), failed));
        }
    } catch (const std::exception&) {
        failed();
    }
}

Engine::Routine TournamentsAbResourceManager::WaitAndLoad(std::weak_ptr<TournamentsAbResourceManager> weak,
                                                          std::string /*tournamentName*/,
                                                          std::vector<std::uint8_t> bytes, Loaded onSuccess,
                                                          std::function<void()> onFailure) {
    // Polls once per frame until the running load has called EndLoad.
    while (true) {
        auto self = weak.lock();
        if (!self) co_return;
        if (!self->_isLoading) break;
        // Drops the strong reference before suspending. Otherwise the waiting routine would keep
        // the manager alive, and the weak pointer could never report that its owner let it go.
        self.reset();
        co_await Engine::Wait::NextFrame();
    }
    auto self = weak.lock();
    if (!self) co_return;
    // The load that was waited for may have left its bundle open, so that one is closed before the
    // new bytes are opened.
    self->UnloadBundle();
    self.reset();
    co_await LoadResourcesAsync(weak, std::move(bytes), std::move(onSuccess), std::move(onFailure));
}

Engine::Routine TournamentsAbResourceManager::LoadResourcesAsync(std::weak_ptr<TournamentsAbResourceManager> weak,
                                                                 std::vector<std::uint8_t> bytes, Loaded onSuccess,
                                                                 std::function<void()> onFailure) {
    if (auto self = weak.lock()) {
        self->_isLoading = true;
        // A Cancel made while no load was running leaves the flag set. Clearing it here keeps that
        // old request from stopping the new load, so only a cancel made from this point on counts.
        self->_isCanceled = false;
    } else {
        co_return;
    }
    // The bundle is opened a frame later, as the engine's asynchronous load
    // from memory would finish.
    co_await Engine::Wait::NextFrame();
    {
        // The manager may have been destroyed during the wait. This `self` ends with the block, so
        // no strong reference is held across the next wait.
        auto self = weak.lock();
        if (!self) co_return;
        self->_bundleData = QFCS::AssetBundle::LoadFromMemory(std::move(bytes));
        // Cancel is tested before the null check, so a cancelled load whose bytes also fail to
        // open ends quietly instead of running `onFailure`.
        if (self->_isCanceled) {
            self->UnloadBundle();
            self->EndLoad();
            co_return;
        }
        if (!self->_bundleData) {
            self->EndLoad();
            if (onFailure) onFailure();
            co_return;
        }
    }
    co_await Engine::Wait::NextFrame();
    auto self = weak.lock();
    if (!self) co_return;
    // Second check, for a cancel that came during the frame after opening. It is the last one: the
    // rest runs without a wait up to the callback.
    if (self->_isCanceled) {
        self->UnloadBundle();
        self->EndLoad();
        co_return;
    }
    auto data = self->ReadBundleData();
    // Ends the load before either callback runs, so a callback sees IsLoading() as false and can
    // ask for another load without waiting for this one.
    self->EndLoad();
    if (data) {
        // The bundle stays loaded: banner templates and sprites are taken
        // from it later.
        if (onSuccess) onSuccess(std::move(data));
    } else {
        // Without a readable root asset the bundle is of no use, so it is closed before the
        // failure is reported.
        self->UnloadBundle();
        if (onFailure) onFailure();
    }
}

// Does the same work as the routine but without frames, flags, callbacks or analytics. A bundle
// that opens but has no readable root asset gives null and stays loaded until the next
// UnloadBundle.
std::shared_ptr<TournamentsBundleData> TournamentsAbResourceManager::LoadBundleNow(std::vector<std::uint8_t> bytes) {
    UnloadBundle();
    _bundleData = QFCS::AssetBundle::LoadFromMemory(std::move(bytes));
    return _bundleData ? ReadBundleData() : nullptr;
}

std::optional<std::string> TournamentsAbResourceManager::LoadText(const std::string& name) const {
    if (!_bundleData || name.empty()) return std::nullopt;
    auto bytes = _bundleData->GetAsset(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<Engine::Sprite> TournamentsAbResourceManager::LoadSprite(const std::string& name) const {
    if (!_bundleData || name.empty()) return nullptr;
    const auto bytes = _bundleData->GetAsset(name);
    if (!bytes) return nullptr;
    std::string error;
    auto texture = Engine::Texture::DecodePng(*bytes, name, error);
    // The sprite covers the whole texture and is created with 100 as its second argument. A
    // picture that cannot be decoded gives null, and the decoder's message is dropped.
    return texture ? Engine::Sprite::FromTexture(texture, 100, name) : nullptr;
}

namespace {

// The inactive parent of the bundle's templates. The module keeps its bundle
// data from one scene to the next, so its templates must outlive the scene
// they were read in: the shared template shelf goes with that scene.
Engine::GameObject& BundleShelf() {
    // Held weakly, so this variable does not keep the shelf alive. A shelf that is gone or about
    // to be destroyed is replaced on the next call, and templates are never parented to a dying
    // object.
    static std::weak_ptr<Engine::GameObject> shelf;
    auto live = shelf.lock();
    if (!live || live->IsDestroyPending()) {
        live = Engine::UI::RectTransform::Create("TournamentsBundleShelf");
        live->SetActive(false);
        UI::Templates::Rect(*live).SetSizeDelta({375, 667});
        Engine::DontDestroyOnLoad(*live);
        shelf = live;
    }
    return *live;
}

}  // namespace

std::shared_ptr<Engine::GameObject> TournamentsAbResourceManager::LoadTemplate(const std::string& name) const {
    // Landscape means strictly wider than high, so a square screen of 1024 by 1024 counts as
    // portrait.
    return LoadTemplate(name, Engine::Screen::IsTablet(), Engine::Screen::Width() > Engine::Screen::Height());
}

std::shared_ptr<Engine::GameObject> TournamentsAbResourceManager::LoadTemplate(const std::string& name, bool tablet,
                                                                               bool landscape) const {
    const auto text = LoadText(name);
    if (!text) return nullptr;
    // The store is created empty because the template text comes from the bundle and is handed
    // over directly.
    const Engine::Assets::TemplateStore store({});
    auto made = store.InstantiateFromText(name, *text, tablet ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone,
                                          landscape, &BundleShelf().GetTransform());
    return made.object;
}

// Builds the data field by field. Only a missing or malformed root gives null; a section that is
// absent or has the wrong JSON type is skipped and left for TournamentsBundleData::IsValid to
// judge. Each template made here must also go into `Objects`, since the data's destructor destroys
// just what is listed there.
std::shared_ptr<TournamentsBundleData> TournamentsAbResourceManager::ReadBundleData() const {
    const auto text = LoadText(TournamentsBundleData::AssetName);
    if (!text) return nullptr;
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value
    // and is caught by the next test.
    const json root = json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return nullptr;
    auto data = std::make_shared<TournamentsBundleData>();

    if (const auto it = root.find("UiScreenSettings"); it != root.end() && it->is_object()) {
        auto settings = std::make_shared<UI::UiSceneSettings>();
        const bool landscape = Engine::Screen::Width() > Engine::Screen::Height();
        // Templates for both device kinds are built whatever the current device is, each with its
        // own layout but both with the current screen orientation.
        for (const bool tablet : {false, true}) {
            const auto list = it->find(tablet ? "Tablet" : "Phone");
            if (list == it->end() || !list->is_array()) continue;
            auto& device = tablet ? settings->tablet : settings->phone;
            for (const auto& entry : *list) {
                if (!entry.is_string()) continue;
                const auto made = LoadTemplate(entry.get<std::string>(), tablet, landscape);
                if (!made) continue;
                // Recorded before the components are looked up, so a template that has neither
                // component is still destroyed with the data. One that has both goes into both
                // lists.
                data->Objects.push_back(made);
                if (auto view = made->GetComponent<UI::AbstractWindowView>()) device.Windows.push_back(view);
                if (auto vc = made->GetComponent<UI::AbstractWindowViewController>()) {
                    device.ViewControllers.push_back(vc);
                }
            }
        }
        data->UiScreenSettings = std::move(settings);
    }
    if (const auto it = root.find("TutorialPages"); it != root.end() && it->is_array()) {
        auto pages = std::make_shared<UI::SlidedPages>();
        for (const auto& entry : *it) {
            if (!entry.is_string()) continue;
            if (auto page = LoadTemplate(entry.get<std::string>())) {
                data->Objects.push_back(page);
                // The index is the number of pages already kept, not the position in the JSON. If
                // the second of three names cannot be loaded, the first and third get 0 and 1,
                // without a gap.
                pages->Pages.push_back({static_cast<int>(pages->Pages.size()), std::move(page)});
            }
        }
        data->TutorialPages = std::move(pages);
    }
    data->AwardPageTemplate = LoadTemplate(Engine::JsonTextField(root, "AwardPageTemplate"));
    data->AwardPageTemplateAvatar = LoadTemplate(Engine::JsonTextField(root, "AwardPageTemplateAvatar"));
    // Null pages are left out of `Objects`; their empty fields make IsValid fail later.
    for (const auto& page : {data->AwardPageTemplate, data->AwardPageTemplateAvatar}) {
        if (page) data->Objects.push_back(page);
    }
    if (const auto texts = LoadText(Engine::JsonTextField(root, "Localization"))) {
        std::string error;
        if (auto files = Localization::EventLocalizationFiles::FromBundleBytes({texts->begin(), texts->end()}, error)) {
            data->Localization = files->Files;
        }
    }
    if (const auto it = root.find("Banners"); it != root.end() && it->is_array()) {
        // Creates the list even for an empty array, so "no list" and "a list with no entries" stay
        // distinct.
        data->Banners.emplace();
        for (const auto& entry : *it) {
            if (!entry.is_object()) {
                // Any entry that is not an object is kept as an empty one rather than skipped,
                // because AreBannersValid fails when it meets such an entry before the type it
                // looks for.
                data->Banners->emplace_back();
                continue;
            }
            data->Banners->push_back(TournamentsBundleBannerData{Engine::JsonTextField(entry, "BannerType"),
                                                                 Engine::JsonTextField(entry, "BannerPath")});
        }
    }
    if (const auto it = root.find("PromoWidgetAsset"); it != root.end() && it->is_object()) {
        TournamentsPromoWidgetAsset promo;
        promo.SpritePath = Engine::JsonTextField(*it, "SpritePath");
        promo.SpriteArabicPath = Engine::JsonTextField(*it, "SpriteArabicPath");
        // Only the background is loaded now. The two sprite paths stay names and are loaded from
        // the open bundle when a widget asks for one.
        promo.Background = LoadSprite(Engine::JsonTextField(*it, "Background"));
        // The struct's own defaults serve as fallbacks, so a missing TextColor stays white with an
        // alpha of 0.8.
        promo.TitleColor = ColorField(*it, "TitleColor", promo.TitleColor);
        promo.TextColor = ColorField(*it, "TextColor", promo.TextColor);
        data->PromoWidgetAsset = std::move(promo);
    }
    return data;
}

void TournamentsAbResourceManager::UnloadBundle() {
    // Unloads explicitly, since reset() only gives up this manager's reference. Calling it without
    // a bundle does nothing.
    if (_bundleData) _bundleData->Unload();
    _bundleData.reset();
}

void TournamentsAbResourceManager::UnloadData() {
    UnloadBundle();
    // A running load sees the flag at its next check, closes what it has opened and ends without a
    // callback.
    _isCanceled = true;
}

}  // namespace Quillfern::Tournaments
