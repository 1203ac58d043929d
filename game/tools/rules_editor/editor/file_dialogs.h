#pragma once
// The editor's two dialogs, popups over the main window that close
// themselves on every button: FilenameViewController ("filename_dialog")
// asks for the name of a new rule set; OpenFileViewController
// ("open_dialog") lists the rule-set files of a folder and the built-in rule
// sets not among them.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/tools/rules_editor/editor/default_harrowdeck_games.h"
#include "game/tools/rules_editor/known_controls.h"
#include "sdk/core/pool/component_pool.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Engine::UI {
class Button;
class InputField;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

// (success, name); the name is empty on cancel.
using FileCallback = std::function<void(bool, const std::string&)>;

class FilenameViewController final : public Quillfern::UI::AbstractWindowViewController,
                                     public Quillfern::UI::IOpen<FileCallback> {
public:
    static constexpr const char* Id = "filename_dialog";
    FilenameViewController() = default;
    FilenameViewController(const FilenameViewController& other) : AbstractWindowViewController(other) {}
    [[nodiscard]] std::string ScreenId() const override { return Id; }

    // Stores the callback and empties the name field.
    void Open(const FileCallback& callback) override;
    // An empty name, or one that is not a plain file name (a folder part,
    // "." or ".."), is refused with a punch of the field.
    void OnOk();
    void OnCancel();
    [[nodiscard]] Engine::UI::InputField* Field() const { return _filenameField; }
    // Whether `name` can name a rule-set file of the folder.
    [[nodiscard]] static bool IsPlainName(const std::string& name);

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override { _links.Clear(); }

private:
    Engine::UI::InputField* _filenameField = nullptr;
    Engine::UI::Button* _okButton = nullptr;
    Engine::UI::Button* _cancelButton = nullptr;
    FileCallback _callback;
    Quillfern::UI::ButtonLinks _links;
};

struct OpenFileSettings {
    std::filesystem::path PrePath;
    std::string FileExtension;
    FileCallback Callback;
    // The built-in rule sets listed after the files.
    std::vector<BuiltInRuleSet> BuiltIns;
};

class OpenFileViewController final : public Quillfern::UI::AbstractWindowViewController,
                                     public Quillfern::UI::IOpen<OpenFileSettings> {
public:
    static constexpr const char* Id = "open_dialog";
    OpenFileViewController() = default;
    OpenFileViewController(const OpenFileViewController& other) : AbstractWindowViewController(other) {}
    [[nodiscard]] std::string ScreenId() const override { return Id; }

    void Open(const OpenFileSettings& settings) override;
    void OnCancel();
    // The items shown, in order.
    [[nodiscard]] const std::vector<std::shared_ptr<KnownButton>>& Items() const;

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override { _links.Clear(); }

private:
    std::shared_ptr<KnownButton> _itemTemplate;
    Engine::UI::Button* _cancelButton = nullptr;
    std::unique_ptr<Quillfern::Pool::ComponentPoolExtended<KnownButton>> _items;
    FileCallback _callback;
    Quillfern::UI::ButtonLinks _links;
};

}  // namespace Harrowdeck::Tools
