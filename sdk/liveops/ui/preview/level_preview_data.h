#pragma once
// LevelPreviewData: one target of the level preview bubble.

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace LiveOps {

struct LiveOpsLevel;

struct LevelPreviewData {
    LiveOpsLevel* Level = nullptr;
    // The level's view.
    Engine::UI::RectTransform* Target = nullptr;
    // What the bubble attaches to (its top edge and x).
    Engine::UI::RectTransform* AdditionalTarget = nullptr;
    // The area the bubble stays within and is placed under.
    Engine::UI::RectTransform* AreaRt = nullptr;
    // The target's scale.
    float Scale = 1;
    // The level has no progress yet.
    bool IsNewLevel = true;
};

}  // namespace LiveOps
