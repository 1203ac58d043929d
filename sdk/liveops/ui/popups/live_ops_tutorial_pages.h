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

#include "sdk/liveops/ui/widgets/live_ops_pages_viewer_base.h"
#include "sdk/liveops/ui/widgets/live_ops_slider_page.h"

namespace LiveOps {

class LiveOpsController;

struct LiveOpsTutorialPagesVariant {
    std::vector<std::string> Pages;
};

struct LiveOpsTutorialPages {
    static constexpr std::string_view BundleAssetType = "LiveOpsTutorialPages";

    std::vector<LiveOpsTutorialPagesVariant> Variants;
    std::int32_t _variant = 0;

    // The pages of the variant in use (a variant index past the list is
    // reset to 0 first); null without variants.
    [[nodiscard]] const std::vector<std::string>* GetPages();
    [[nodiscard]] int GetPagesCount();

    // Null with the reason in `error` for damaged JSON.
    static std::shared_ptr<LiveOpsTutorialPages> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);
};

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
