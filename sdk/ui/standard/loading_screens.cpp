/*
 * Connects the back button and the back key of two waiting windows to one handler each, and runs
 * the opener's callbacks when they hide. LoadingScreen keeps button, manager and callback in one
 * object. In the Quill pair the view holds the button and canvas, and the controller decides what
 * going back means, handing its handler to the view on subscribing.
 */
#include "sdk/ui/standard/loading_screens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::UI {

void LoadingScreen::OnInit() {
    _backButton = FindPart<Engine::UI::Button>(*this, "BackButton");
}

void LoadingScreen::OnSubscribe() {
    if (_backButton) _backButton->onClick.Add([this] { BackStep(); });
    if (_manager) _manager->SetOnEscape([this] { BackStep(); });
}

void LoadingScreen::OnUnsubscribe() {
    if (_backButton) _backButton->onClick.Clear();
}

void LoadingScreen::BackStep() {
    if (_manager) _manager->Back();
}

// The close action runs ahead of the base class's hiding, so it has already finished when
// onComplete is passed on.
void LoadingScreen::HideLogic(Callback onComplete) {
    // Taken before it runs, so it runs at most once per opening.
    auto closed = std::move(_screenClosed);
    // A moved-from std::function is valid but unspecified, so only this assignment makes sure that
    // it is empty.
    _screenClosed = nullptr;
    if (closed) closed();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void QuillLoadingScreenView::Init() {
    AbstractWindowView::Init();
    _backButton = FindPart<Engine::UI::Button>(*this, "BackButton");
    _canvas = FindPart<Engine::UI::Canvas>(*this, ".");
}

void QuillLoadingScreenView::OnSubscribe(std::function<void()> onBack) {
    if (_backButton) _backButton->onClick.Add(std::move(onBack));
}

void QuillLoadingScreenView::OnUnsubscribe() {
    if (_backButton) _backButton->onClick.Clear();
}

void QuillLoadingScreenView::OnDestroyed() {
    if (_backButton) _backButton->onClick.Clear();
    AbstractWindowView::OnDestroyed();
}

void QuillLoadingScreenController::Open(const QuillLoadingScreenData& data) {
    _data = data;
    auto* view = View();
    if (data.OverrideSorting && view && view->Canvas()) {
        view->Canvas()->overrideSorting = true;
        view->Canvas()->sortingOrder = data.SortingOrder;
    }
}

void QuillLoadingScreenController::OnBackButtonPressed() {
    // Without stored data the press still goes back one window. With
    // NeedBackInvokeOnBackButtonClick false only the data's own action runs, and the window stays
    // open unless that action closes it.
    if (!_data || _data->NeedBackInvokeOnBackButtonClick)
        if (_manager) _manager->Back();
    if (_data && _data->OnBackButtonClick) _data->OnBackButtonClick();
}

void QuillLoadingScreenController::OnSubscribe() {
    if (auto* view = View()) view->OnSubscribe([this] { OnBackButtonPressed(); });
    if (_manager) _manager->SetOnEscape([this] { OnBackButtonPressed(); });
}

void QuillLoadingScreenController::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape(nullptr);
}

// The data is kept after the hide, unlike LoadingScreen's action, which is used up.
void QuillLoadingScreenController::OnHide(bool playAnimation, Callback onComplete) {
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
    if (_data && _data->OnClose) _data->OnClose();
}

}  // namespace Quillfern::UI
