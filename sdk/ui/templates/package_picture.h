#pragma once
// PackagePicture: marks an Image of a template that an event package carries
// with the name of its picture (a PNG) in that package; whoever loads the
// template from the package puts the picture on the Image (Dress). A template
// object without the picture keeps the Image's own colour. Each event kind
// registers it under the type name its packages use:
//
//   {"type": "Image", "color": "#C8643CFF"},
//   {"type": "BramblerunPackagePicture", "picture": "finish_lose_picture"}

#include <functional>
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/behaviour.h"
#include "engine/ui/image.h"

namespace Quillfern::UI {

class PackagePicture : public Engine::Behaviour {
public:
    std::string Picture;

    // Every marked Image under `root` (itself included, inactive ones too) shows the picture that
    // `load` gives for its name, in white so it keeps its own colours. A null answer (the package
    // lacks the picture or cannot decode it) leaves that Image as it was.
    static void Dress(Engine::GameObject& root,
                      const std::function<Engine::UI::SpritePtr(const std::string& name)>& load);
};

// Registers the mark under `typeName` with its field "picture", once.
void RegisterPackagePicture(Engine::Assets::ComponentRegistry& registry, const std::string& typeName);

}  // namespace Quillfern::UI
