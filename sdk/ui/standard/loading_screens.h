#pragma once
// Two full-screen waiting windows with a back button. Neither closes itself:
// the opener closes it when its work is done, or the player leaves it with
// the back button or the back key.
//
// LoadingScreen ("loading_screen") is the one features use; the action it is
// opened with runs once when it hides. QuillLoadingScreenController is the
// configurable variant with separate back and close actions and sorting.

#include <functional>
#include <optional>
#include <string>

#include "sdk/ui/windows/abstract_window_controller.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine::UI {
class Button;
class Canvas;
}  // namespace Engine::UI

namespace Quillfern::UI {

using LoadingScreenClosed = std::function<void()>;

// Part: "BackButton".
class LoadingScreen : public AbstractWindowViewController, public IOpen<LoadingScreenClosed> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "loading_screen"; }
    // Replaces the pending close action (empty is allowed).
    void Open(const LoadingScreenClosed& screenClosed) override { _screenClosed = screenClosed; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void HideLogic(Callback onComplete) override;

private:
    void BackStep();
    Engine::UI::Button* _backButton = nullptr;
    LoadingScreenClosed _screenClosed;
};

struct QuillLoadingScreenData {
    std::function<void()> OnBackButtonClick;
    std::function<void()> OnClose;
    std::string ScreenId = "quill_loading_screen";
    bool OverrideSorting = false;
    int SortingOrder = 0;
    bool NeedBackInvokeOnBackButtonClick = true;

    QuillLoadingScreenData() = default;
    QuillLoadingScreenData(std::function<void()> onBack, std::function<void()> onClose)
        : OnBackButtonClick(std::move(onBack)), OnClose(std::move(onClose)) {}
    QuillLoadingScreenData(std::function<void()> onBack, std::function<void()> onClose, bool overrideSorting,
                           int sortingOrder)
        : OnBackButtonClick(std::move(onBack)),
          OnClose(std::move(onClose)),
          OverrideSorting(overrideSorting),
          SortingOrder(sortingOrder) {}
    QuillLoadingScreenData(std::function<void()> onBack, std::function<void()> onClose, bool overrideSorting,
                           int sortingOrder, std::string screenId, bool needBack)
        : OnBackButtonClick(std::move(onBack)),
          OnClose(std::move(onClose)),
          ScreenId(std::move(screenId)),
          OverrideSorting(overrideSorting),
          SortingOrder(sortingOrder),
          NeedBackInvokeOnBackButtonClick(needBack) {}
};

// Parts: "BackButton"; the canvas on the view's own object.
class QuillLoadingScreenView : public AbstractWindowView {
public:
    void Init() override;
    void OnSubscribe(std::function<void()> onBack);
    [[nodiscard]] Engine::UI::Canvas* Canvas() const { return _canvas; }

protected:
    void OnUnsubscribe() override;
    void OnDestroyed() override;

private:
    Engine::UI::Button* _backButton = nullptr;
    Engine::UI::Canvas* _canvas = nullptr;
};

class QuillLoadingScreenController : public AbstractWindowController<QuillLoadingScreenView>,
                                     public IOpen<QuillLoadingScreenData> {
public:
    [[nodiscard]] std::string ScreenId() const override {
        return _data ? _data->ScreenId : std::string("quill_loading_screen");
    }
    // Stores the data; with OverrideSorting the view's canvas takes its order.
    void Open(const QuillLoadingScreenData& data) override;
    // Goes back one window first unless the data says not to, then runs the
    // data's back action.
    void OnBackButtonPressed();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide(bool playAnimation, Callback onComplete) override;

private:
    std::optional<QuillLoadingScreenData> _data;
};

}  // namespace Quillfern::UI
