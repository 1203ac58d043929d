/*
 * Builds the test scene and plays a rule set in it. BuildTestScene makes the camera, bar, menu and
 * popup and hands them to Test, whose Start loads the rules and may deal. Choosing a game stores
 * its name outside the component and loads the scene again, so the next Test finds both the name
 * and the reload flag in static state. A deal creates the game model, then the controller, then
 * the table, each working on the ones before it; moves go through the table when there is one,
 * otherwise straight to the controller.
 */
#include "game/tools/rules_editor/test_scene/rules_test_scene.h"

#include <algorithm>

#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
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

namespace {

// The bar over the table, in canvas units (the canvas is not scaled: pixels).
constexpr float TopBarHeight = 60;
// Between the bar and the table's top row.
constexpr float TableMargin = 12;

}  // namespace

// Lists the built-in names first, then the rule sets in the folder whose names are not listed yet,
// so a file named like a built-in gets no second button. The flag is set before any work, so later
// calls do nothing, even when the first one found no "List".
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
        // The name is read from the button clicked, so one handler body serves every row. It must
        // be stored before the reload, because the new scene's Start reads it.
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

// True means that no reload has been asked for yet. The static outlives the scene: the first Start
// only shows the status, and once Reload has set it to false, later Starts deal at once.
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

// The file reader must exist before PrepareRules uses it, and the rules must be loaded before a
// deal. The last ShowStatus also covers a start without a deal.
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

// Released in reverse order of creation: the table was made from the controller and the game, and
// the controller from the game.
void Test::OnDestroy() {
    _table.reset();
    _controller.reset();
    _game.reset();
}

// A rule set in the folder wins over a built-in of the same name. A missing file is no error and
// falls through quietly; an unreadable one also falls through, but its message stays for the
// status line. With no built-ins either, the setup is left as it was.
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
    // An unknown name falls back to the first built-in. The setup name is then taken from that
    // entry, so the status shows what was loaded and not what was asked for.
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
    // The old table and controller refer to the old game, so they go before it is replaced.
    _table.reset();
    _controller.reset();
    _game = std::make_unique<TestSceneGame>();
    _game->CreateRules(_setup->GameRules);
    _game->CreateProviders(std::make_unique<Core::UnlimitedPassesLimitProvider>());
    const auto& rules = _setup->GameRules;
    Core::Cards::CardFactory factory;
    Core::CardsInitializer(Core::GameDataProvider::DealGenerator::DealCards(_seed, rules.DecksCount, rules.Suits),
                           factory)
        .InitCards(*_game);
    // The cards are dealt and the state set before the controller is created and initialized on
    // the game.
    _game->ChangeState(Core::GameState::InProgress);
    _controller = std::make_unique<Core::CoreGameController>(*_game, nullptr, 0);
    _controller->Init();
    if (_winPopup) _winPopup->SetActive(false);
    // A rule set without a layout of its own is laid out as the built-in rule set of its family.
    if (_setup->Variants.empty()) _setup->Variants = _defaultHarrowdeckGames.FamilyLayouts(_setup->GameRules);
    std::string error;
    // A failure gives no table but fills `error`. The game and controller stay, so FindMove and
    // PlayMove still work on the model alone.
    _table = RulesTestTable::Make(*_game, *_controller, *_setup, _camera, _artDir, error);
    if (_table) {
        _table->Fit(_topPixels);
        _table->OnMoveFinished([this] { CheckWin(); });
    } else {
        _lastError = "no card table: " + error;
    }
    ShowStatus();
}

void Test::TestCard() {
    _secondCard.SetSerializedData(_firstCard.GetSerializedData());
}

void Test::GameControllerOnWin() {
    if (_winPopup) _winPopup->SetActive(true);
}

// Offers the first legal move in column order: the open top card of a tableau or free cell, with
// the first other column that accepts it. Longer runs and the waste's own top card are not tried.
// No game, or nothing to place and no waste, gives nullopt.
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
            // The target is filled in only once the controller has accepted it, so a returned card
            // move is complete.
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
    if (_table) {
        // The table's mover applies the move to the model and flies its cards; the automatic moves follow.
        auto& mover = _table->Controller().CardsMover();
        // Looked up before the move is handed over, since `move` must not be read after that. A
        // column without a view gives the zero position.
        const auto* target = _table->View().ColumnViewOf(move.Target);
        mover.CreateGameMove(target ? target->Position() : Core::Vector3{}, std::move(move));
        mover.ApplyMove();
        return;
    }
    // Without a table the move and the automatic moves after it are applied here, and the win is
    // checked once at the end. With one, the check comes from the callback set in
    // CreateRandomGame.
    _controller->ApplyMove(move);
    while (auto next = _controller->GetAutoMove(move)) _controller->ApplyMove(*next);
    CheckWin();
}

// The game is won when the foundations together hold every card of the rule set, such as 4 * 13 =
// 52 in Klondike.
void Test::CheckWin() {
    if (!_game) return;
    int home = 0;
    for (const auto* f : _game->Foundations()) home += f->CardsCount();
    if (home == _game->GameRules->GetCardsCount()) GameControllerOnWin();
}

// Joins up to three parts: with rules loaded, no deal and an error it reads "spider: choose a game
// to deal - " and then the message.
void Test::ShowStatus() {
    if (!_statusText) return;
    std::string text = _setupName.empty() ? "No rule set" : _setupName;
    if (!_game) text += ": choose a game to deal";
    if (!_lastError.empty()) text += " - " + _lastError;
    _statusText->SetText(text);
}

Test* BuildTestScene(const TestSceneSettings& settings) {
    RulesTestTable::DefineSortingLayers();
    auto cameraObject = Engine::GameObject::Create("TableCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetMain(true);
    camera->SetBackgroundColor({0.12f, 0.35f, 0.22f, 1});

    (void)Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    auto canvas = Engine::UI::RectTransform::Create("TestCanvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    // The page itself is see-through: the table shows, and takes the pointer, everywhere below the bar.
    auto page = Engine::UI::RectTransform::Create("Page", &canvas->GetTransform());
    auto& pageRect = static_cast<Engine::UI::RectTransform&>(page->GetTransform());
    // Anchored to all four corners with no extra size, the page fills the canvas. The bar below is
    // anchored to the top edge with its pivot there, so its 60 units hang down from it.
    pageRect.SetAnchors({0, 0}, {1, 1});
    pageRect.SetSizeDelta({0, 0});
    auto barObject = Engine::UI::RectTransform::Create("Bar", &page->GetTransform());
    auto& barRect = static_cast<Engine::UI::RectTransform&>(barObject->GetTransform());
    barRect.SetAnchors({0, 1}, {1, 1});
    barRect.SetPivot({0.5f, 1});
    barRect.SetSizeDelta({0, TopBarHeight});
    barRect.SetAnchoredPosition({0, 0});
    auto& bar = *barObject;
    bar.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Bar);
    auto& select = TextButtonAt(bar, "SelectGameButton", "Select game", 16, 12, 140, 36);
    auto& editor = TextButtonAt(bar, "OpenEditorButton", "Open editor", 168, 12, 140, 36);
    auto& statusText = Caption(Box(bar, "StatusText", 324, 12, 600, 36), "", 16, EditorColors::Light);

    auto& menuObject = Box(*page, "SelectGameMenu", 640, TopBarHeight + TableMargin, 332, 600);
    menuObject.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Bar);
    // SelectGameMenu::Init finds "List" and "CloseButton" by these names, so a rename must be made
    // in both places.
    Box(menuObject, "List", 16, 16, 300, 520);
    TextButtonAt(menuObject, "CloseButton", "Close", 16, 552, 100, 36);
    auto menu = menuObject.AddComponent<SelectGameMenu>();

    auto& win = Box(*page, "WinPopup", 340, 300, 300, 100);
    win.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Accent);
    Caption(Box(win, "Text", 0, 0, 300, 100), "You won", 24, EditorColors::Light, true);
    // Hidden until CheckWin finds a win; each new deal hides it again.
    win.SetActive(false);

    auto testObject = Engine::GameObject::Create("Test");
    auto test = testObject->AddComponent<Test>();
    // Start reads these fields, so they are all set here, right after the component is added.
    test->_defaultHarrowdeckGames = settings.Games;
    test->_folder = settings.Folder;
    test->_artDir = settings.ArtDir;
    test->_camera = camera;
    // 60 + 12 = 72 pixels kept free above the table, the same height at which the menu begins.
    // Canvas units can be passed as pixels because the canvas is not scaled.
    test->_topPixels = TopBarHeight + TableMargin;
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
