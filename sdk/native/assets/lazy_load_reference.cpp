/*
 * Resolves a type name to an asset kind and loads the named asset from the store at most once.
 * FindKind pairs a type id with matching load and release functions, which lets the class hold the
 * asset as a void pointer. The destructor releases through the same kind, and GetAsset compares
 * type ids before it casts back.
 */
#include "sdk/native/assets/lazy_load_reference.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/text/font_face.h"

namespace Quillfern::Native {

namespace {

template <typename T>
auto Loader() {
    return [](Engine::Assets::Resources& resources, const std::string& name, std::string& error) {
        // The void pointer shares ownership with the typed one, so the asset is still destroyed as
        // a T.
        return std::static_pointer_cast<void>(resources.Load<T>(name, error));
    };
}

template <typename T>
auto Releaser() {
    return [](Engine::Assets::Resources& resources, const std::string& name) { resources.Release<T>(name); };
}

}  // namespace

// Names match whole and case-sensitively; a new asset kind needs its own branch here.
std::optional<LazyLoadReferenceWithType::Kind> LazyLoadReferenceWithType::FindKind(const std::string& typeName) {
    using namespace Engine::Assets;
    if (typeName == "Sprite") return Kind{typeid(Engine::Sprite), Loader<Engine::Sprite>(), Releaser<Engine::Sprite>()};
    if (typeName == "SpriteAtlas") {
        return Kind{typeid(Engine::SpriteAtlas), Loader<Engine::SpriteAtlas>(), Releaser<Engine::SpriteAtlas>()};
    }
    if (typeName == "FontFace") {
        return Kind{typeid(Engine::FontFace), Loader<Engine::FontFace>(), Releaser<Engine::FontFace>()};
    }
    if (typeName == "AudioClip") {
        return Kind{typeid(Engine::AudioClip), Loader<Engine::AudioClip>(), Releaser<Engine::AudioClip>()};
    }
    if (typeName == "JsonAsset") return Kind{typeid(JsonAsset), Loader<JsonAsset>(), Releaser<JsonAsset>()};
    if (typeName == "TextAsset") return Kind{typeid(TextAsset), Loader<TextAsset>(), Releaser<TextAsset>()};
    return std::nullopt;
}

LazyLoadReferenceWithType::LazyLoadReferenceWithType(Engine::Assets::Resources& resources, std::string typeName,
                                                     std::string name)
    : _resources(&resources), _typeName(std::move(typeName)), _name(std::move(name)) {}

LazyLoadReferenceWithType::~LazyLoadReferenceWithType() {
    // Only a load that produced an asset is paired with a release.
    if (_asset != nullptr && _kind) _kind->release(*_resources, _name);
}

std::optional<std::type_index> LazyLoadReferenceWithType::GetObjectType() {
    // A separate flag is needed because an empty _kind is also the kept answer for an unknown type
    // name.
    if (!_resolved) {
        _kind = FindKind(_typeName);
        _resolved = true;
    }
    if (!_kind) return std::nullopt;
    return _kind->type;
}

std::shared_ptr<void> LazyLoadReferenceWithType::asset() {
    if (_asset != nullptr || _tried || !isSet()) return _asset;
    // Set before the attempt, so a failed load is not repeated: later calls return null and _error
    // keeps the reason.
    _tried = true;
    if (!GetObjectType()) {
        _error = "unknown asset type '" + _typeName + "' of '" + _name + "'";
        return nullptr;
    }
    _asset = _kind->load(*_resources, _name, _error);
    return _asset;
}

}  // namespace Quillfern::Native
