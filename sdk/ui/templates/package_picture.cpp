/*
 * Puts loaded sprites on the Images that carry a picture mark, and registers that mark as a
 * template component. The registered field fills Picture while a template is read; Dress later
 * walks the finished object tree and asks the caller's loader for the sprite of that name.
 */
#include "sdk/ui/templates/package_picture.h"

#include "engine/assets/template_fields.h"
#include "engine/core/game_object.h"

namespace Quillfern::UI {

void PackagePicture::Dress(Engine::GameObject& root,
                           const std::function<Engine::UI::SpritePtr(const std::string& name)>& load) {
    if (!load) return;
    for (const auto& mark : root.GetComponentsInChildren<PackagePicture>(Engine::IncludeInactive::Yes)) {
        // An unnamed mark, a mark without an Image beside it and a null sprite skip just that
        // object; the loop goes on with the rest.
        if (mark->Picture.empty()) continue;
        auto image = mark->GetGameObject().GetComponent<Engine::UI::Image>();
        if (image == nullptr) continue;
        auto picture = load(mark->Picture);
        if (picture == nullptr) continue;
        image->SetSprite(std::move(picture));
        image->SetColor({1, 1, 1, 1});
    }
}

void RegisterPackagePicture(Engine::Assets::ComponentRegistry& registry, const std::string& typeName) {
    if (registry.Find(typeName) != nullptr) return;
    auto& entry = Engine::Assets::RegisterType<PackagePicture>(registry, typeName);
    Engine::Assets::Field<PackagePicture>(entry, "picture", [](PackagePicture& mark, const nlohmann::json& j) {
        return Engine::Assets::ReadString(j, mark.Picture);
    });
}

}  // namespace Quillfern::UI
