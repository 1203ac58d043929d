#pragma once
// AssetBundleReader: assets of a package's save file read as an
// EventAssetBundle, opened on every call and closed at its end (assets
// taken stay valid). A missing file gives nothing silently; a file that
// does not load as a bundle, or an asset that does not make its type, is
// reported as read_exception and gives nothing.
//
// Asset types are BundleAsset types (by their manifest type) or components:
// a component asked for by name comes from the bundle's "Template" asset of
// that name, made into a live object at the scene root (the caller owns it)
// whose root carries the component.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/screen_template.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "sdk/events/core/packages/i_packages_reporter.h"
#include "sdk/net/bundles/event_asset_bundle.h"

namespace Quillfern::Events::Core {

// The framework's packages are the shared typed bundles.
using Bundles::BundleAsset;
using Bundles::BytesBundleAsset;
using Bundles::EventAssetBundle;
using Bundles::TextBundleAsset;

class AssetBundleReader {
public:
    static constexpr std::string_view TemplateAssetType = "Template";

    explicit AssetBundleReader(std::shared_ptr<IPackagesReporter> reporter) : _reporter(std::move(reporter)) {}

    // Sets, for every name of the map, whether the bundle holds it; false
    // when there is no bundle.
    bool TryCheckResourcesExists(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId,
                                 std::map<std::string, bool>& names) const;

    // The first asset of type T.
    template <typename T>
    std::shared_ptr<T> GetResource(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId) const {
        if constexpr (BundleAsset<T>) {
            const auto bundle = Load(packageType, packageId, eventId);
            if (!bundle) return nullptr;
            return Make<T>(*bundle, bundle->Find(std::string(T::BundleAssetType)), packageType, packageId, eventId);
        } else {
            return nullptr;
        }
    }

    // The asset of type T named `name`; for a component type, the component
    // of the template of that name.
    template <typename T>
    std::shared_ptr<T> GetResource(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId,
                                   const std::string& name) const {
        const auto bundle = Load(packageType, packageId, eventId);
        if (!bundle) return nullptr;
        if constexpr (BundleAsset<T>) {
            if (const auto* asset = bundle->Find(std::string(T::BundleAssetType), &name)) {
                return Make<T>(*bundle, asset, packageType, packageId, eventId);
            }
        }
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            const auto object = Instantiate(*bundle, name, packageType, packageId, eventId);
            return object ? object->template GetComponent<T>() : nullptr;
        }
        return nullptr;
    }

private:
    std::shared_ptr<EventAssetBundle> Load(std::uint32_t packageType, std::uint32_t packageId,
                                           std::uint32_t eventId) const;
    // The asset's bytes, or nothing with the failure reported.
    std::optional<std::vector<std::uint8_t>> Read(const EventAssetBundle& bundle, const EventAssetBundle::Asset& asset,
                                                  std::uint32_t packageType, std::uint32_t packageId,
                                                  std::uint32_t eventId) const;
    std::shared_ptr<Engine::GameObject> Instantiate(const EventAssetBundle& bundle, const std::string& name,
                                                    std::uint32_t packageType, std::uint32_t packageId,
                                                    std::uint32_t eventId) const;
    void ReportAsset(const std::string& assetName, const std::string& error, std::uint32_t packageType,
                     std::uint32_t packageId, std::uint32_t eventId) const;

    template <BundleAsset T>
    std::shared_ptr<T> Make(const EventAssetBundle& bundle, const EventAssetBundle::Asset* asset,
                            std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId) const {
        if (asset == nullptr) return nullptr;
        auto bytes = Read(bundle, *asset, packageType, packageId, eventId);
        if (!bytes) return nullptr;
        std::string error;
        auto made = T::FromBundleBytes(std::move(*bytes), error);
        if (!made) ReportAsset(asset->Name, error, packageType, packageId, eventId);
        return made;
    }

    std::shared_ptr<IPackagesReporter> _reporter;
};

}  // namespace Quillfern::Events::Core
