/*
 * Keeps one model per entry description and opens the pressed entry's content, as a page on phones
 * or in the side pane on tablets. Open brings the models in line with the settings, OnShow lays
 * the controls out and restores or opens content, and a press comes back from the control through
 * PressActionInner. _currentModel is the entry that all later steps work on, and
 * _currentModelSubscribed records whether its content has had OnSubscribe, because showing content
 * and subscribing the window can come in either order. Steps that finish later, such as animation
 * ends, are wrapped by _lifetime.
 */
#include "sdk/ui/me/me_window_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/windows/window_parts.h"

namespace Quillfern::UI {

namespace {
// Both parameters are taken by value: the coroutine outlives the call that starts it, so
// references to the caller's temporaries would dangle.
Engine::Routine AfterFrames(int frames, std::function<void()> action) {
    co_await Engine::Wait::Frames(frames);
    action();
}
}  // namespace

MeWindowController::~MeWindowController() {
    _orientationRoutine.Stop();
}

bool MeWindowController::IsTablet() const {
    return _manager ? _manager->IsTablet() : Core::ScreenUtils::IsTablet();
}

// The first test keeps an unset default from matching a model without settings.
bool MeWindowController::IsDefault(const MeWindowElementModel& model) const {
    return _settings.DefaultElement && model.Settings == _settings.DefaultElement;
}

// BuildEntries uses the groups controller without a null check, so this must have run before Open.
void MeWindowController::OnInit() {
    _groupsController = std::make_unique<MeWindowGroupsController>();
}

void MeWindowController::Open(const MeWindowSettings& settings) {
    _appStateSender = settings.AppStateSender;
    _tabBarButtons = settings.TabBarButtons;
    _shouldReopenContent = settings.ShouldReopenContent;
    _screenId = settings.ScreenId;
    _layoutSettings = settings.LayoutSettings;
    auto* view = View();
    if (view) view->SetToastTemplate(settings.ToastTemplate);
    // The sender is handed this controller, so the fields above and the toast template are set
    // before the call.
    _settings = _appStateSender ? _appStateSender->GetElementsSettings(*this) : MeWindowElementsSettings{};
    // Without a view the settings are still stored, but no entries are built.
    if (!view) return;
    view->SetSorting(_layoutSettings.OverrideSorting, _layoutSettings.SortingOrder);
    view->SpawnTabBar(settings.TabBarTemplate);
    view->ConfigureWindowLayout(_layoutSettings);
    // No entry's own padding applies yet; ReopenContent and the open methods pass it when they
    // show content.
    view->ConfigureContentLayout(std::nullopt, _layoutSettings);
    BuildEntries();
    view->UpdateControlsSizeAndPosition(_models);
    view->IsFadeAnimation = _layoutSettings.IsFadeAnimation;
    view->FadeAnimationDuration = _layoutSettings.FadeAnimationDuration;
    view->FadeAnimationEase = _layoutSettings.FadeAnimationEase;
}

// Reconciles the models with the settings, so an entry that stays keeps its control and any
// content already spawned. With models A, B and a list of B, C, the first loop appends C and the
// second removes A, which leaves B, C.
void MeWindowController::BuildEntries() {
    auto* view = View();
    for (const auto& description : _settings.ElementsList) {
        if (!description) continue;
        const bool known =
            std::any_of(_models.begin(), _models.end(), [&](const auto& m) { return m->Settings == description; });
        // The check also sees models added earlier in this loop, so a description listed twice
        // gets one model.
        if (known) continue;
        auto model = std::make_shared<MeWindowElementModel>();
        model->Settings = description;
        model->GroupsController = _groupsController.get();
        model->PressActionInner = _lifetime.Guard([this](MeWindowElementModel* m) { OnPressActionInner(m); });
        if (view) model->SpawnedControl = view->SpawnControl(*model);
        _models.push_back(model);
        _groupsController->Add(model.get());
    }
    // Collected first, because RemoveModel erases from _models and would invalidate the iterators
    // of a loop over it. The copies also keep each model alive until its removal is done.
    std::vector<std::shared_ptr<MeWindowElementModel>> gone;
    for (const auto& model : _models) {
        const auto& list = _settings.ElementsList;
        if (std::find(list.begin(), list.end(), model->Settings) == list.end()) gone.push_back(model);
    }
    for (const auto& model : gone) RemoveModel(model);
}

// Pass a pointer that is not itself an element of _models: std::remove compares with this
// reference while it moves the elements.
void MeWindowController::RemoveModel(const std::shared_ptr<MeWindowElementModel>& model) {
    if (auto* view = View()) {
        view->DespawnControl(model->SpawnedControl);
        view->DespawnContent(model->SpawnedContent);
    }
    model->SpawnedControl = nullptr;
    model->SpawnedContent = nullptr;
    // The group lists and _currentModel hold plain pointers, so both must let go of the model
    // before the erase below can free it.
    _groupsController->Remove(model.get());
    if (_currentModel == model.get()) _currentModel = nullptr;
    _models.erase(std::remove(_models.begin(), _models.end(), model), _models.end());
}

void MeWindowController::Relayout() {
    // The controls take their column's width first: a title's height (and so its control's) is
    // measured at the width it wraps in.
    if (auto* view = View()) view->UpdateControlsSizeAndPosition(_models);
    // This pass can show or hide controls, as each one asks for its availability again.
    for (const auto& m : _models)
        if (m->SpawnedControl) m->SpawnedControl->UpdateLayout();
    // A separate loop, because a group's shapes depend on which members are visible: if the third
    // of three hides in the pass above, the second has to become the last.
    for (const auto& m : _models)
        if (m->SpawnedControl) m->SpawnedControl->PostUpdateLayout();
    // Heights and visibility may have changed since the first placement, so the controls are
    // placed again.
    if (auto* view = View()) view->UpdateControlsSizeAndPosition(_models);
}

void MeWindowController::ShowHeaderOf(const MeWindowElementModel& model) {
    if (auto* view = View()) {
        view->SetContentSeparatorState(model.Settings->ShowContentHeaderSeparator);
        view->SetContentKey(model.Settings->LocalizationKeyContentTitle);
    }
}

void MeWindowController::OnShow(bool playAnimation, Callback onComplete) {
    if (auto* view = View()) {
        // Starts with an empty header; ReopenContent fills it again when it brings content up.
        view->SetContentKey("");
        view->SetContentSeparatorState(true);
        view->ShowTabBar(_tabBarButtons, TabBarButtonType::Me);
    }
    // Shows every control, even of an unavailable entry; Relayout then hides those whose
    // availability function says no.
    for (const auto& m : _models)
        if (m->SpawnedControl) m->SpawnedControl->ShowLogic();
    Relayout();
    ReopenContent();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void MeWindowController::ReopenContent() {
    auto* view = View();
    if (_currentModel) {
        const auto& available = _currentModel->Settings->GetControlAvailabilityFunc;
        // The open entry is forgotten when it has become unavailable, or when it is not the
        // default and the settings do not ask to reopen content.
        if ((available && !available(*_currentModel)) || (!IsDefault(*_currentModel) && !_shouldReopenContent))
            _currentModel = nullptr;
    }
    if (_currentModel && _currentModel->SpawnedContent && (IsDefault(*_currentModel) || _shouldReopenContent)) {
        if (IsTablet() && _currentModel->SpawnedControl) _currentModel->SpawnedControl->Select();
        if (view) {
            view->ShowModalContentImmediately();
            view->ConfigureContentLayout(_currentModel->Settings->CustomContentPadding, _layoutSettings);
        }
        _currentModel->SpawnedContent->ShowLogic();
        // If the window is not subscribed yet, the flag stays false and OnSubscribe makes up for
        // the call.
        if (IsSubscribed()) _currentModel->SpawnedContent->OnSubscribe();
        _currentModelSubscribed = IsSubscribed();
        ShowHeaderOf(*_currentModel);
        return;
    }
    // Only a tablet fills its pane with the default entry; a phone stays on the column of entries.
    if (!_currentModel && _settings.DefaultElement && IsTablet()) {
        auto it = std::find_if(_models.begin(), _models.end(),
                               [&](const auto& m) { return m->Settings == _settings.DefaultElement; });
        if (it != _models.end()) OpenInPane(it->get());
    }
}

void MeWindowController::OnPressActionInner(MeWindowElementModel* model) {
    if (_appStateSender) _appStateSender->OnClickSound();
    if (!model || model == _currentModel) return;
    // On a phone _currentModel is cleared only when the back slide has ended, so presses are
    // ignored while a page is open or sliding out.
    if (!IsTablet()) {
        if (!_currentModel) OpenAsPage(model);
        return;
    }
    if (!_currentModel) {
        OpenInPane(model);
        return;
    }
    const auto& contentFunc = model->Settings->GetContentTemplateFunc;
    const bool hasContent = model->SpawnedContent || (contentFunc && contentFunc(*model));
    // An entry that has no content, one that only runs its own press action, leaves the pane as it
    // is.
    if (!hasContent) return;
    auto* current = _currentModel;
    // The current entry may have no content, since OpenInPane sets _currentModel before it knows;
    // then there is nothing to hide first.
    if (!current->SpawnedContent) {
        OpenInPane(model);
        return;
    }
    if (current->SpawnedControl) current->SpawnedControl->Deselect();
    current->SpawnedContent->OnUnsubscribe();
    _currentModelSubscribed = false;
    auto* content = current->SpawnedContent;
    // _currentModel stays the old entry until this runs, and OpenInPane then replaces it.
    auto open = _lifetime.Guard([this, model] { OpenInPane(model); });
    if (current->HideAnimation)
        current->HideAnimation->PlayHide([content] { content->HideLogic(); }, open);
    else {
        content->HideLogic();
        open();
    }
}

void MeWindowController::OpenInPane(MeWindowElementModel* model) {
    auto* view = View();
    _currentModel = model;
    if (view) view->ConfigureContentLayout(model->Settings->CustomContentPadding, _layoutSettings);
    // Content is spawned once per model and reused, so its animation parts are looked up only
    // here.
    if (!model->SpawnedContent && model->Settings->GetContentTemplateFunc && view) {
        model->SpawnedContent = view->SpawnContent(*model);
        if (model->SpawnedContent) {
            model->ShowAnimation = FindPart<IShowAnimation>(model->SpawnedContent->GetGameObject());
            model->HideAnimation = FindPart<IHideAnimation>(model->SpawnedContent->GetGameObject());
        }
    }
    if (!model->SpawnedContent) return;
    if (model->SpawnedControl) model->SpawnedControl->Select();
    auto* content = model->SpawnedContent;
    // Whether the window is subscribed is asked when the showing ends, not when it starts, as it
    // may change during the animation.
    auto shown = _lifetime.Guard([this, content] {
        if (IsSubscribed()) content->OnSubscribe();
        _currentModelSubscribed = IsSubscribed();
    });
    if (model->ShowAnimation)
        model->ShowAnimation->PlayShow([content] { content->ShowLogic(); }, shown);
    else {
        content->ShowLogic();
        shown();
    }
    ShowHeaderOf(*model);
}

void MeWindowController::OpenAsPage(MeWindowElementModel* model) {
    auto* view = View();
    _currentModel = model;
    if (view) view->ConfigureContentLayout(model->Settings->CustomContentPadding, _layoutSettings);
    if (!model->SpawnedContent && model->Settings->GetContentTemplateFunc && view)
        model->SpawnedContent = view->SpawnContent(*model);
    if (!model->SpawnedContent || !view) {
        // A page that could not open must not stay current, or OnPressActionInner would ignore
        // every later press on a phone.
        _currentModel = nullptr;
        return;
    }
    auto* content = model->SpawnedContent;
    view->PlayShowModalContent(_lifetime.Guard([this, content] {
        content->OnSubscribe();
        _currentModelSubscribed = true;
    }));
    content->ShowLogic();
    ShowHeaderOf(*model);
}

void MeWindowController::OnContentBackClick() {
    if (!_currentModel) return;
    if (_appStateSender) _appStateSender->OnClickSound();
    // The entry's back action runs while its content is still subscribed and shown.
    if (_currentModel->Settings->PressActionContentBack)
        _currentModel->Settings->PressActionContentBack(*_currentModel);
    auto* content = _currentModel->SpawnedContent;
    if (content) content->OnUnsubscribe();
    _currentModelSubscribed = false;
    if (auto* view = View())
        view->PlayHideModalContent(_lifetime.Guard([this, content] {
            if (content) content->HideLogic();
            // Cleared only after the slide, which keeps the entry current while its page is still
            // moving out.
            _currentModel = nullptr;
        }));
}

void MeWindowController::Back() {
    // On a phone the first back closes the open page and the next one leaves the window; on a
    // tablet back leaves at once, even with content in the pane. OnContentBackClick plays its own
    // click sound, hence the early return.
    if (!IsTablet() && _currentModel && _currentModel->SpawnedContent) {
        OnContentBackClick();
        return;
    }
    if (_appStateSender) {
        _appStateSender->OnClickSound();
        _appStateSender->OnBack();
    }
}

void MeWindowController::OnSubscribe() {
    if (_appStateSender) _requestUpdateToken = _appStateSender->RequestUpdate().Subscribe([this] { Relayout(); });
    if (_manager) _manager->SetOnEscape([this] { Back(); });
    if (auto* view = View())
        view->Subscribe(
            [this](TabBarButtonType type) {
                if (_appStateSender) _appStateSender->OnTabBarClick(type);
            },
            [this] {
                if (_appStateSender) _appStateSender->OnClickSound();
            },
            [this] { OnContentBackClick(); });
    for (const auto& m : _models)
        if (m->SpawnedControl) m->SpawnedControl->Subscribe();
    // Catches up for content shown before the window was subscribed; the flag keeps content that
    // is already subscribed from a second call.
    if (_currentModel && _currentModel->SpawnedContent && !_currentModelSubscribed) {
        _currentModel->SpawnedContent->OnSubscribe();
        _currentModelSubscribed = true;
    }
    if (!_themeToken)
        _themeToken = Themes::ThemeManager::OnThemeChanged().Subscribe([this] {
            for (const auto& m : _models)
                if (m->SpawnedControl) m->SpawnedControl->OnThemeChanged();
        });
}

void MeWindowController::OnUnsubscribe() {
    _requestUpdateToken.Reset();
    if (_manager) _manager->SetOnEscape(nullptr);
    for (const auto& m : _models)
        if (m->SpawnedControl) m->SpawnedControl->Unsubscribe();
    // _currentModel is kept, so a later OnSubscribe can subscribe the same content again.
    if (_currentModel && _currentModel->SpawnedContent) {
        _currentModel->SpawnedContent->OnUnsubscribe();
        _currentModelSubscribed = false;
    }
    _themeToken.Reset();
}

void MeWindowController::OnHide(bool playAnimation, Callback onComplete) {
    // Runs after the base class has finished hiding, so the controls and content stay visible
    // during the animation. _currentModel is left set for ReopenContent to judge at the next show.
    auto hideParts = _lifetime.Guard([this] {
        if (auto* view = View()) view->HideTabBar();
        for (const auto& m : _models)
            if (m->SpawnedControl) m->SpawnedControl->HideLogic();
        if (_currentModel && _currentModel->SpawnedContent) {
            if (_currentModel->SpawnedControl) _currentModel->SpawnedControl->Deselect();
            _currentModel->SpawnedContent->OnUnsubscribe();
            _currentModel->SpawnedContent->HideLogic();
            _currentModelSubscribed = false;
        }
    });
    AbstractWindowController::OnHide(playAnimation,
                                     [onComplete = std::move(onComplete), hideParts = std::move(hideParts)]() mutable {
                                         // The caller's callback comes before the parts are
                                         // hidden. The lambda holds both callbacks itself and does
                                         // not capture this.
                                         Run(onComplete);
                                         hideParts();
                                     });
}

void MeWindowController::OrientationRelayout() {
    Relayout();
    if (_currentModel && _currentModel->SpawnedContent) _currentModel->SpawnedContent->OnOrientationChanged();
    if (auto* view = View()) {
        view->UpdateControlsSizeAndPosition(_models);
        view->ResetScrollPosition();
    }
}

void MeWindowController::OnOrientationChanged(QuillScreenOrientation /*orientation*/) {
    // A new rotation cancels the delayed pass of the one before, so at most one is pending.
    _orientationRoutine.Stop();
    auto* view = View();
    if (!view) return;
    view->ConfigureWindowLayout(_layoutSettings);
    view->ConfigureContentLayout(_currentModel ? _currentModel->Settings->CustomContentPadding
                                               : std::optional<MeWindowElementContentPaddingSettings>{},
                                 _layoutSettings);
    // An inactive window takes only the new configuration; OnShow runs Relayout when it appears.
    if (!view->GetGameObject().ActiveSelf()) return;
    OrientationRelayout();
    // The layout is done at once and again three frames later, and the handle is emptied after the
    // second pass.
    _orientationRoutine = view->StartRoutine(AfterFrames(3, _lifetime.Guard([this] {
        OrientationRelayout();
        _orientationRoutine = {};
    })));
}

void MeWindowController::OnUnload() {
    _orientationRoutine.Stop();
}

}  // namespace Quillfern::UI
