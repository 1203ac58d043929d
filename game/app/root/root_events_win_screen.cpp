/*
 * Serves the win screens from the live-event framework through one gate, a helper that yields the
 * framework's UI interface or null, so that colours, popups, the event screen and cards come up
 * empty while events are off. For cards, the framework's templates are copied below an inactive
 * shelf, fitted with a component that translates the win screen's widget calls to the framework's
 * controller, and returned with their data. The copies stay tracked until the next successful
 * request for cards, which destroys what is left of them first. A card passes on its controller's
 * hide event only after Initialize has run.
 */
#include "game/app/root/root_events_win_screen.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/events/harrowdeck_events_adapter_levels.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/root/root_events_popups.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/public_api/events_public_api_ui.h"
#include "sdk/events/ui/banner/event_screen_colors.h"
#include "sdk/ui/widgets/abstract_widget_controller.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Harrowdeck::App {

namespace W = Quillfern::Ui::Widgets;
using Adapters::Events::HarrowdeckEventsCoreWrapper;

namespace {

// The checks run from cheap to deep: wrapper present, initialized, events enabled, public API
// present. Callers therefore need a single null test, and should ask again on each call because
// the answer can change.
Quillfern::Events::Core::EventsPublicApiUi* UiOf(const HarrowdeckEventsCoreWrapper* wrapper) {
    if (wrapper == nullptr || !wrapper->IsInitialized() || !HarrowdeckEventsCoreWrapper::IsEnabled()) return nullptr;
    auto* api = wrapper->PublicApi();
    return api != nullptr ? api->Ui() : nullptr;
}

}  // namespace

// Looked up on every call and not kept, so a copied card finds the controller on its own object.
// The pointer is not owning and is null when the object has none.
W::AbstractWidgetController* RootEventsWinScreenCard::Card() const {
    return GetGameObject().GetComponent<W::AbstractWidgetController>().get();
}

void RootEventsWinScreenCard::Initialize(const std::shared_ptr<const void>& data, int widgetPosition) {
    Menus::EventWinScreenWidget::Initialize(data, widgetPosition);
    auto* card = Card();
    if (card == nullptr) return;
    // The entries carry the framework's widget data.
    auto widgetData = std::const_pointer_cast<W::QuillAbstractWidgetControllerData>(
        std::static_pointer_cast<const W::QuillAbstractWidgetControllerData>(data));
    // The entry's data is shared and const, yet the position has to be written into it, hence the
    // cast above. Null data skips this block and still reaches the controller.
    if (widgetData) {
        // Made only when absent, so analytics fields the framework filled in survive and just the
        // position is overwritten.
        if (!widgetData->AnalyticsData) widgetData->AnalyticsData = std::make_shared<W::QuillWidgetAnalyticsData>();
        widgetData->AnalyticsData->WidgetPosition = widgetPosition;
    }
    // Subscribed before the controller is initialized, so a hide raised during its initialization
    // is passed on too.
    _hidden = card->OnHide().Subscribe([this] { OnHide.Raise(); });
    card->Initialize(widgetData);
}

void RootEventsWinScreenCard::Subscribe() {
    if (auto* card = Card()) card->Subscribe();
}

void RootEventsWinScreenCard::Unsubscribe() {
    if (auto* card = Card()) card->Unsubscribe();
}

void RootEventsWinScreenCard::Show() {
    if (auto* card = Card()) {
        card->Show();
        return;
    }
    Menus::EventWinScreenWidget::Show();
}

void RootEventsWinScreenCard::LaunchAnimation(std::function<void()> onComplete) {
    if (auto* card = Card()) {
        card->LaunchAnimation(std::move(onComplete));
        return;
    }
    // With no controller there is nothing to animate, so completion is reported at once and a
    // caller waiting for it can go on.
    if (onComplete) onComplete();
}

RootEventsWinScreen::RootEventsWinScreen(std::shared_ptr<HarrowdeckEventsCoreWrapper> wrapper,
                                         std::shared_ptr<RootEventsPopups> popups, Engine::Transform& shelf)
    : _wrapper(std::move(wrapper)), _popups(std::move(popups)), _parent(&shelf) {}

// The prepared copies go with the shelf, below the root.
RootEventsWinScreen::~RootEventsWinScreen() = default;

bool RootEventsWinScreen::IsEnabled() const {
    return UiOf(_wrapper.get()) != nullptr;
}

std::optional<Menus::EventWinScreenColors> RootEventsWinScreen::GetWinScreenData() const {
    auto* ui = UiOf(_wrapper.get());
    auto* levels = _wrapper ? _wrapper->AdapterLevels() : nullptr;
    // The colours belong to the level being played, so without a play request there is nothing to
    // ask for.
    if (ui == nullptr || levels == nullptr || !levels->PlayRequest()) return std::nullopt;
    const auto data = ui->GetWinScreenData(*levels->PlayRequest());
    if (!data) return std::nullopt;
    return Menus::EventWinScreenColors{data->GradientTop, data->GradientCenter, data->GradientBottom, data->Shadow};
}

bool RootEventsWinScreen::TryShowPopupOnWinScreen(std::function<void()> onClosed) {
    auto* ui = UiOf(_wrapper.get());
    // If the framework is off, the result is false and onClosed is not called here; the caller has
    // to continue by itself.
    return ui != nullptr && ui->TryShowPopupOnWinScreen(std::move(onClosed));
}

bool RootEventsWinScreen::OpenEventScreen(const std::string& placement) {
    // IsEnabled is false for a null wrapper, which makes the dereference after it valid.
    return IsEnabled() && _wrapper->OpenEventScreen(placement);
}

Quillfern::Core::Event<>* RootEventsWinScreen::ShowPopupRequest() {
    return _popups ? &_popups->ShowPopupRequest() : nullptr;
}

std::optional<std::vector<Menus::EventWinScreenWidgetEntry>> RootEventsWinScreen::GetWinScreenWidgetsList(
    Core::GameMode mode) {
    auto* ui = UiOf(_wrapper.get());
    if (ui == nullptr) return std::nullopt;
    // Without a list the method returns before the cleanup, so the copies of the previous request
    // stay as they are.
    const auto pairs = ui->GetWinScreenWidgetsList(static_cast<int>(mode));
    if (!pairs) return std::nullopt;
    // The last screen's cards were made from the copies already.
    DropPrepared();
    if (!_shelf) {
        _shelf = Engine::UI::RectTransform::Create("EventsWinScreenCards", _parent);
        _shelf->SetActive(false);
    }
    std::vector<Menus::EventWinScreenWidgetEntry> entries;
    for (const auto& pair : *pairs) {
        // Unusable pairs are skipped, so the result can be an empty list, which differs from the
        // nullopt given when the framework offers none.
        if (!pair.WidgetTemplate || !pair.WidgetTemplate->GetComponent<W::AbstractWidgetController>()) continue;
        auto copy = Engine::Instantiate(*pair.WidgetTemplate, &_shelf->GetTransform());
        // The template's own name, so that the card's parts are found below its copies as below the template.
        copy->SetName(pair.WidgetTemplate->Name());
        if (!copy->GetComponent<RootEventsWinScreenCard>()) copy->AddComponent<RootEventsWinScreenCard>();
        entries.push_back({copy, pair.Data});
        // The entry above took its own reference, so the local one can be moved into the list that
        // DropPrepared walks.
        _prepared.push_back(std::move(copy));
    }
    return entries;
}

// Copies the win screen has destroyed in the meantime are passed over, so none is destroyed twice.
void RootEventsWinScreen::DropPrepared() {
    for (const auto& copy : _prepared)
        if (copy && !copy->IsDestroyed()) Engine::Destroy(*copy);
    _prepared.clear();
}

}  // namespace Harrowdeck::App
