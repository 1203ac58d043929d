/*
 * Records what windows do and holds back when their animations and transitions finish, so a test
 * can check each stage of a window sequence. Windows append lines to `Log()`, and held animations
 * append callbacks to `Pending()`; both are statics shared by all screens, which is why
 * `WindowScreen` clears them on construction. A test builds a `WindowScreen`, asks its manager for
 * a window, calls `HeldAnimation::Release` to let the sequence go on, and reads the new lines with
 * `Take`.
 */
#pragma once
// Test windows that write every hook into one log, an animation component
// whose completions the test releases, and a screen with a windows manager.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ui/windows/abstract_window_controller.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::UI::Testing {

// The static outlives a single test, so lines stay until `Take` or the next `WindowScreen`
// constructor empties it.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Holds show and hide completions until Release.
class HeldAnimation : public Engine::Behaviour, public IShowAnimation, public IHideAnimation {
public:
    // The show logic runs at once and its completion alone waits, so a window can be seen shown
    // but not yet finished.
    void PlayShow(Callback showLogic, Callback onComplete) override {
        Run(showLogic);
        Pending().push_back(std::move(onComplete));
    }
    // Here the logic waits too: until Release nothing of the hide has run. Both callbacks are
    // moved into one entry, so a single step of Release runs them in order.
    void PlayHide(Callback hideLogic, Callback onComplete) override {
        Pending().push_back([hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
            Run(hideLogic);
            Run(onComplete);
        });
    }
    // Completes every held animation (and those they start), oldest first.
    static void Release() {
        // Each callback is moved out and erased before it runs, because running it may push to the
        // same vector and invalidate references into it. Testing for empty again on each pass
        // picks up those additions.
        while (!Pending().empty()) {
            auto next = std::move(Pending().front());
            Pending().erase(Pending().begin());
            Run(next);
        }
    }
    // Shared by all instances, so one Release finishes the animations of several windows.
    static std::vector<Callback>& Pending() {
        static std::vector<Callback> pending;
        return pending;
    }
};

// A transition whose end the test releases.
class HeldTransition : public IWindowTransition {
public:
    // A null window is written as "-", so going from nothing to a window named "B(Clone)" logs
    // "transition ->B(Clone)".
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) override {
        Log().push_back("transition " + (oldWindow ? oldWindow->Name() : "-") + ">" +
                        (newWindow ? newWindow->Name() : "-"));
        // Names of made windows end in "(Clone)".
        _pending.push_back(std::move(onComplete));
    }
    void Release() {
        // The list is taken over before running, so a transition started by a completion lands in
        // `_pending` and waits for the next Release, unlike in HeldAnimation.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& p : pending) Run(p);
    }

private:
    std::vector<Callback> _pending;
};

// Writes one line per hook in the form "show A". ShowLogic, HideLogic and OnOrientationChanged log
// before calling the base, so their line comes ahead of whatever the base goes on to trigger.
class LoggedWindow : public AbstractWindowViewController {
public:
    std::string id;
    [[nodiscard]] std::string ScreenId() const override { return id; }

protected:
    void Put(const std::string& what) const { Log().push_back(what + " " + ScreenId()); }
    void OnInit() override { Put("init"); }
    void ShowLogic(Callback onComplete) override {
        Put("show");
        AbstractWindowViewController::ShowLogic(std::move(onComplete));
    }
    void HideLogic(Callback onComplete) override {
        Put("hide");
        AbstractWindowViewController::HideLogic(std::move(onComplete));
    }
    void OnSubscribe() override { Put("subscribe"); }
    void OnUnsubscribe() override { Put("unsubscribe"); }
    void OnUnload() override { Put("unload"); }
    void OnOrientationChanged(QuillScreenOrientation o) override {
        Put(o == QuillScreenOrientation::Landscape ? "rotated-landscape" : "rotated-portrait");
        AbstractWindowViewController::OnOrientationChanged(o);
    }
};

class WindowA : public LoggedWindow {};
class WindowB : public LoggedWindow {};
// The value passed to Open is kept for the test to read and adds no line to the log.
class PopupC : public LoggedWindow, public IOpen<std::string> {
public:
    std::string opened;
    void Open(const std::string& value) override { opened = value; }
};

// A screen with a windows manager whose settings hold one template per test
// window (each with a held animation, so sequences wait for Release).
struct WindowScreen : Engine::UI::Testing::UiFixture {
    std::shared_ptr<WindowsManager> manager;
    std::shared_ptr<UiSceneSettings> settings = std::make_shared<UiSceneSettings>();
    std::vector<std::shared_ptr<Engine::GameObject>> templates;

    explicit WindowScreen(int width = 400, int height = 300) : UiFixture(width, height) {
        // Leftovers of an earlier screen go first, and the templates are in `settings` before
        // Initialize receives it.
        Log().clear();
        HeldAnimation::Pending().clear();
        auto root = MakeRect("Windows", *canvasObject, {0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        manager = root->AddComponent<WindowsManager>();
        AddTemplate<WindowA>("A", false);
        AddTemplate<WindowB>("B", false);
        AddTemplate<PopupC>("C", false);
        manager->Initialize({settings}, nullptr, nullptr);
    }
    ~WindowScreen() {
        // Unload comes before the clear so that completions it may queue are dropped as well,
        // without being run.
        manager->Unload();
        HeldAnimation::Pending().clear();
    }

    template <typename W>
    std::shared_ptr<W> AddTemplate(const std::string& name, bool oneOff, bool animated = true) {
        auto object = Engine::UI::RectTransform::Create(name);
        object->SetActive(false);
        if (animated) object->AddComponent<HeldAnimation>();
        auto window = object->AddComponent<W>();
        window->isOneOff = oneOff;
        // Window types outside LoggedWindow have no such `id`, and this lets them be templates
        // too.
        if constexpr (std::is_base_of_v<LoggedWindow, W>) window->id = name;
        settings->phone.ViewControllers.push_back(window);
        // Shares ownership of the template object for as long as the screen lives.
        templates.push_back(object);
        return window;
    }

    // The log since the last call.
    static std::vector<std::string> Take() {
        // A moved-from vector has no guaranteed content, hence the explicit clear; two calls in a
        // row never return the same line twice.
        auto taken = std::move(Log());
        Log().clear();
        return taken;
    }
};

}  // namespace Quillfern::UI::Testing
