// The app started in a development scene, driven by window pointer events as
// a developer's hand would: the rules editor opens a built-in rule set
// through its open dialog and plays it with Save and play; the rules test
// scene then deals it from its selection menu. Neither the composition root
// nor the menus run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/scenes/development_scenes.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/tools/rules_editor/editor/file_dialogs.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/editor/game_editor_view_controller.h"
#include "game/tools/rules_editor/test_scene/rules_test_scene.h"
#include "game/tools/rules_editor/test_scene/test_game_type.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;

// The app's headless window and pointer events (no native SDK is installed: the development scenes use none).
class DevelopmentScenesAppTest : public Testing::TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        UseProfile("tablet-landscape");
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
        // A first launch: no rule set chosen yet, and the test scene has not reloaded itself.
        Tools::TestGameType::Set(Tools::TestGameType::Default);
        Tools::Test::ReloadFlag() = true;
    }
    void TearDown() override {
        Tools::Test::ReloadFlag() = true;
        TableApp::TearDown();
    }

    fs::path RuleSetFolder() const { return Folder / "GameEditorData"; }
    bool Start(const std::string& scene, std::string& error) {
        const bool started =
            StartInDevelopmentScene({scene, Testing::RulesDir(), Testing::ArtDir(), RuleSetFolder()}, error);
        pump.StepFrames(3, Frame);
        return started;
    }
    void Tap(Engine::GameObject& part) { TapUi(static_cast<Engine::UI::RectTransform&>(part.GetTransform())); }
    void Tap(const Engine::Component& owner, const std::string& part) {
        auto* found = Engine::FindDescendant(owner.GetTransform(), part);
        ASSERT_NE(found, nullptr) << part;
        ASSERT_TRUE(found->GetGameObject().ActiveInHierarchy()) << part;
        Tap(found->GetGameObject());
    }
    void Shoot(const std::string& name) {
        pump.StepFrames(12, Frame);
        Engine::FrameRenderer renderer;
        Engine::UI::AttachCanvases(renderer);
        renderer.BuildFrame(Engine::Screen::Width(), Engine::Screen::Height());
        auto picture = renderer.Capture();
        ASSERT_NE(picture, nullptr);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*picture, name, error)) << error;
    }
    template <typename T>
    static T* Only() {
        const auto all = Engine::FindObjectsOfType<T>();
        return all.size() == 1 ? all.front().get() : nullptr;
    }
};

TEST_F(DevelopmentScenesAppTest, TheEditorOpensARuleSetAndPlaysItInTheTestScene) {
    std::string error;
    ASSERT_TRUE(Start("GameEditor", error)) << error;
    EXPECT_EQ(ProjectContextHarrowdeck::Instance(), nullptr) << "the start-up ran";
    auto* editor = Only<Tools::GameEditorViewController>();
    ASSERT_NE(editor, nullptr);
    auto* controller = Tools::InstanceHandler::GetHandlerInstance<Tools::GameEditorController>();
    ASSERT_NE(controller, nullptr);
    // "spider" names no file and no built-in rule set: nothing is open yet.
    EXPECT_EQ(controller->GameSetupData(), nullptr);
    EXPECT_TRUE(fs::is_directory(RuleSetFolder()));

    Tap(*editor, "OpenButton");
    auto* dialog = Only<Tools::OpenFileViewController>();
    ASSERT_NE(dialog, nullptr);
    Tools::KnownButton* klondike = nullptr;
    for (const auto& item : dialog->Items()) {
        auto label = item->GetGameObject().GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes);
        if (item->GetGameObject().ActiveInHierarchy() && label && label->GetText() == "klondike") klondike = item.get();
    }
    ASSERT_NE(klondike, nullptr) << "the open dialog does not list the built-in klondike";
    Tap(klondike->GetGameObject());
    ASSERT_NE(controller->Rules(), nullptr);
    EXPECT_EQ(controller->Rules()->Tableaux.size(), 7u);
    EXPECT_EQ(controller->ColumnViews().size(), 12u);
    EXPECT_EQ(editor->StatusText()->GetText(), "klondike");
    Shoot("DevelopmentScenes-GameEditor");

    // Save and play: nothing changed, so nothing is written; the test scene comes up under the rule set,
    // without a deal on this first start.
    Tap(*editor, "SaveAndPlayButton");
    pump.StepFrames(3, Frame);
    EXPECT_EQ(Tools::TestGameType::Get(), "klondike");
    EXPECT_FALSE(fs::exists(RuleSetFolder() / "klondike.json"));
    auto* test = Only<Tools::Test>();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->SetupName(), "klondike");
    EXPECT_EQ(test->Game(), nullptr);

    // The selection menu deals it on the card table.
    const auto canvases = Engine::FindObjectsOfType<Engine::UI::Canvas>();
    ASSERT_EQ(canvases.size(), 1u);
    Tap(*canvases.front(), "SelectGameButton");
    ASSERT_TRUE(test->_selectGameMenu->GetGameObject().ActiveInHierarchy());
    Tools::KnownButton* choice = nullptr;
    for (const auto& button : test->_selectGameMenu->Buttons())
        if (button->GetObject<std::string>() == "klondike") choice = button.get();
    ASSERT_NE(choice, nullptr);
    Tap(choice->GetGameObject());
    pump.StepFrames(3, Frame);
    test = Only<Tools::Test>();
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->Game(), nullptr);
    EXPECT_EQ(test->Game()->Tableaux().size(), 7u);
    ASSERT_NE(test->Table(), nullptr) << test->LastError();
    Shoot("DevelopmentScenes-TestScene");
}

TEST_F(DevelopmentScenesAppTest, OnlyTheTwoDevelopmentScenesStart) {
    std::string error;
    EXPECT_FALSE(Start("MenuScene", error));
    EXPECT_EQ(error, "no development scene \"MenuScene\"");
    ASSERT_TRUE(Start("TestScene", error)) << error;
    auto* test = Only<Tools::Test>();
    ASSERT_NE(test, nullptr);
    // The first built-in rule set stands in for the unknown "spider"; the first start deals nothing.
    EXPECT_EQ(test->SetupName(), "freecell");
    EXPECT_EQ(test->Game(), nullptr);
    EXPECT_EQ(ProjectContextHarrowdeck::Instance(), nullptr);
}

}  // namespace
}  // namespace Harrowdeck::App
