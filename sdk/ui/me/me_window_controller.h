#pragma once
// The Me hub window: a column of entry controls built from the game's entry
// list, grouped into rounded blocks, with the tab bar at the bottom. An
// entry's content opens as a sliding page on phones and in the side pane on
// tablets. The game supplies the entries and hears the tab-bar clicks, the
// click sounds and the back request through IMeWindowAppStateSender.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "sdk/core/lifetime.h"
#include "sdk/ui/me/me_window_controls.h"
#include "sdk/ui/me/me_window_view.h"
#include "sdk/ui/windows/abstract_window_controller.h"

namespace Quillfern::UI {

class MeWindowController : public AbstractWindowController<MeWindowView>, public IOpen<MeWindowSettings> {
public:
    static constexpr const char* _DefaultScreenId = "me";

    ~MeWindowController() override;

    void Open(const MeWindowSettings& settings) override;
    [[nodiscard]] std::string ScreenId() const override { return _screenId.empty() ? _DefaultScreenId : _screenId; }
    ToastController* ToastInstance() { return View() ? View()->ToastInstance() : nullptr; }

    // The entry whose content is open, or was open when the window last hid.
    [[nodiscard]] MeWindowElementModel* CurrentModel() const { return _currentModel; }
    [[nodiscard]] const std::vector<std::shared_ptr<MeWindowElementModel>>& Models() const { return _models; }
    [[nodiscard]] bool CurrentModelSubscribed() const { return _currentModelSubscribed; }
    // The back key's step (installed as the manager's escape handler while subscribed).
    void Back();

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, Callback onComplete) override;
    void OnHide(bool playAnimation, Callback onComplete) override;
    void OnOrientationChanged(QuillScreenOrientation orientation) override;
    void OnUnload() override;

private:
    void BuildEntries();
    void RemoveModel(const std::shared_ptr<MeWindowElementModel>& model);
    void Relayout();
    void OrientationRelayout();
    void ReopenContent();
    void OnPressActionInner(MeWindowElementModel* model);
    void OpenInPane(MeWindowElementModel* model);
    void OpenAsPage(MeWindowElementModel* model);
    void OnContentBackClick();
    void ShowHeaderOf(const MeWindowElementModel& model);
    bool IsTablet() const;
    bool IsDefault(const MeWindowElementModel& model) const;

    MeWindowElementModel* _currentModel = nullptr;
    std::unique_ptr<MeWindowGroupsController> _groupsController;
    std::shared_ptr<IMeWindowAppStateSender> _appStateSender;
    std::vector<TabBarButtonType> _tabBarButtons;
    bool _shouldReopenContent = false;
    std::string _screenId;
    MeWindowLayoutSettings _layoutSettings;
    MeWindowElementsSettings _settings;
    std::vector<std::shared_ptr<MeWindowElementModel>> _models;
    Engine::RoutineHandle _orientationRoutine;
    bool _currentModelSubscribed = false;
    Core::Subscription _requestUpdateToken, _themeToken;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::UI
