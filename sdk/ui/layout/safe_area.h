/*
 * Declares two components that share the applied flag and event of SafeAreaBase but differ in what
 * they resize. Both apply themselves in Start unless told otherwise, so their switches and
 * rectangles have to be set before that. The rectangles are plain pointers that the components do
 * not own.
 */
#pragma once
// Safe-area components. SafeAreaBorders sizes border strips to the insets
// of the screen's safe area; SafeAreaContent insets its own rectangle.

#include "engine/core/vector.h"
#include "sdk/ui/layout/safe_area_base.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::UI {

class SafeAreaBorders : public SafeAreaBase {
public:
    bool autoApply = true;
    // Each strip is optional; Apply skips those left null.
    Engine::UI::RectTransform* top = nullptr;
    Engine::UI::RectTransform* bottom = nullptr;
    Engine::UI::RectTransform* left = nullptr;
    Engine::UI::RectTransform* right = nullptr;

    // Without this rectangle Apply returns early, and the borders are not marked applied.
    void SetFullScreen(Engine::UI::RectTransform* fullScreen) { _fullScreen = fullScreen; }
    void Apply() override;

protected:
    void Start() override {
        if (autoApply) Apply();
    }

private:
    Engine::UI::RectTransform* _fullScreen = nullptr;
    Engine::Rect _lastArea{};
    int _width = 0;
};

class SafeAreaContent : public SafeAreaBase {
public:
    bool manualApply = false;
    bool ignoreTop = false;
    bool ignoreBottom = false;
    // Apply fills in both insets even when ignoreTop or ignoreBottom keeps them out of the layout.
    float BottomSafeAreaSize = 0;
    float TopSafeAreaSize = 0;

    void Apply() override;
    void OnRotate(QuillScreenOrientation orientation) override;

protected:
    void Start() override {
        if (!manualApply) Apply();
    }
    void Update() override;

private:
    bool _isInitialized = false;
    Engine::Vector2 _initialSize{};
    QuillScreenOrientation _currentOrientation = QuillScreenOrientation::Nothing;
    int _ratioCheckCount = 0;
    // Updates still to pass before the delayed Apply; negative means none is pending.
    int _applyInFrames = -1;
    Engine::Rect _lastArea{};
    int _width = 0;
};

}  // namespace Quillfern::UI
