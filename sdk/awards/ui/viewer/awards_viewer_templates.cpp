/*
 * Builds the object trees of the paged viewer and of the inset tablet viewer, with the viewer
 * component on the root and fresh tab templates assigned to it. The parts are tied together by
 * child names: the tablet viewer looks its island up by the constant that names the child here, so
 * the two cannot drift apart.
 */
#include "sdk/awards/ui/viewer/awards_viewer_templates.h"

#include "sdk/awards/ui/tabs/awards_tabs_templates.h"
#include "sdk/awards/ui/viewer/awards_tabs_viewer.h"
#include "sdk/awards/ui/viewer/awards_tabs_viewer_inner_tablet.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Awards::ViewerTemplates {

namespace T = Quillfern::UI::Templates;

std::shared_ptr<Engine::GameObject> TabsViewer(const std::string& emptyTitle, const std::string& emptyDescription) {
    auto root = T::TemplateRoot("AwardsTabsViewer");
    T::Paint(*root, {0.97f, 0.97f, 0.98f, 1});
    auto tabs = T::Child(*root, "Tabs", {0, 0}, {0, 1}, {0, 0});
    // With the pivot on the left edge, widening the strip for more pages extends it to the right
    // and page 0 keeps its place.
    T::Rect(*tabs).SetPivot({0, 0.5f});
    root->AddComponent<PagesViewer>();
    root->AddComponent<AwardsDragListener>();
    auto& viewer = *root->AddComponent<AwardsTabsViewer>();
    viewer.ChallengesTabTemplate = TabTemplates::ChallengesTab();
    viewer.EventsTabTemplate = TabTemplates::EventsTab(emptyTitle, emptyDescription);
    return root;
}

std::shared_ptr<Engine::GameObject> TabsViewerInnerTablet(const std::string& emptyTitle,
                                                          const std::string& emptyDescription,
                                                          Engine::Color islandColor) {
    auto root = T::TemplateRoot("AwardsTabsViewer");
    auto island = T::Child(*root, AwardsTabsViewerInnerTablet::IslandName, {0, 1}, {1, 1}, {0, 0});
    // A top pivot makes a change of height move the bottom edge while the top stays put.
    T::Rect(*island).SetPivot({0.5f, 1});
    T::Paint(*island, islandColor);
    // Added after the island, so that the tabs are drawn over the panel.
    T::Stretched(*root, "Tabs");
    auto& viewer = *root->AddComponent<AwardsTabsViewerInnerTablet>();
    viewer.ChallengesTabTemplate = TabTemplates::ChallengesTab();
    viewer.EventsTabTemplate = TabTemplates::EventsTab(emptyTitle, emptyDescription);
    return root;
}

}  // namespace Quillfern::Awards::ViewerTemplates
