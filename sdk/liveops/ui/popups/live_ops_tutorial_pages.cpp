#include "sdk/liveops/ui/popups/live_ops_tutorial_pages.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/ui/popups/live_ops_package_templates.h"

namespace LiveOps {

float LiveOpsTutorialPagesViewer::ShowPages(LiveOpsController& controller, float pageWidth) {
    _controller = &controller;
    const auto event = controller.CurrentEvent();
    _pages = event && event->Resources ? event->Resources->GetTutorialPages() : nullptr;
    PrepareViewer(_pages ? _pages->GetPagesCount() : 0, pageWidth);
    CreatePages();
    return Height();
}

const LiveOpsSliderPage* LiveOpsTutorialPagesViewer::GetPageTemplate(int index) {
    const auto* pages = _pages ? _pages->GetPages() : nullptr;
    if (!pages || !_controller || index < 0 || static_cast<std::size_t>(index) >= pages->size()) return nullptr;
    const auto& name = (*pages)[static_cast<std::size_t>(index)];
    auto& made = _templates[name];
    if (!made) made = MakePackageTemplate(*_controller, name, "LiveOpsTutorialPagesViewer.GetPageTemplate");
    return made ? made->GetComponent<LiveOpsSliderPage>().get() : nullptr;
}

float LiveOpsTutorialPagesViewer::ShowAndGetPageHeight(LiveOpsSliderPage& page, int index) {
    page.GetGameObject().SetActive(true);
    return LiveOpsPagesViewerBase::ShowAndGetPageHeight(page, index);
}

void LiveOpsTutorialPagesViewer::ClearPages() {
    LiveOpsPagesViewerBase::ClearPages();
    for (auto& [name, object] : _templates)
        if (object) Engine::Destroy(*object);
    _templates.clear();
    UnloadEventAsset(_controller, std::move(_pages));
}

}  // namespace LiveOps
