/*
 * Builds in code the object trees that the two tabs are spawned from. One shared function lays out
 * the viewport, the content and the pool, adds the tab component and gives it the row templates
 * both tabs use. Each public function then sets the award row template of its own tab.
 */
#include "sdk/awards/ui/tabs/awards_tabs_templates.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "sdk/awards/ui/cells/award_cells_templates.h"
#include "sdk/awards/ui/rows/awards_rows_templates.h"
#include "sdk/awards/ui/tabs/awards_tabs.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Awards::TabTemplates {

namespace T = Quillfern::UI::Templates;

namespace {

// The tab's frame: viewport, content and pool (the tab adds the viewport's scroller).
template <typename Tab>
std::shared_ptr<Engine::GameObject> TabRoot(const std::string& name, const std::string& emptyTitle,
                                            const std::string& emptyDescription) {
    auto root = T::TemplateRoot(name);
    root->AddComponent<Engine::UI::CanvasGroup>();
    // The viewport's background takes the touches of the whole tab for its scroller.
    auto view = T::Stretched(*root, "Viewport");
    T::Paint(*view, {0.97f, 0.97f, 0.98f, 1});
    view->AddComponent<Engine::UI::RectMask2D>();
    // Anchors and pivot sit on the top edge, so the content spans the viewport's width and grows
    // downward when its height changes.
    auto content = T::Child(*view, "Content", {0, 1}, {1, 1}, {0, 0});
    T::Rect(*content).SetPivot({0.5f, 1});
    auto layout = content->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The layout group stacks the rows but leaves their heights alone, so each row has to carry
    // its own height.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    auto pool = T::Stretched(*root, "Pool");
    // The inactive pool keeps the rows parented under it from being drawn.
    pool->SetActive(false);
    auto& tab = *root->AddComponent<Tab>();
    tab.HeaderTemplate = RowTemplates::HeaderRow();
    tab.SpaceTemplate = RowTemplates::SpaceRow();
    tab.EmptyTemplate = RowTemplates::EmptyRow(emptyTitle, emptyDescription);
    tab.RetryTemplate = RowTemplates::RetryRow();
    return root;
}

}  // namespace

std::shared_ptr<Engine::GameObject> ChallengesTab() {
    auto root = TabRoot<AwardsTabChallenges>("AwardsTabChallenges", "", "");
    root->GetComponent<AwardsTabChallenges>()->RowTemplate = CellTemplates::ChallengeRowTemplate();
    return root;
}

std::shared_ptr<Engine::GameObject> EventsTab(const std::string& emptyTitle, const std::string& emptyDescription) {
    auto root = TabRoot<AwardsTabEvents>("AwardsTabEvents", emptyTitle, emptyDescription);
    root->GetComponent<AwardsTabEvents>()->RowTemplate = CellTemplates::EventRowTemplate();
    return root;
}

}  // namespace Quillfern::Awards::TabTemplates
