#pragma once
// BramblerunPackagePicture: marks an Image of a quest template with the name
// of its picture (a PNG) in the event's resources package; whoever loads the
// template from that package puts the picture on the Image (Dress). A
// template object without the picture keeps the Image's own colour.
//
//   {"type": "Image", "color": "#C8643CFF"},
//   {"type": "BramblerunPackagePicture", "picture": "finish_lose_picture"}

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunPackagePicture : public Engine::Behaviour {
public:
    std::string Picture;

    // Every marked Image under `root` (itself included, inactive ones too) shows the picture that
    // `load` gives for its name, in white so it keeps its own colours. A null answer (the package
    // lacks the picture or cannot decode it) leaves that Image as it was.
    static void Dress(Engine::GameObject& root,
                      const std::function<Engine::UI::SpritePtr(const std::string& name)>& load);
};

}  // namespace Quillfern::Events::Bramblerun
