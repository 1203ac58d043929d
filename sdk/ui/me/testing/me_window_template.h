#pragma once
// Templates of the Me hub window, its three control kinds and a content
// panel that logs its hooks, with a game side that logs what it hears.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/me/me_window_templates.h"
#include "sdk/ui/standard/testing/template_builder.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::UI::Testing {

// One list serves the whole program, since a static in an inline function is shared by all source
// files. It keeps growing until a test clears it.
inline std::vector<std::string>& MeLog() {
    static std::vector<std::string> log;
    return log;
}

class LoggedContent : public AbstractWindowContent {
public:
    std::string Name = "content";
    void OnInit(const std::any& data) override {
        // The pointer form of any_cast gives null for another type, so the default name stays. The
        // name is set before the first Put, so "init" already carries it.
        if (auto* name = std::any_cast<std::string>(&data)) Name = *name;
        Put("init");
    }
    void OnSubscribe() override { Put("subscribe"); }
    void OnUnsubscribe() override { Put("unsubscribe"); }
    void ShowLogic() override { Put("show"); }
    void HideLogic() override { Put("hide"); }
    void OnUnload() override { Put("unload"); }
    void OnOrientationChanged() override { Put("rotated"); }

private:
    void Put(const std::string& what) { MeLog().push_back(Name + " " + what); }
};

class LoggedSender : public IMeWindowAppStateSender {
public:
    MeWindowElementsSettings Elements;
    Core::Event<> Update;
    Core::Event<>& RequestUpdate() override { return Update; }
    MeWindowElementsSettings GetElementsSettings(MeWindowController&) override { return Elements; }
    void OnTabBarClick(TabBarButtonType type) override {
        MeLog().push_back("tab " + std::to_string(static_cast<int>(type)));
    }
    void OnClickSound() override { MeLog().push_back("sound"); }
    void OnBack() override { MeLog().push_back("back"); }
};

// The hub's templates with a logging content panel.
struct MeTemplates : Templates::MeWindowTemplates {
    std::shared_ptr<Engine::GameObject> content;

    MeTemplates() {
        content = TemplateRoot("Content");
        Paint(*content, {1, 1, 1, 1});
        Label(*Stretched(*content, "Text"), "Content page", 16, {0.2f, 0.2f, 0.2f, 1});
        content->AddComponent<LoggedContent>();
    }

    // An entry of `control` with a title key and an optional content panel
    // that names itself `contentName`.
    MeWindowElementSettingsPtr Entry(const std::shared_ptr<Engine::GameObject>& control, const std::string& title,
                                     int group = 0, int order = 0, const std::string& contentName = "") {
        auto e = std::make_shared<MeWindowElementSettingsBase>();
        e->ControlTemplate = control;
        e->Height = Rect(*control).SizeDelta().y;
        e->LocalizationKeyTitle = title;
        e->LocalizationKeyContentTitle = title;
        e->GroupId = group;
        e->GroupOrder = order;
        e->SpriteBackColor = {0.35f, 0.34f, 0.84f, 1};
        if (!contentName.empty()) {
            auto panel = content;
            // The lambda holds its own shared pointer, so the entry stays usable after this
            // MeTemplates is gone.
            e->GetContentTemplateFunc = [panel](MeWindowElementModel&) { return panel; };
            // Stored as a std::string, the type LoggedContent::OnInit asks for; "profile" makes
            // the panel log "profile init".
            e->ContentSettings = contentName;
        }
        return e;
    }
};

}  // namespace Quillfern::UI::Testing
