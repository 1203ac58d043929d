#include "game/tools/rules_editor/test_scene/rules_test_scene.h"

#include <algorithm>

#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/deals/cards_initializer.h"
#include "game/rules/deals/deal_generator.h"
#include "game/rules/model/card_provider.h"
#include "game/rules/model/cards_column.h"
#include "game/rules/model/passes_limit_provider.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/test_scene/test_game_type.h"

namespace Harrowdeck::Tools {

void SelectGameMenu::Init(Test* test, const std::vector<std::string>& names) {
    if (_isInit) return;
    _isInit = true;
    _test = test;
    auto all = names;
    const auto folder = test && !test->_folder.empty() ? test->_folder : GameEditorController::DefaultPrePath();
    for (const auto& name : RuleSetFiles::List(folder, RulesExtension, {}))
        if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
    auto* list = Engine::FindPartObject(*this, "List");
    if (!list) return;
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& button = TextButtonAt(*list, "Game", all[i], 0, static_cast<float>(i) * 40, 300, 36);
        auto known = button.GetGameObject().AddComponent<KnownButton>();
        known->SetObject(all[i]);
        known->OnClick.Add([this](KnownButton* b) {
            Test::SetGameType(b->GetObject<std::string>());
            if (_test) _test->Reload();
        });
        _buttons.push_back(known);
    }
    if (auto* close = Engine::FindPart<Engine::UI::Button>(*this, "CloseButton"))
        close->onClick.Add([this] { Show(false); });
}

void SelectGameMenu::Show(bool show) {
    GetGameObject().SetActive(show);
}

std::string Test::GameType() {
    return TestGameType::Get();
}

void Test::SetGameType(const std::string& name) {
    TestGameType::Set(name);
}

bool& Test::ReloadFlag() {
    static bool flag = true;
    return flag;
}

void Test::Reload() {
    ReloadFlag() = false;
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().name);
}

void Test::SelectGame() {
    if (_selectGameMenu) _selectGameMenu->Show(true);
}

void Test::OpenEditor() {
    Engine::SceneManager::LoadScene(GameEditorController::SceneName);
}

void Test::Start() {
    _dataProvider = std::make_unique<RuleSetFiles>(_folder.empty() ? GameEditorController::DefaultPrePath() : _folder);
    if (_selectGameMenu) {
        _selectGameMenu->Init(this, _defaultHarrowdeckGames.Names());
        _selectGameMenu->Show(false);
    }
    PrepareRules();
    if (!ReloadFlag()) CreateRandomGame();
    if (_openEditorButton) _openEditorButton->GetGameObject().SetActive(false);
    ShowStatus();
}

void Test::PrepareRules() {
    const auto type = GameType();
    auto file = _dataProvider->Read(type);
    _lastError.clear();
    if (file.Ok() && file.Value()) {
        _setup = std::move(*std::move(file).Value());
        _setupName = type;
        return;
    }
    if (!file.Ok()) _lastError = file.ErrorMessage();
    const auto& games = _defaultHarrowdeckGames.Games;
    if (games.empty()) return;
    auto it = std::find_if(games.begin(), games.end(), [&type](const BuiltInRuleSet& g) { return g.Name == type; });
    if (it == games.end()) it = games.begin();
    auto parsed = ReadRuleSet(it->Json, it->Name);
    if (!parsed.Ok()) {
        _lastError = parsed.ErrorMessage();
        return;
    }
    _setup = std::move(parsed).Value();
    _setupName = it->Name;
}

void Test::CreateRandomGame() {
    if (!_setup) return;
    _controller.reset();
    _game = std::make_unique<TestSceneGame>();
    _game->CreateRules(_setup->GameRules);
    _game->CreateProviders(std::make_unique<Core::UnlimitedPassesLimitProvider>());
    const auto& rules = _setup->GameRules;
    Core::Cards::CardFactory factory;
    Core::CardsInitializer(Core::GameDataProvider::DealGenerator::DealCards(_seed, rules.DecksCount, rules.Suits),
                           factory)
        .InitCards(*_game);
    _game->ChangeState(Core::GameState::InProgress);
    _controller = std::make_unique<Core::CoreGameController>(*_game, nullptr, 0);
    _controller->Init();
    if (_winPopup) _winPopup->SetActive(false);
    ShowStatus();
}

void Test::GameControllerOnWin() {
    if (_winPopup) _winPopup->SetActive(true);
}

std::optional<Core::Move> Test::FindMove() const {
    if (!_game || !_controller) return std::nullopt;
    const auto& columns = _game->ColumnProvider->GetColumns();
    for (auto* source : columns) {
        if (source->ColumnType() != Core::ColumnType::Tableau && source->ColumnType() != Core::ColumnType::FreeCell)
            continue;
        auto* top = source->TopCard();
        if (!top || !top->IsOpened()) continue;
        auto move = source->GetMove(top);
        if (!move) continue;
        for (auto* target : columns) {
            if (target == source || !_controller->CanMove(&*move, target)) continue;
            move->Target = target;
            return move;
        }
    }
    // Nothing to place: a tap on the stock.
    if (auto* waste = _game->FirstWaste()) return waste->GetMove(nullptr);
    return std::nullopt;
}

void Test::PlayMove(Core::Move move) {
    if (!_controller) return;
    _controller->ApplyMove(move);
    while (auto next = _controller->GetAutoMove(move)) _controller->ApplyMove(*next);
    int home = 0;
    for (const auto* f : _game->Foundations()) home += f->CardsCount();
    if (home == _game->GameRules->GetCardsCount()) GameControllerOnWin();
    ShowStatus();
}

void Test::ShowStatus() {
    if (!_statusText) return;
    std::string text = _setupName.empty() ? "No rule set" : _setupName;
    if (!_lastError.empty()) text += "\n" + _lastError;
    if (_game) {
        for (const auto* column : _game->ColumnProvider->GetColumns()) {
            int open = 0;
            for (const auto* card : column->Cards()) open += card->IsOpened() ? 1 : 0;
            text += "\n" + std::string(ColumnTypeName(column->ColumnType())) + " " + std::to_string(column->Id()) +
                    ": " + std::to_string(column->CardsCount()) + " cards, " + std::to_string(open) + " face up";
        }
    } else {
        text += "\nChoose a game to deal.";
    }
    _statusText->SetText(text);
}

Test* BuildTestScene(const TestSceneSettings& settings) {
    (void)Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    auto canvas = Engine::UI::RectTransform::Create("TestCanvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    auto& page = Fill(*canvas, "Page", EditorColors::Page);
    auto& status = Box(page, "StatusText", 16, 60, 600, 640);
    auto& statusText = Caption(status, "", 14, EditorColors::Ink);
    auto settingsText = statusText.Settings();
    settingsText.vertical = Engine::VerticalAlignment::Top;
    statusText.SetSettings(settingsText);
    auto& select = TextButtonAt(page, "SelectGameButton", "Select game", 16, 12, 140, 36);
    auto& editor = TextButtonAt(page, "OpenEditorButton", "Open editor", 168, 12, 140, 36);

    auto& menuObject = Box(page, "SelectGameMenu", 640, 12, 332, 600);
    menuObject.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Bar);
    Box(menuObject, "List", 16, 16, 300, 520);
    TextButtonAt(menuObject, "CloseButton", "Close", 16, 552, 100, 36);
    auto menu = menuObject.AddComponent<SelectGameMenu>();

    auto& win = Box(page, "WinPopup", 340, 300, 300, 100);
    win.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Accent);
    Caption(Box(win, "Text", 0, 0, 300, 100), "You won", 24, EditorColors::Light, true);
    win.SetActive(false);

    auto testObject = Engine::GameObject::Create("Test");
    auto test = testObject->AddComponent<Test>();
    test->_defaultHarrowdeckGames = settings.Games;
    test->_folder = settings.Folder;
    test->_selectGameMenu = menu.get();
    test->_openEditorButton = &editor;
    test->_winPopup = &win;
    test->_statusText = &statusText;
    auto* raw = test.get();
    select.onClick.Add([raw] { raw->SelectGame(); });
    editor.onClick.Add([raw] { raw->OpenEditor(); });
    return raw;
}

}  // namespace Harrowdeck::Tools
