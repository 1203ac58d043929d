/*
 * Fills and wires a popup from one data record. Open stores a copy of the data, OnSubscribe then
 * ties its actions to the buttons and the back key, OnShow writes the sorting and the localized
 * texts, and OnHide drops the copy. Open therefore has to come first: without data, subscribing
 * does nothing and showing sets no texts. The view looks its parts up by name in Init and keeps
 * plain pointers that may be null, so later steps check a part before using it.
 */
#include "sdk/ui/standard/quill_popup.h"

#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::UI {

namespace {
// Gives an empty function when there is no button, which as a back action leaves the back key to
// the windows manager.
std::function<void()> ClickOf(const std::optional<QuillPopupButtonData>& button) {
    return button ? button->ButtonClick : nullptr;
}

// The action is taken by value so that it lives in the coroutine's own frame. A reference could
// dangle once the caller has returned and the wait is still pending.
Engine::Routine AtEndOfFrame(std::function<void()> action) {
    co_await Engine::Wait::EndOfFrame();
    if (action) action();
}
}  // namespace

// Button 1 is copied here, not moved, because ClickOf reads it in the same argument list. The
// order in which arguments are evaluated is unspecified, so a move could leave ClickOf with an
// emptied action.
QuillPopupData::QuillPopupData(std::string titleKey, std::string textKey, std::string screenId,
                               std::optional<QuillPopupButtonData> button1, std::optional<QuillPopupButtonData> button2)
    : QuillPopupData(std::move(titleKey), std::move(textKey), std::move(screenId), button1, std::move(button2), false,
                     0, ClickOf(button1)) {}

QuillPopupData::QuillPopupData(std::string titleKey, std::string textKey, std::string screenId,
                               std::optional<QuillPopupButtonData> button1, std::optional<QuillPopupButtonData> button2,
                               bool overrideSorting, int sortingOrder)
    : QuillPopupData(std::move(titleKey), std::move(textKey), std::move(screenId), button1, std::move(button2),
                     overrideSorting, sortingOrder, ClickOf(button1)) {}

// Nothing else reads button 1 in this call, so unlike in the overloads above it can be moved.
QuillPopupData::QuillPopupData(std::string titleKey, std::string textKey, std::string screenId,
                               std::optional<QuillPopupButtonData> button1, std::optional<QuillPopupButtonData> button2,
                               std::function<void()> backButtonClick)
    : QuillPopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1),
                     std::move(button2), false, 0, std::move(backButtonClick)) {}

QuillPopupData::QuillPopupData(std::string titleKey, std::string textKey, std::string screenId,
                               std::optional<QuillPopupButtonData> button1, std::optional<QuillPopupButtonData> button2,
                               bool overrideSorting, int sortingOrder, std::function<void()> backButtonClick)
    : TitleKey(std::move(titleKey)),
      TextKey(std::move(textKey)),
      ScreenId(std::move(screenId)),
      Button1Data(std::move(button1)),
      Button2Data(std::move(button2)),
      OverrideSorting(overrideSorting),
      SortingOrder(sortingOrder),
      BackButtonClick(std::move(backButtonClick)) {}

// ---- view ----------------------------------------------------------------------

void QuillPopupView::Init() {
    AbstractWindowView::Init();
    _button1 = FindPart<Engine::UI::Button>(*this, "Button1");
    _button2 = FindPart<Engine::UI::Button>(*this, "Button2");
    // The label is searched for below its own button, so both buttons can use the same part name
    // without mixing up their texts.
    if (_button1) _button1Text = FindPart<Engine::UI::Text>(*_button1, "Label");
    if (_button2) _button2Text = FindPart<Engine::UI::Text>(*_button2, "Label");
    _title = FindPart<Engine::UI::Text>(*this, "Title");
    _text = FindPart<Engine::UI::Text>(*this, "Text");
    _rootCanvas = FindPart<Engine::UI::Canvas>(*this, ".");
    _button2Container = FindObject(*this, "Button2Container");
    _parentRect = FindRect(*this, "ParentRect");
    _contentRect = FindRect(*this, "Content");
    _contentFitter = FindPart<Engine::UI::ContentSizeFitter>(*this, "Content");
    _contentLayout = FindPart<Engine::UI::LayoutElement>(*this, "Content");
    _contentGroup = FindPart<Engine::UI::HorizontalLayoutGroup>(*this, "Content");
}

void QuillPopupView::OnSubscribe(const QuillPopupButtonData* button1, const QuillPopupButtonData* button2) {
    // A button whose action is empty gets no listener, so a click on it never calls an empty
    // std::function, which would throw.
    if (_button1 && button1 && button1->ButtonClick) _button1->onClick.Add(button1->ButtonClick);
    if (_button2 && button2 && button2->ButtonClick) _button2->onClick.Add(button2->ButtonClick);
}

void QuillPopupView::OnUnsubscribe() {
    // Clear drops every listener on the button, not just the popup's own, so a listener added from
    // elsewhere has to be added again after this.
    if (_button1) _button1->onClick.Clear();
    if (_button2) _button2->onClick.Clear();
}

void QuillPopupView::ShowLogic(Callback onComplete) {
    if (_contentFitter && _contentLayout && _parentRect) {
        // The group's side padding takes room from the content. With a parent 300 wide and padding
        // of 20 on each side, 260 is left: a preferred width of 240 or exactly 260 is used as it
        // is, while 280 falls back to the minimum width.
        float available = _parentRect->Size().x;
        if (_contentGroup) available -= static_cast<float>(_contentGroup->padding.left + _contentGroup->padding.right);
        _contentFitter->horizontalFit = available >= _contentLayout->PreferredWidth()
                                            ? Engine::UI::ContentSizeFitter::FitMode::PreferredSize
                                            : Engine::UI::ContentSizeFitter::FitMode::MinSize;
    }
    // The fit mode is set before the base class starts showing the view, so the popup does not
    // appear with the mode left from an earlier opening.
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

// ---- controller ------------------------------------------------------------------

void QuillPopupController::OnInit() {
    // The pointer may be null; SetText then writes empty labels.
    _localizationController = Localization::LocalizationControllerBase::Instance();
}

void QuillPopupController::OnSubscribe() {
    if (!_data) return;
    if (auto* view = View())
        view->OnSubscribe(_data->Button1Data ? &*_data->Button1Data : nullptr,
                          _data->Button2Data ? &*_data->Button2Data : nullptr);
    // With no back action the back key falls through to the manager's Back.
    if (_manager) _manager->SetOnEscape(_data->BackButtonClick);
}

// The base class shows the window first, then sorting, layout and texts follow. onComplete is
// moved into the base call, so it must not be used below that line.
void QuillPopupController::OnShow(bool playAnimation, Callback onComplete) {
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    SetSortingOrder();
    RebuildLayout();
    auto* view = View();
    if (!view || !_data) return;
    SetText(view->Title(), _data->TitleKey);
    SetText(view->Text(), _data->TextKey);
    if (_data->Button1Data) SetText(view->Button1Text(), _data->Button1Data->ButtonTextKey);
    if (!_data->Button2Data) {
        // This path ends here, so button 2's label keeps its old text, unseen inside the inactive
        // container.
        if (auto* container = view->Button2Container()) container->SetActive(false);
        return;
    }
    // The same view serves later openings, so the container has to be switched back on after a
    // one-button popup has switched it off.
    if (auto* container = view->Button2Container()) container->SetActive(true);
    SetText(view->Button2Text(), _data->Button2Data->ButtonTextKey);
}

void QuillPopupController::OnHide(bool playAnimation, Callback onComplete) {
    // The data goes before the base class hides the window, so ScreenId() is already empty and
    // HasData() already false when onComplete runs.
    _data.reset();
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void QuillPopupController::SetSortingOrder() {
    auto* view = View();
    auto* canvas = view ? view->RootCanvas() : nullptr;
    if (!canvas || !_data) return;
    // Both values are written on every showing, also when they are the defaults. Otherwise an
    // order of 40 from one popup would stay on the reused canvas for the next one.
    canvas->overrideSorting = _data->OverrideSorting;
    canvas->sortingOrder = _data->SortingOrder;
}

// Does nothing when the view's transform is not a RectTransform.
void QuillPopupController::RebuildLayout() {
    if (auto* view = View())
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&view->GetTransform()))
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void QuillPopupController::SetText(Engine::UI::Text* label, const std::string& key) {
    if (!label) return;
    // The text is looked up on each call, so a popup opened after a language change gets the new
    // language.
    const std::string value = _localizationController ? _localizationController->GetValueByKey(key) : std::string();
    if (!_localizationController || !_localizationController->IsArabic()) {
        label->SetText(value);
        return;
    }
    // Arabic needs its letters shaped before display, so the label receives the shaped string and
    // not the looked-up one.
    label->SetText(Localization::ArabicShaper::Shape(value, false, true, false, false));
    (void)label->Layout();  // regenerates the text geometry now
    // The line fix needs the wrapped lines as drawn at the end of the frame.
    auto* view = View();
    // A label in an inactive view gets its shaped text but no line fix. The weak pointer covers a
    // label destroyed before the frame ends: the raw pointer is used only while the object still
    // exists.
    if (view && view->GetGameObject().ActiveInHierarchy())
        view->StartRoutine(AtEndOfFrame([label, alive = std::weak_ptr<Engine::Object>(label->shared_from_this())] {
            if (!alive.expired()) FixArabicLines(label);
        }));
}

}  // namespace Quillfern::UI
