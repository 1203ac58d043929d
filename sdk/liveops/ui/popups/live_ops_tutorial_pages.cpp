#include "sdk/liveops/ui/popups/live_ops_tutorial_pages.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/ui/popups/live_ops_package_templates.h"

namespace LiveOps {

const std::vector<std::string>* LiveOpsTutorialPages::GetPages() {
    if (Variants.empty()) return nullptr;
    if (_variant < 0 || static_cast<std::size_t>(_variant) >= Variants.size()) _variant = 0;
    return &Variants[static_cast<std::size_t>(_variant)].Pages;
}

int LiveOpsTutorialPages::GetPagesCount() {
    const auto* pages = GetPages();
    return pages ? static_cast<int>(pages->size()) : 0;
}

std::shared_ptr<LiveOpsTutorialPages> LiveOpsTutorialPages::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                            std::string& error) {
    const auto root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "LiveOpsTutorialPages is not a JSON object";
        return nullptr;
    }
    auto pages = std::make_shared<LiveOpsTutorialPages>();
    if (root.contains("_variant")) {
        if (!root["_variant"].is_number_integer()) {
            error = "_variant is not an integer";
            return nullptr;
        }
        pages->_variant = root["_variant"].get<std::int32_t>();
    }
    if (!root.contains("Variants")) return pages;
    if (!root["Variants"].is_array()) {
        error = "Variants is not an array";
        return nullptr;
    }
    for (const auto& variant : root["Variants"]) {
        LiveOpsTutorialPagesVariant read;
        if (!variant.is_object() || !variant.contains("Pages") || !variant["Pages"].is_array()) {
            error = "a variant needs a Pages array";
            return nullptr;
        }
        for (const auto& page : variant["Pages"]) {
            if (!page.is_string()) {
                error = "a page is not a template name";
                return nullptr;
            }
            read.Pages.push_back(page.get<std::string>());
        }
        pages->Variants.push_back(std::move(read));
    }
    return pages;
}

float LiveOpsTutorialPagesViewer::ShowPages(LiveOpsController& controller, float pageWidth) {
    _controller = &controller;
    const auto event = controller.CurrentEvent();
    _pages = event && event->Resources ? event->Resources->GetAsset<LiveOpsTutorialPages>() : nullptr;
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
    _pages.reset();
}

}  // namespace LiveOps
