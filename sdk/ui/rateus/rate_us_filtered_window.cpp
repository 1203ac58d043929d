// The star (filtered) window: its parts, its layout pass and its answers.
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/ui/rateus/rate_us_controller.h"
#include "sdk/ui/rateus/rate_us_localized_text.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::RateUs {

using A = RateUsAnalytics;
using Engine::UI::Edge;
using Engine::UI::RectTransform;

namespace {
const Engine::Color StarOn{1.0f, 0.78f, 0.2f, 1};
const Engine::Color StarOff{0.55f, 0.52f, 0.48f, 1};

// Null for a missing part as well as for a transform that is no RectTransform, so callers test one
// thing.
RectTransform* RectOf(Engine::Component* part) {
    return part ? dynamic_cast<RectTransform*>(&part->GetTransform()) : nullptr;
}
RectTransform* RectPart(Engine::Component& owner, const char* name) {
    return dynamic_cast<RectTransform*>(Engine::FindDescendant(owner.GetTransform(), name));
}
Engine::UI::Text* TextOf(RateUsLocalizedText* text) {
    return text ? text->GetComponent<Engine::UI::Text>().get() : nullptr;
}
// A missing text measures 0, and the layout then uses the template's minimum height.
float PreferredHeight(RateUsLocalizedText* text) {
    auto* label = TextOf(text);
    return label ? label->PreferredHeight() : 0;
}
// Measures the text the label holds now, so the label must be localized first.
float PreferredWidth(RateUsLocalizedText* text) {
    auto* label = TextOf(text);
    return label ? label->PreferredWidthOf(label->GetText()) : 0;
}
void SetAutoSize(RateUsLocalizedText* text, bool on) {
    auto* label = TextOf(text);
    // Settings are written only when the flag changes, which spares the label a needless update on
    // repeated layout passes.
    if (!label || label->Settings().autoSize == on) return;
    auto settings = label->Settings();
    settings.autoSize = on;
    // The current font size becomes the upper limit, so auto sizing can shrink a long label but
    // not enlarge a short one.
    if (on) settings.maxSize = settings.fontSize;
    label->SetSettings(settings);
}
void PlaceFromTop(RectTransform* rect, RateUsInset place) {
    if (rect) rect->SetInsetAndSizeFromParentEdge(Edge::Top, place.Inset, place.Size);
}
}  // namespace

void RateUsFilteredWindowView::Init() {
    AbstractWindowView::Init();
    Root = dynamic_cast<RectTransform*>(&GetTransform());
    Content = RectPart(*this, "Content");
    StarsRow = RectPart(*this, "Stars");
    // Emptied first so that a second Init does not list the stars twice.
    StarRects.clear();
    Stars.clear();
    StarImages.clear();
    // Stars are found by name from Star1 up to the first gap: with Star1, Star2 and Star4 the
    // window has two stars.
    for (int i = 1;; ++i) {
        auto* star = RectPart(*this, ("Star" + std::to_string(i)).c_str());
        if (!star) break;
        StarRects.push_back(star);
        // The three lists stay parallel. A star without a button or image keeps a null in its
        // slot, so one index means the same star in each list.
        Stars.push_back(star->GetGameObject().GetComponent<Engine::UI::Button>().get());
        StarImages.push_back(star->GetGameObject().GetComponent<Engine::UI::Image>().get());
    }
    Title = Engine::FindPart<RateUsLocalizedText>(*this, "Title");
    Description1 = Engine::FindPart<RateUsLocalizedText>(*this, "Subtitle");
    Description2 = Engine::FindPart<RateUsLocalizedText>(*this, "Description2");
    Button1 = Engine::FindPart<RateUsLocalizedText>(*this, "Button1");
    Button2 = Engine::FindPart<RateUsLocalizedText>(*this, "Button2");
    ButtonNo = Engine::FindPart<Engine::UI::Button>(*this, "ButtonNo");
    ButtonYes = Engine::FindPart<Engine::UI::Button>(*this, "ButtonYes");
    // Button1 is the label that goes with ButtonNo and Button2 the one with ButtonYes; the layout
    // puts the No button on the left.
    Button1Rect = RectOf(ButtonNo);
    Button2Rect = RectOf(ButtonYes);
    Close = Engine::FindPart<Engine::UI::Button>(*this, "Close");
    Background = Engine::FindPart<Engine::UI::Button>(*this, "Background");
}

void RateUsFilteredWindowView::Subscribe(std::function<void()> onYes, std::function<void()> onNo,
                                         std::function<void()> onClose, std::function<void(int)> onStars) {
    AbstractWindowView::Subscribe();
    // Old links go first, so subscribing again does not make one click answer twice.
    _links.Clear();
    _links.Add(ButtonYes, std::move(onYes));
    _links.Add(ButtonNo, std::move(onNo));
    // Copied rather than moved, because the background may need the same handler.
    _links.Add(Close, onClose);
    if (Background) _links.Add(Background, onClose);
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i) {
        // The handler is captured by value since it is called long after this function returns.
        // Indexes start at 0 but stars are reported from 1: a click on the third star lights three
        // and sends 3.
        _links.Add(Stars[static_cast<std::size_t>(i)], [this, onStars, i] {
            ShowStars(i + 1);
            onStars(i + 1);
        });
    }
}

void RateUsFilteredWindowView::ShowStars(int count) {
    for (int i = 0; i < static_cast<int>(StarImages.size()); ++i) {
        auto* image = StarImages[static_cast<std::size_t>(i)];
        if (!image) continue;
        const bool on = i < count;
        // Without a sprite for this state the image keeps the picture it has, and the tint alone
        // tells lit from unlit.
        if (const auto& sprite = on ? _sprites.Filled : _sprites.Empty) {
            image->SetSprite(sprite);
            image->preserveAspect = true;
        }
        image->SetColor(on ? StarOn : StarOff);
    }
}

void RateUsFilteredWindowView::LateUpdate() {
    if (!Root) return;
    const float width = Root->Size().x;
    // Compares with the width of the last pass, so a frame without a resize costs one comparison.
    // A change of height alone does not start a pass.
    if (!RateUsWidthChanged(_rootWidth, width)) return;
    UpdateLayout();
}

void RateUsFilteredWindowView::UpdateLayout() {
    // Stored before the early returns; otherwise LateUpdate would find a changed width and call in
    // again on each frame while the localization hook or the content is missing.
    if (Root) _rootWidth = Root->Size().x;
    if (!UpdateLocalization) return;
    // Texts are replaced before they are measured, since the heights and label widths below depend
    // on the language.
    UpdateLocalization();
    if (!Content) return;

    RateUsFilteredLayoutInput input;
    input.RootWidth = _rootWidth;
    input.StarCount = static_cast<int>(StarRects.size());
    // The texts' heights are measured at the width they will have.
    const float width = std::max(static_cast<float>(layout.ContentMinWidth),
                                 std::min(_rootWidth - static_cast<float>(layout.MinContentPadding),
                                          static_cast<float>(layout.ContentMaxWidth)));
    // The width has to be set before the heights are read, because wrapping depends on it. It
    // repeats the ContentWidth formula of ComputeFilteredLayout, and the two must change together:
    // a root of 375 gives min(343, 327) = 327 in both.
    Content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width);
    input.TitleHeight = PreferredHeight(Title);
    input.Description1Height = PreferredHeight(Description1);
    input.Description2Height = PreferredHeight(Description2);
    input.Button1LabelWidth = PreferredWidth(Button1);
    input.Button2LabelWidth = PreferredWidth(Button2);
    _last = ComputeFilteredLayout(layout, input);

    Content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, _last.ContentWidth);
    Content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, _last.ContentHeight);
    PlaceFromTop(RectOf(Title), _last.Title);
    PlaceFromTop(RectOf(Description1), _last.Description1);
    PlaceFromTop(RectOf(Description2), _last.Description2);
    if (StarsRow) {
        PlaceFromTop(StarsRow, {_last.StarsRowInset, _last.StarSize});
        StarsRow->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, _last.StarsRowWidth);
    }
    for (std::size_t i = 0; i < StarRects.size(); ++i) {
        // StarCount was taken from StarRects, so StarInsets has an entry for each star here.
        StarRects[i]->SetInsetAndSizeFromParentEdge(Edge::Left, _last.StarInsets[i], _last.StarSize);
        StarRects[i]->SetInsetAndSizeFromParentEdge(Edge::Top, 0, _last.StarSize);
    }
    // Both labels get the same flag, even if just one of them was too wide.
    SetAutoSize(Button1, _last.LabelsAutoSize);
    SetAutoSize(Button2, _last.LabelsAutoSize);
    if (Button1Rect) Button1Rect->SetInsetAndSizeFromParentEdge(Edge::Left, 0, _last.Button1Width);
    if (Button2Rect) Button2Rect->SetInsetAndSizeFromParentEdge(Edge::Left, _last.Button2Inset, _last.Button2Width);
}

void RateUsFilteredWindowController::Open(const RateUsWindowSettings& settings) {
    // Kept for the whole showing: the localization hook and the answer handlers read it later.
    _settings = settings;
    if (auto* facade = _settings.LocalizationFacade) _localization = facade->LocalizationListener();
    if (auto* view = View()) {
        view->SetStarSprites(_settings.Stars);
        SetRateUsSortingOrder(*view, _settings.SortingOrder);
    }
}

void RateUsFilteredWindowController::OnInit() {
    if (auto* view = View()) {
        // The hook looks up the view and the settings each time it runs, so it can be set here
        // before Open has filled them. It captures this controller, which must therefore outlive
        // the view's use of it.
        view->UpdateLocalization = [this] {
            auto* facade = _settings.LocalizationFacade;
            if (auto* v = View()) {
                RateUsLocalizedText::Localize(v->GetGameObject(), facade ? facade->CurrentController() : nullptr,
                                              facade ? facade->CurrentOwnFontsController() : nullptr);
            }
        };
    }
}

void RateUsFilteredWindowController::OnSubscribe() {
    if (auto* view = View()) {
        // Clears the stars lit by an earlier answer before new clicks are accepted.
        view->ShowStars(0);
        view->Subscribe([this] { OnHighRating(); }, [this] { OnLowRating(); }, [this] { OnClose(); },
                        [this](int stars) {
                            const auto count = static_cast<int>(View() ? View()->Stars.size() : 0);
                            // Only the last star counts as a high rating: with five stars, 5 goes
                            // to OnHighRating and 1 to 4 go to OnLowRating.
                            stars >= count ? OnHighRating() : OnLowRating();
                        });
    }
    // The back key leaves the prompt open.
    if (_manager) _manager->SetOnEscape([] {});
}

void RateUsFilteredWindowController::OnUnsubscribe() {
    // Takes the empty handler away again, so it does not keep swallowing the back key after this
    // window.
    if (_manager) _manager->SetOnEscape(nullptr);
}

void RateUsFilteredWindowController::OnShow(bool playAnimation, UI::Callback onComplete) {
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    // Calls the pass directly, past the width check, because the texts may have changed while the
    // root kept its width.
    if (auto* view = View()) view->UpdateLayout();
}

// Reached from the last star and from the Yes button alike; both are reported as stars5.
void RateUsFilteredWindowController::OnHighRating() {
    PlayRateUsClick();
    if (auto* controller = _settings.Controller; controller && controller->Controller()) {
        auto& logic = *controller->Controller();
        A::SendActionEvent(logic.SuccessCounter(), A::Type::filtred, _settings.Placement, A::PopupAction::stars5,
                           std::nullopt);
        // The event is sent first, so it carries the success counter as it was before the logic is
        // marked as rated.
        logic.SetAsRated();
        controller->RateUsProvider().ShowRateDialog(RateUsController::ShowRateDelayMs);
    }
    if (_manager) _manager->Back();
}

void RateUsFilteredWindowController::OnLowRating() {
    PlayRateUsClick();
    auto* controller = _settings.Controller;
    if (controller && controller->Controller()) {
        // Reported as stars1 for the No button and for each star below the last, so the event does
        // not tell how many were chosen.
        A::SendActionEvent(controller->Controller()->SuccessCounter(), A::Type::filtred, _settings.Placement,
                           A::PopupAction::stars1, std::string("feedback"));
    }
    // This window goes back before the follow-up opens; the other way round, Back would act on the
    // feedback window just opened.
    if (_manager) _manager->Back();
    if (!controller) return;
    switch (_settings.NoButtonMode) {
        case RateUsConfig::RateUsNoButtonMode::OpenFeedbackPopup:
            controller->OpenFeedbackWindow();
            break;
        case RateUsConfig::RateUsNoButtonMode::OpenZendesk:
            // Without a support desk the answer ends with the closed window.
            if (auto* desk = controller->Zendesk())
                desk->StartNewRequestWithAdditionalKeys(0, {{RateUsController::FeedbackFieldId, "true"}});
            break;
        case RateUsConfig::RateUsNoButtonMode::Default:
            break;
    }
}

// Serves the close button and the background. The logic is not marked as rated here, unlike after
// a high rating.
void RateUsFilteredWindowController::OnClose() {
    PlayRateUsClick();
    if (auto* controller = _settings.Controller; controller && controller->Controller()) {
        A::SendActionEvent(controller->Controller()->SuccessCounter(), A::Type::filtred, _settings.Placement,
                           A::PopupAction::close, std::nullopt);
    }
    if (_manager) _manager->Back();
}

}  // namespace Quillfern::RateUs
