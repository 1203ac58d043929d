#pragma once
// Run-time sizing of the live-ops popups. Every configurator takes its width
// from the windows manager's canvas (the canvas width less `_minIndent` on
// each side, at most `_maxWidth`) and grows the popup's height with its
// measured parts. Lengths are canvas units; the settings without defaults
// come with each window's template.

#include "engine/ui/rect_transform.h"
#include "sdk/events/ui/popups/common_popup_scalers.h"

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

namespace Quillfern::UI {
class IWindowsManager;
}  // namespace Quillfern::UI

namespace LiveOps {

// The canvas rectangle a windows manager draws on; null when the manager is
// not a scene component under a canvas.
[[nodiscard]] const Engine::UI::RectTransform* CanvasOf(const Quillfern::UI::IWindowsManager* manager);

class LiveOpsPopupConfiguratorBase : public Quillfern::Events::Core::CommonPopupScalerBase {
public:
    LiveOpsPopupConfiguratorBase() = default;
    // A copy keeps its popup rectangle, pointed at its own tree at Awake.
    LiveOpsPopupConfiguratorBase(const LiveOpsPopupConfiguratorBase& other) : CommonPopupScalerBase(other) {
        _popupRt = other._popupRt;
    }

    // `Width` from the manager's canvas, and the popup rectangle takes it
    // (height unchanged). Without a canvas `Width` is `_maxWidth` and the
    // popup is not resized.
    void ConfigureWidth(const Quillfern::UI::IWindowsManager* manager);

protected:
    void Awake() override;
    // Sets the popup's height (with its current anchors).
    void SetHeight(float height) const;
    // Puts a stretched rectangle's top edge `top` below the popup's top and
    // its bottom edge `bottom` above the popup's bottom.
    static void SetVerticalInsets(Engine::UI::RectTransform* rect, float top, float bottom);
    static void SetRectHeight(Engine::UI::RectTransform* rect, float height);
};

class LiveOpsPopupDynamicConfigurator : public LiveOpsPopupConfiguratorBase {
public:
    float _staticHeight = 0;
    float Height = 0;

    void ConfigureHeight(float dynamicHeight);
};

class LiveOpsRewardedPopupDynamicConfigurator : public LiveOpsPopupConfiguratorBase {
public:
    Engine::UI::RectTransform* _titleRt = nullptr;
    Engine::UI::RectTransform* _viewerRt = nullptr;
    float _constHeightWithPaginator = 0, _constHeightWithoutPaginator = 0;
    float _offsetWithPaginator = 0, _offsetWithoutPaginator = 0;
    float _heightBeforeTitle = 0;

    void ConfigureHeight(float titleHeight, float viewerHeight, bool withPaginator);

protected:
    void Awake() override;
};

class LiveOpsTutorialPopupDynamicConfigurator : public LiveOpsPopupConfiguratorBase {
public:
    Engine::UI::RectTransform* _titleRt = nullptr;
    Engine::UI::RectTransform* _viewerRt = nullptr;
    float _constHeight = 0;
    float _heightBeforeTitle = 0;

    void ConfigureHeight(float titleHeight, float viewerHeight);

protected:
    void Awake() override;
};

// The finish popup lays out top down, in this order: ConfigureWidth,
// ConfigureTitle, ConfigureMainElement, ConfigureTimer, ConfigureMessage,
// ConfigureTotalHeight. `_afterMainOffset` is the main element's space (its
// offset, its height and the gap below it); a popup without a main element
// (an event package without its finish items) leaves that space out, so the
// timer and the message follow the title and the popup is that much shorter.
class LiveOpsFinishPopupDynamicConfigurator : public LiveOpsPopupConfiguratorBase {
public:
    float _titleSingleLineHeight = 0;
    float _heightBeforeMainAsset = 0;
    float _timerHeight = 0;
    float _afterMainOffset = 200;
    float _constHeight = 0;
    float Height = 0;

    // True when the title spans more than one line; its extra height then
    // pushes everything below it down.
    bool ConfigureTitle(Engine::UI::Text& title);
    // Null: no main element.
    void ConfigureMainElement(Engine::UI::RectTransform* element, float offset);
    // Null: no timer line (a won event).
    void ConfigureTimer(Engine::UI::RectTransform* timer);
    void ConfigureMessage(Engine::UI::Text& message);
    void ConfigureTotalHeight();

    [[nodiscard]] float TitleOffset() const { return _titleOffset; }
    [[nodiscard]] float TimerRealHeight() const { return _timerRealHeight; }
    [[nodiscard]] float MessageHeight() const { return _messageHeight; }

private:
    // The space the main element takes below the title's reference line.
    [[nodiscard]] float MainSpace() const { return _hasMainElement ? _afterMainOffset : 0; }

    bool _hasMainElement = false;
    float _titleOffset = 0;
    float _timerRealHeight = 0;
    float _messageHeight = 0;
};

}  // namespace LiveOps
