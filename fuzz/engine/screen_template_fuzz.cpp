// A window template (the JSON tree of objects and components under
// data/templates) read and instantiated under a canvas, as a phone and as a
// tablet in landscape. A text that is not a template gives no object and a
// reason; any crash, sanitizer report or escaping exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/screen_template.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fuzz/common/fuzz_temp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end of the process and never torn down: the world must outlive the canvas.
    static auto* pump = new Engine::FramePump();
    static auto* canvas = [] {
        auto* object = new std::shared_ptr<Engine::GameObject>(Engine::UI::RectTransform::Create("Canvas"));
        (*object)->AddComponent<Engine::UI::Canvas>();
        return object;
    }();
    // Nested templates are looked up in an empty folder.
    static const Engine::Assets::TemplateStore store(HdFuzz::TempFolder("templates").string());
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& [kind, landscape] :
         {std::pair{Engine::DeviceKind::Phone, false}, std::pair{Engine::DeviceKind::Tablet, true}}) {
        auto made = store.InstantiateFromText("Fuzz", text, kind, landscape, &(*canvas)->GetTransform());
        if (!made.object) {
            if (made.error.empty()) std::abort();
            continue;
        }
        Engine::Destroy(*made.object);
    }
    pump->Step();
    return 0;
}
