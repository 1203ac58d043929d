#pragma once
// LiveOpsInPackPreviewController: the level preview bubble whose pictures
// come from the current event's levels package ("preview/<level id>").
// Pictures loaded while a screen shows are kept for reuse and released
// together, textures included, when the screen hides.

#include <memory>
#include <string>
#include <vector>

#include "sdk/liveops/ui/preview/live_ops_level_preview_controller.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace LiveOps {

class LiveOpsInPackPreviewController : public LiveOpsLevelPreviewController {
public:
    static constexpr const char* PreviewFolder = "preview";

    LiveOpsInPackPreviewController() = default;
    LiveOpsInPackPreviewController(const LiveOpsInPackPreviewController& other)
        : LiveOpsLevelPreviewController(other) {}

    [[nodiscard]] const std::vector<std::shared_ptr<Engine::Sprite>>& PreviewSprites() const { return _previewSprites; }

protected:
    void SetPreviewData() override;
    void UnloadPreviews() override;

private:
    std::vector<std::shared_ptr<Engine::Sprite>> _previewSprites;
};

}  // namespace LiveOps
