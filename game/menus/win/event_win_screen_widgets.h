#pragma once
// The event types' widgets on the win screen of a bramble level: each is
// made from the template the event framework hands over, under the
// widgets' root, followed by a spacer that shows only while its widget
// does. Once the screen is ready the newest widget is brought into view
// (the content scrolls up to the focus mark and back after the widgets'
// animations) and every widget plays its animation.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

// An event type's win-screen widget: the controller on its template's root.
class EventWinScreenWidget : public Engine::Behaviour {
public:
    // The widget's data and its place among the screen's widgets (for its analytics).
    virtual void Initialize(const std::shared_ptr<const void>& data, int widgetPosition) {
        _data = data;
        _widgetPosition = widgetPosition;
    }
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void Show() { GetGameObject().SetActive(true); }
    // Plays the widget's animation; `onComplete` runs when it has ended (at once without one).
    virtual void LaunchAnimation(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    [[nodiscard]] int WidgetPosition() const { return _widgetPosition; }
    // Raised when the widget hides itself.
    Engine::CallbackList<> OnHide;

protected:
    std::shared_ptr<const void> _data;
    int _widgetPosition = 0;
};

// One widget the framework asks for: its template and its data.
struct EventWinScreenWidgetEntry {
    std::shared_ptr<Engine::GameObject> Template;
    std::shared_ptr<const void> Data;
};

class EventWinScreenWidgets {
public:
    static constexpr float PreferredWidth = 343;
    static constexpr float ScrollDuration = 0.3f;
    static constexpr float ScrollPause = 0.15f;
    static constexpr float ScrollBackDelay = 0.5f;

    // The parts of the window the widgets go into.
    void Init(Engine::UI::RectTransform* root, Engine::GameObject* spacing, Engine::UI::RectTransform* focusAnchor,
              Engine::UI::ScrollRect* scroll, Engine::UI::RectTransform* content);
    // Makes the widgets once (later calls make nothing and return 0); the
    // first takes analytics position `firstWidgetPosition`. Returns how many were made.
    int Create(const std::vector<EventWinScreenWidgetEntry>* entries, int firstWidgetPosition);
    // Made widgets start subscribed.
    void Subscribe();
    void Unsubscribe();
    // The newest widget into view, then every widget's animation.
    void BringNewestIntoView(const Engine::Object& link);
    // The i-th spacer shows exactly while the i-th widget does.
    void HideSpacesOfHiddenWidgets() const;
    void PlayWidgetsAnimations(std::function<void()> onComplete) const;
    // Stops listening to the widgets and forgets them.
    void Clear();

    [[nodiscard]] const std::vector<EventWinScreenWidget*>& Widgets() const { return _widgets; }
    [[nodiscard]] const std::vector<Engine::GameObject*>& Spaces() const { return _spaces; }
    [[nodiscard]] bool Created() const { return _created; }

private:
    void ScrollWidgetContent(float deltaY, float startDelay, const Engine::Object& link, std::function<void()> done);
    void Layout() const;

    Engine::UI::RectTransform* _root = nullptr;
    Engine::GameObject* _spacing = nullptr;
    Engine::UI::RectTransform* _focusAnchor = nullptr;
    Engine::UI::ScrollRect* _scroll = nullptr;
    Engine::UI::RectTransform* _content = nullptr;
    float _contentHeight = 0;
    std::vector<EventWinScreenWidget*> _widgets;
    std::vector<std::weak_ptr<EventWinScreenWidget>> _alive;
    std::vector<Engine::GameObject*> _spaces;
    std::vector<Engine::CallbackList<>::Token> _hideTokens;
    bool _created = false;
    bool _subscribed = false;
    Engine::Anim::Tween _scrolling;
};

}  // namespace Harrowdeck::Menus
