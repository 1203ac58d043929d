#pragma once
// The tutorial popup's pages: the event-package asset naming the page
// templates per variant (JSON),
//   {"Variants": [{"Pages": ["<template asset>", ...]}, ...], "_variant": 0}
// each a "Template" asset of the same pack holding a LiveOpsSliderPage, and
// the viewer that lays them out.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/liveops/core/event_parts/live_ops_popup_assets.h"
#include "sdk/liveops/ui/widgets/live_ops_pages_viewer_base.h"
#include "sdk/liveops/ui/widgets/live_ops_slider_page.h"

namespace LiveOps {

class LiveOpsController;

class LiveOpsTutorialPagesViewer : public LiveOpsPagesViewerBase<LiveOpsSliderPage> {
public:
    // Makes the pages and answers the tallest page's height.
    float ShowPages(LiveOpsController& controller, float pageWidth);
    void ClearPages() override;

protected:
    const LiveOpsSliderPage* GetPageTemplate(int index) override;
    float ShowAndGetPageHeight(LiveOpsSliderPage& page, int index) override;

private:
    LiveOpsController* _controller = nullptr;
    std::shared_ptr<LiveOpsTutorialPages> _pages;
    std::map<std::string, std::shared_ptr<Engine::GameObject>> _templates;
};

}  // namespace LiveOps
