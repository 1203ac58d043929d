#pragma once
// LazyLoadReferenceWithType: a reference to a packaged asset, kept as the
// type name of its kind and its name, that is loaded from the resource store
// on first access and held from then on (the store's reference is released
// when the holder goes). The store must outlive the reference.
//
//   LazyLoadReferenceWithType ref(resources, "JsonAsset", "Configs/rate_texts");
//   if (auto json = ref.GetAsset<Engine::Assets::JsonAsset>()) { ... }

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/resources.h"

namespace Quillfern::Native {

class LazyLoadReferenceWithType {
public:
    LazyLoadReferenceWithType() = default;
    LazyLoadReferenceWithType(Engine::Assets::Resources& resources, std::string typeName, std::string name);
    ~LazyLoadReferenceWithType();
    LazyLoadReferenceWithType(const LazyLoadReferenceWithType&) = delete;
    LazyLoadReferenceWithType& operator=(const LazyLoadReferenceWithType&) = delete;

    // The asset, loaded on first access; null when nothing is stored, the type
    // name names no asset kind, or the asset does not load (see LastError).
    std::shared_ptr<void> asset();
    // Whether a reference (a store and a name) is stored.
    [[nodiscard]] bool isSet() const { return _resources != nullptr && !_name.empty(); }
    // Whether a stored reference no longer leads to an asset.
    bool isBroken() { return isSet() && asset() == nullptr; }
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& typeName() const { return _typeName; }
    // The asset kind the type name names, resolved on the first call and then kept.
    std::optional<std::type_index> GetObjectType();
    // The asset when it is a T, else null.
    template <typename T>
    std::shared_ptr<T> GetAsset() {
        auto loaded = asset();
        if (loaded == nullptr || GetObjectType() != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(loaded);
    }
    [[nodiscard]] const std::string& LastError() const { return _error; }

private:
    struct Kind {
        std::type_index type;
        std::function<std::shared_ptr<void>(Engine::Assets::Resources&, const std::string&, std::string&)> load;
        std::function<void(Engine::Assets::Resources&, const std::string&)> release;
    };
    [[nodiscard]] static std::optional<Kind> FindKind(const std::string& typeName);

    Engine::Assets::Resources* _resources = nullptr;
    std::string _typeName;
    std::string _name;
    std::optional<Kind> _kind;
    bool _resolved = false;
    bool _tried = false;
    std::shared_ptr<void> _asset;
    std::string _error;
};

}  // namespace Quillfern::Native
