/*
 * Shows one draw mode's statistics at a time and keeps tabs, texts and layout in step. The parts
 * are looked up once in OnInit, and a part that was not found is skipped from then on. First
 * display and tab clicks share TabClick, which stores the page in _draw1, restyles both tabs and
 * calls SetValues. SetValues writes the texts and raises a shared event, on which
 * StatisticsContent fits the labels over the next two frame ends. A confirmed reset deletes the
 * page's statistics and comes back through SetValues.
 */
#include "game/menus/statistics/statistics_vc.h"

#include <utility>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/statistics/statistics_format.h"
#include "game/rules/model/stats_controller.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Scripts::Klondike::Statistics::StatsController;

namespace {

// Part names of the nine value texts, in the order they are written.
constexpr std::array<const char*, 9> ValueNames{
    "TotalGamesValue",        "WinsValue",           "BestTimeValue",      "FewestMovesValue",  "WinsWithoutUndoValue",
    "BestStandardScoreValue", "BestVegasScoreValue", "CurrentStreakValue", "LongestStreakValue"};

}  // namespace

// Must run before the first UpdateColorsAndText, which passes over an image or text that is still
// null.
void StatisticsTopButton::Init() {
    _btnImage = GetComponent<Engine::UI::Image>().get();
    _btnText = Engine::FindPart<Engine::UI::Text>(*this, "Text");
}

void StatisticsTopButton::UpdateColorsAndText(bool isActive) {
    if (_btnImage) _btnImage->SetColor(isActive ? _activeImageColor : _inactiveImageColor);
    if (_btnText) _btnText->SetColor(isActive ? _activeTextColor : _inactiveTextColor);
    // Without a font controller the text keeps its own font.
    _localizedRichTextField =
        Quillfern::UI::ApplyLanguageFont(_btnText, isActive ? _activeFontStyle : _inactiveFontStyle);
}

// The event is static and outlives this object, so the handler, which holds a bare this, has to be
// removed again in OnDisable. A raise by one window reaches each enabled content.
void StatisticsContent::OnEnable() {
    _token = StatisticsVc::OnValuesSet().Add([this] { StartRoutine(Relayout()); });
}

void StatisticsContent::OnDisable() {
    StatisticsVc::OnValuesSet().Remove(_token);
    _token = 0;
}

Engine::Routine StatisticsContent::Relayout() {
    co_await Engine::Wait::EndOfFrame();
    if (_cell) {
        // All labels are sized from this one reference row. With a row 360 wide and a value of
        // 110, a label gets 360 - 16 - 16 - 110 - 10 = 208.
        const float width = _cell->GetRect().width;
        for (const auto& cell : _cells) {
            if (!cell.name || !cell.value) continue;
            cell.name->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal,
                                                 width - PaddingX - PaddingY - cell.value->GetRect().width - Spacing);
        }
    }
    co_await Engine::Wait::EndOfFrame();
    // Without a Localize function the bare key is shown.
    for (const auto& cell : _cells) {
        if (cell.nameText) cell.nameText->SetText(Localize ? Localize(cell.key) : cell.key);
    }
}

Engine::CallbackList<>& StatisticsVc::OnValuesSet() {
    // Built on first use, so a content may subscribe before any window has raised the event.
    static Engine::CallbackList<> event;
    return event;
}

void StatisticsVc::OnInit() {
    SettingsSubWindow::OnInit();
    _stats = _settingsServices->Stats;
    _draw1Button = Engine::FindPart<Engine::UI::Button>(*this, "Draw1Button");
    _draw3Button = Engine::FindPart<Engine::UI::Button>(*this, "Draw3Button");
    _draw1TopButton = Engine::FindPart<StatisticsTopButton>(*this, "Draw1Button");
    _draw3TopButton = Engine::FindPart<StatisticsTopButton>(*this, "Draw3Button");
    _resetValuesButton = Engine::FindPart<Engine::UI::Button>(*this, "ResetValuesButton");
    _resetValuesButtonText = Engine::FindPart<Engine::UI::Text>(*this, "ResetValuesButtonText");
    for (std::size_t i = 0; i < ValueNames.size(); ++i)
        _values[i] = Engine::FindPart<Engine::UI::Text>(*this, ValueNames[i]);
    if (auto* content = Engine::FindPart<StatisticsContent>(*this, "Content")) {
        // Captures a copy of the services and not the window, so the function does not depend on
        // this.
        content->Localize = [services = _services](const std::string& key) { return services.Text(key); };
    }
    if (_draw1TopButton) _draw1TopButton->Init();
    if (_draw3TopButton) _draw3TopButton->Init();
    // Comes last because it needs the tabs' Init and the parts found above. It takes the same path
    // as a click, so creating the window also calls Click and reports the "draw1" display.
    TabClick(true);
}

void StatisticsVc::SubscribeParts() {
    _links.Add(_resetValuesButton, [this] { Reset(); });
    _links.Add(_draw1Button, [this] { TabClick(true); });
    _links.Add(_draw3Button, [this] { TabClick(false); });
}

void StatisticsVc::TabClick(bool draw1) {
    _services.Click();
    _draw1 = draw1;
    if (_draw1TopButton) _draw1TopButton->UpdateColorsAndText(draw1);
    if (_draw3TopButton) _draw3TopButton->UpdateColorsAndText(!draw1);
    if (_resetValuesButtonText) _resetValuesButtonText->SetText(_services.Text(draw1 ? ResetDraw1Key : ResetDraw3Key));
    SetValues();
    _services.ScreenDisplay(draw1 ? "draw1" : "draw3", ScreenName);
}

void StatisticsVc::SetValues() {
    const auto mode = _draw1 ? Core::DrawMode::Draw1 : Core::DrawMode::Draw3;
    // Without a controller the page shows a default model instead of failing.
    const auto stats = _stats ? _stats->GetStats(mode) : Core::Data::StatsModel{};
    // The order must match ValueNames, as text i goes into the part found for name i.
    const std::array<std::string, 9> texts{
        std::to_string(stats.TotalGames),      WinRateText(stats.Wins, stats.TotalGames),
        BestTimeText(stats.BestTime),          std::to_string(stats.FewestMoves),
        std::to_string(stats.WinsWithoutUndo), std::to_string(stats.BestStandardScore),
        std::to_string(stats.BestVegasScore),  std::to_string(stats.CurrentStreak),
        std::to_string(stats.LongestStreak)};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (_values[i]) _values[i]->SetText(texts[i]);
    }
    // Raised after the loop, so listeners find all the new texts in place.
    OnValuesSet().Raise();
}

void StatisticsVc::Reset() {
    _services.Click();
    _services.ScreenAction(ScreenName, "reset");
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager);
    // The click and the "reset" action have been reported by now, even if no dialog can be opened.
    if (!manager) return;
    auto* dialog = manager->Open<DialogResetStatisticsVc, std::string>(ScreenName, true);
    if (!dialog) return;
    dialog->SetTitleText(_draw1);
    // A handler left from a reset whose dialog closed after another window.
    dialog->OnReset.Remove(_resetToken);
    // Reads _draw1 when the reset is confirmed, not when the dialog opens. The token is kept so
    // the handler can be removed later.
    _resetToken = dialog->OnReset.Add([this] {
        if (_stats) _stats->DeleteStats(_draw1 ? Core::DrawMode::Draw1 : Core::DrawMode::Draw3);
        SetValues();
    });
    // Hears only the first window to close; the reset handler goes with it if that window is this
    // dialog.
    _closedToken = manager->WindowClosed().Subscribe([this, dialog](Quillfern::UI::IWindowController* closed) {
        _closedToken.Reset();
        if (closed == dialog) dialog->OnReset.Remove(_resetToken);
    });
}

}  // namespace Harrowdeck::Menus
