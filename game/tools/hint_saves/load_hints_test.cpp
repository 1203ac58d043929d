/*
 * Tests the hint-save feature from files on disk to the stored game. Temporary folders supply the
 * saves, and HintScreen opens the window on a simulated device with the save services bound over
 * the screen's own data store. The tests then work the rows' toggles and the load action, and
 * compare the selection, the stored save, the provider's cache and the validator. The last test
 * draws the window for several devices and languages and writes screenshots.
 */
#include "game/tools/hint_saves/load_hints_vc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "game/menus/testing/menu_screen.h"
#include "game/save/records/record_json.h"
#include "game/save/save_validator.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/storage/data_provider_game_save_store.h"
#include "game/table/widgets/settings_toggle.h"
#include "game/tools/hint_saves/hint_cell.h"
#include "game/tools/hint_saves/load_hints_templates.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/services/localization/localization_listener.h"

namespace Harrowdeck::Tools {
namespace {

namespace fs = std::filesystem;
using Core::Data::GameSave;

// A temporary folder, removed afterwards.
struct TempFolder {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    TempFolder() : path(fs::temp_directory_path() / ("hd_hint_saves_" + std::to_string(::getpid()))) {
        // Clears anything already at this path, so a test starts from an empty folder.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when Write returns. It does not create folders: a name such as "sub/deep.json"
        // needs "sub" to exist.
        std::ofstream(path / name, std::ios::binary) << text;
    }
    fs::path path;
};

std::string SaveText(int level) {
    // The text comes from a GameSave record through the JSON conversion, so it has the form the
    // loader reads. The level number is what tells one save from another in the tests.
    GameSave save;
    save.LevelNumber = level;
    save.DrawModeInt = 1;
    save.Stats = Core::GameStats{};
    return nlohmann::json(save).dump();
}

std::vector<std::string> Names(const std::vector<HintSave>& saves) {
    std::vector<std::string> names;
    for (const auto& s : saves) names.push_back(s.Name);
    // Sorted because a folder is listed in whatever order the file system gives, which a test
    // cannot rely on.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FolderHintSaves, ListsOnlyJsonAndTextFilesDirectlyInTheFolder) {
    TempFolder folder;
    folder.Write("b.json", "{}");
    folder.Write("a.txt", "text");
    // Endings are compared with case, so this file is left out.
    folder.Write("upper.JSON", "{}");
    folder.Write("notes.dat", "x");
    fs::create_directories(folder.path / "sub");
    // The listing does not descend into subfolders, so this file must not appear although its
    // ending matches.
    folder.Write("sub/deep.json", "{}");
    const auto saves = FolderHintSaves(folder.path);
    EXPECT_EQ(Names(saves), (std::vector<std::string>{"a.txt", "b.json"}));
    EXPECT_TRUE(FolderHintSaves(folder.path / "missing").empty());
}

// The app's hint-save window on a device's screen in one packaged language,
// with the save services bound in the container over the screen's data store.
struct HintScreen : Menus::Testing::OnDevice, Menus::Testing::MenuScreen {
    // The base classes are initialised in the order they are declared: OnDevice applies the
    // profile first, and only then do the arguments of MenuScreen ask whether the screen is a
    // tablet.
    explicit HintScreen(const char* profile = "phone-portrait", const char* language = "en")
        : OnDevice(profile),
          MenuScreen(Engine::Screen::IsTablet() ? 1024 : 375, Engine::Screen::IsTablet() ? 768 : 667, language),
          listener(std::make_unique<Quillfern::Localization::LocalizationListener>(data.texts.get())) {
        data.more.push_back([this](Menus::Testing::MenuTestRoot& root) {
            root.Add<Quillfern::Json::IJsonProvider>(json);
            root.Add<Session::GameSaveProvider>(saves);
            // The data provider is a member of the screen's data, so the shared pointer made for
            // the container has a deleter that does nothing.
            root.Add<Quillfern::DataManagement::IDataProvider>(
                std::shared_ptr<Quillfern::DataManagement::IDataProvider>(&data.provider, [](auto*) {}));
            root.Add<Utils::SaveValidator>(validator);
        });
        const Engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
        // Both templates get the actual screen size; the device passed to Initialize is what tells
        // phone from tablet.
        AddLoadHintsTemplates(*settings, size, size);
        manager->Initialize({settings}, std::make_shared<Menus::Testing::FixedDevice>(Engine::Screen::IsTablet()),
                            listener.get());
    }
    // The destructor's body runs before the members go, so the windows are unloaded while the
    // listener, the stores and the validator still exist.
    ~HintScreen() { manager->Unload(); }

    LoadHintsVc* Open(const fs::path& from) {
        // The folder can only be set on a window that exists, so the first opening just creates
        // it. The second one, made on the window itself, reads the files from `folder`.
        auto* window = manager->Open<LoadHintsVc, LoadHintsSettings>(LoadHintsSettings{LoadSavesMode::BuiltInt}, false);
        if (!window) return nullptr;
        window->folder = from;
        window->Open(LoadHintsSettings{LoadSavesMode::FromFolder});
        return window;
    }
    [[nodiscard]] std::optional<GameSave> Stored() const {
        Session::GameSave save;
        // Reads the store directly and not through the save provider, whose cache could hide what
        // was really written.
        if (store.TryGet(HintSaveKey, save) == Session::IGameSaveStore::Source::None) return std::nullopt;
        return Session::DataProviderGameSaveStore::ToStored(save);
    }

    std::unique_ptr<Quillfern::Localization::LocalizationListener> listener;
    std::shared_ptr<Quillfern::Json::IJsonProvider> json = std::make_shared<Quillfern::Json::StandardJsonProvider>();
    // Declared before `saves`, which is constructed from it. It is mutable because Stored, a const
    // method, reads through it.
    mutable Session::DataProviderGameSaveStore store{data.provider};
    std::shared_ptr<Session::GameSaveProvider> saves =
        std::make_shared<Session::GameSaveProvider>(store, Session::GameSaveProvider::Listeners{});
    // The last source reads the stored save at each call and ignores the key it is given, so the
    // validator sees a loaded game as soon as the store has it.
    std::shared_ptr<Utils::SaveValidator> validator =
        std::make_shared<Utils::SaveValidator>(Utils::SaveValidator::Sources{
            [] { return Core::GameMode::Random; }, [] { return 0; }, [] { return false; },
            [] { return std::string("Random"); }, [this](const std::string&) { return Stored(); }});
};

TEST(LoadHintsScreen, RowsTakeTheEndSpritesAndSeparatorsAndOneSelectionAtATime) {
    TempFolder folder;
    for (const char* name : {"one.json", "two.json", "three.txt"}) folder.Write(name, SaveText(1));
    HintScreen screen;
    auto* window =
        screen.manager->Open<LoadHintsVc, LoadHintsSettings>(LoadHintsSettings{static_cast<LoadSavesMode>(7)}, false);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Cells().empty());  // an unknown mode loads nothing
    // Two separate sprite objects, since the checks below compare which object a row holds and not
    // how it looks.
    auto first = Engine::Sprite::FromTexture(Engine::Texture::Create(1, 1));
    auto last = Engine::Sprite::FromTexture(Engine::Texture::Create(1, 1));
    window->firstRowSprite = first;
    window->lastRowSprite = last;
    window->folder = folder.path;
    // The folder and both end sprites must be set before this call, because the rows are built and
    // given their images in it.
    window->Open(LoadHintsSettings{LoadSavesMode::FromFolder});
    const auto& cells = window->Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->background->Sprite(), first);
    EXPECT_EQ(cells[2]->background->Sprite(), last);
    // The middle row is neither first nor last, so it must have neither end sprite.
    EXPECT_NE(cells[1]->background->Sprite(), first);
    EXPECT_NE(cells[1]->background->Sprite(), last);
    EXPECT_TRUE(cells[0]->separator->ActiveSelf());
    EXPECT_TRUE(cells[1]->separator->ActiveSelf());
    EXPECT_FALSE(cells[2]->separator->ActiveSelf());

    // The change runs through the cell's subscription to OnToggleSet and from there to the
    // window's SetSelectedIndex(1).
    cells[1]->toggle->SetIsOn(true);
    EXPECT_EQ(window->SelectedIndex(), 1);
    // While a row is selected the others are locked, and the selected one stays free so that it
    // can be switched off again. Changing the choice therefore takes two steps.
    EXPECT_FALSE(cells[0]->toggle->Interactable());
    EXPECT_TRUE(cells[1]->toggle->Interactable());
    EXPECT_FALSE(cells[2]->toggle->Interactable());
    cells[1]->toggle->SetIsOn(false);
    EXPECT_EQ(window->SelectedIndex(), -1);
    for (auto* cell : cells) EXPECT_TRUE(cell->toggle->Interactable());
    // With no row selected, pressing load must leave the store empty, as it has been since the
    // start of the test.
    window->OnLoadPressed();
    EXPECT_FALSE(screen.Stored());

    // One save: the first-row sprite and no separator.
    TempFolder single;
    single.Write("only.json", SaveText(1));
    window->folder = single.path;
    // Opening again replaces the rows instead of adding to them: one cell, not four. The only row
    // is both first and last, and the first sprite wins; its separator is hidden because 0 < 1 - 1
    // is false.
    window->Open(LoadHintsSettings{LoadSavesMode::FromFolder});
    ASSERT_EQ(window->Cells().size(), 1u);
    EXPECT_EQ(window->Cells()[0]->background->Sprite(), first);
    EXPECT_FALSE(window->Cells()[0]->separator->ActiveSelf());
}

TEST(LoadHintsScreen, LoadReplacesTheRandomSaveAndTheValidatorSeesIt) {
    TempFolder folder;
    folder.Write("a.json", SaveText(42));
    folder.Write("broken.txt", "{not a save");
    HintScreen screen;
    // A random game in progress, which the loaded save replaces.
    GameSave old = nlohmann::json::parse(SaveText(7)).get<GameSave>();
    // Completed the same way as an installed save, so the old game is a proper random game and not
    // just a bare record.
    Utils::SaveUnloader::AddMissingFieldsToSave(old, false);
    screen.store.Set(HintSaveKey, Session::DataProviderGameSaveStore::FromStored(old));
    // This read also puts level 7 into the provider's cache. Without it, the later check that the
    // provider returns level 42 would pass even if the cache were never emptied.
    ASSERT_EQ(screen.saves->GetSave(HintSaveKey)->LevelNumber, 7);  // now cached

    auto* window = screen.Open(folder.path);
    ASSERT_NE(window, nullptr);
    // Rows are found by name because their order follows the file system. The cast of the null
    // result gives both returns of the lambda the same type.
    auto row = [&](const std::string& name) {
        for (auto* cell : window->Cells())
            if (cell->nameText->GetText() == name) return cell;
        return static_cast<HintCell*>(nullptr);
    };
    // The malformed file has a row like the others, since its text is parsed only on loading.
    ASSERT_NE(row("broken.txt"), nullptr);
    row("broken.txt")->toggle->SetIsOn(true);
    window->OnLoadPressed();
    // rfind with position 0 tests for a prefix. The rest of the message is the JSON library's own
    // wording, which the test does not fix.
    EXPECT_EQ(window->LastError().rfind("broken.txt: not a saved game", 0), 0u) << window->LastError();
    // The parse failed before the cache or the store was touched, so the game in progress is still
    // there.
    EXPECT_EQ(screen.Stored()->LevelNumber, 7);
    // The row is switched off first, as a player would have to do, because the other toggles are
    // locked while it is selected.
    row("broken.txt")->toggle->SetIsOn(false);

    row("a.json")->toggle->SetIsOn(true);
    window->OnLoadPressed();
    const auto stored = screen.Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LevelNumber, 42);
    // SaveText sets neither the key, the started flag nor the mode; they are filled in during the
    // install. The mode is Random because the new-loop flag is off here.
    EXPECT_EQ(stored->SaveKey, "Random");
    EXPECT_TRUE(stored->GameWasStarted);
    EXPECT_EQ(stored->GameModeInt, static_cast<int>(Core::GameMode::Random));
    // The provider's cache was emptied and the validator re-checked: continue opens the new position.
    EXPECT_EQ(screen.saves->GetSave(HintSaveKey)->LevelNumber, 42);
    EXPECT_TRUE(screen.validator->IsSaveValid());
    EXPECT_EQ(screen.validator->SavedGame()->LevelNumber, 42);
    EXPECT_EQ(screen.manager->GetTop(), window);  // the window stays open
}

// The window in the packaged texts on a phone and a tablet, into the test screenshots.
TEST(LoadHintsScreen, IsDrawnReadablyOnPhonesAndTablets) {
    TempFolder folder;
    for (const char* name : {"klondike_stuck_hint.json", "foundation_move.json", "long_stock.txt"})
        folder.Write(name, SaveText(1));
    struct Shot {
        const char* profile;
        const char* language;
        const char* title;
    };
    // The Arabic shot covers a right-to-left language. Each pass builds a fresh screen, while the
    // folder with the three saves is shared.
    for (const Shot& shot : {Shot{"phone-portrait", "en", "Hint saves"}, Shot{"tablet-landscape", "en", "Hint saves"},
                             Shot{"phone-portrait", "ar", "حفظ التلميحات"}}) {
        SCOPED_TRACE(std::string(shot.profile) + " " + shot.language);
        HintScreen screen(shot.profile, shot.language);
        auto* window = screen.Open(folder.path);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->Cells().size(), 3u);
        window->Cells()[1]->toggle->SetIsOn(true);
        // Lets the switch finish moving its thumb before the position is read.
        screen.RunFor(0.6f);
        EXPECT_EQ(window->SelectedIndex(), 1);
        // Each row's switch moves its own thumb.
        EXPECT_GT(window->Cells()[1]->toggle->_thumb->AnchoredPosition().x, 0);
        EXPECT_LT(window->Cells()[0]->toggle->_thumb->AnchoredPosition().x, 0);
        auto* title = Engine::FindPart<Engine::UI::Text>(*window, "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetText(), shot.title);
        auto picture = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
        ASSERT_TRUE(picture);
        std::string error;
        // The profile and the language are part of the name, so the three pictures do not
        // overwrite one another.
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(
            *picture, std::string("LoadHints-") + shot.profile + "-" + shot.language, error))
            << error;
    }
}

}  // namespace
}  // namespace Harrowdeck::Tools
