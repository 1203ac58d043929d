#pragma once
// A reward panel on a test screen: a scroll view over the bottom of the
// screen and an entry template 100 x 120 with backgrounds, number, ring,
// gift box and one state graphic per state ("Done", "Mark", "Lock").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"
#include "sdk/events/types/preparation/ui/reward_panel/radial_progress_bar.h"
#include "sdk/events/ui/common/common_events_gift_box.h"

namespace Quillfern::Event::Preparation::Testing {

using Engine::UI::Image;
using Engine::UI::Testing::UiFixture;

class LevelsPanelScreen : public UiFixture {
public:
    static constexpr float ItemWidth = 100;
    std::shared_ptr<Engine::GameObject> panelObject, viewport, content, strip, entry;
    std::shared_ptr<EventPreparationLevelsPanel> panel;
    std::shared_ptr<Engine::UI::ScrollRect> scroll;

    LevelsPanelScreen(int width, int height, float panelHeight = 150) : UiFixture(width, height) {
        auto bg = MakeTarget<Image>("Backdrop", *canvasObject, {0, 0}, {float(width), float(height)});
        bg->GetComponent<Image>()->SetColor({0.12f, 0.16f, 0.3f, 1});
        panelObject = MakeRect("LevelsPanel", *canvasObject, {0, -height / 2.0f + panelHeight / 2 + 20},
                               {float(width), panelHeight});
        auto group = panelObject->AddComponent<Engine::UI::CanvasGroup>();
        viewport = MakeRect("Viewport", *panelObject, {0, 0}, {0, 0});
        RectOf(*viewport).StretchToParent();
        content = MakeRect("Content", *viewport, {0, 0}, {0, 0});
        RectOf(*content).SetAnchors({0, 0.5f}, {0, 0.5f});
        RectOf(*content).SetPivot({0, 0.5f});
        strip = MakeTarget<Image>("Strip", *content, {0, 0}, {0, 5});
        RectOf(*strip).SetAnchors({0, 0.5f}, {1, 0.5f});
        strip->GetComponent<Image>()->SetColor({0.95f, 0.85f, 0.55f, 1});
        scroll = panelObject->AddComponent<Engine::UI::ScrollRect>();
        scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(RectOf(*content).shared_from_this());
        scroll->viewport = std::static_pointer_cast<Engine::UI::RectTransform>(RectOf(*viewport).shared_from_this());
        scroll->vertical = false;
        scroll->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
        MakeEntryTemplate();
        panel = panelObject->AddComponent<EventPreparationLevelsPanel>();
        panel->CanvasGroup = group.get();
        panel->ScrollRect = scroll.get();
        panel->_template = entry->GetComponent<EventPreparationLevelItem>().get();
        panel->_viewportTransform = &RectOf(*viewport);
        panel->_contentTransform = &RectOf(*content);
        panel->_strip = &RectOf(*strip);
    }

    static std::shared_ptr<Engine::GameObject> Colored(const std::string& name, Engine::GameObject& parent,
                                                       Engine::Vector2 at, Engine::Vector2 size, Engine::Color c) {
        auto o = MakeTarget<Image>(name, parent, at, size);
        auto image = o->GetComponent<Image>();
        image->SetColor(c);
        image->raycastTarget = false;
        return o;
    }

    void MakeEntryTemplate() {
        entry = MakeRect("Entry", *canvasObject, {0, 0}, {ItemWidth, 120});
        RectOf(*entry).SetAnchors({0, 0.5f}, {0, 0.5f});
        RectOf(*entry).SetPivot({0, 0.5f});
        Colored("SmallBackground", *entry, {0, 0}, {64, 64}, {0.35f, 0.38f, 0.5f, 1});
        Colored("BigBackground", *entry, {0, 0}, {88, 88}, {0.98f, 0.95f, 0.88f, 1});
        auto ring = MakeRect("Progress", *entry, {0, 0}, {80, 80});
        ring->AddComponent<Engine::UI::CanvasGroup>();
        Colored("Background", *ring, {0, 0}, {80, 80}, {0.8f, 0.8f, 0.8f, 1});
        auto bar = Colored("LoadingBar", *ring, {0, 0}, {80, 80}, {0.3f, 0.75f, 0.35f, 1});
        bar->GetComponent<Image>()->SetType(Image::Type::Filled);
        bar->GetComponent<Image>()->SetFillMethod(Image::FillMethod::Radial360);
        Colored("Inner", *ring, {0, 0}, {64, 64}, {0.98f, 0.95f, 0.88f, 1});
        for (const char* name : {"DotStatic", "DotDynamic"}) {
            auto pivot = MakeRect(name, *ring, {0, 0}, {0, 0});
            Colored("Dot", *pivot, {0, 36}, {10, 10}, {0.2f, 0.55f, 0.25f, 1});
        }
        ring->AddComponent<RadialProgressBar>();
        auto box = Colored("GiftBox", *entry, {0, 7}, {32, 32}, {0.85f, 0.25f, 0.3f, 1});
        box->AddComponent<Events::Core::CommonEventsGiftBox>();
        Colored("Ribbon", *box, {0, 0}, {8, 36}, {1, 0.85f, 0.3f, 1});
        auto number = MakeRect("Number", *entry, {0, -23}, {60, 16});
        auto text = number->AddComponent<Engine::UI::Text>();
        Engine::TextSettings settings;
        settings.fontSize = 13;
        settings.bold = true;
        settings.horizontal = Engine::HorizontalAlignment::Center;
        settings.vertical = Engine::VerticalAlignment::Middle;
        settings.color = {40, 50, 90, 255};
        text->SetSettings(settings);
        text->SetColor({0.16f, 0.2f, 0.36f, 1});
        Colored("Done", *entry, {30, 30}, {20, 20}, {0.15f, 0.45f, 0.85f, 1});
        Colored("Mark", *entry, {0, 50}, {40, 6}, {1, 0.8f, 0.2f, 1});
        Colored("Lock", *entry, {30, 30}, {18, 20}, {0.5f, 0.5f, 0.55f, 1});
        auto item = entry->AddComponent<EventPreparationLevelItem>();
        using S = EventPreparationLevelState;
        item->_statesData = {{S::Completed, {"Done"}, {}},
                             {S::Current, {"Mark"}, {}},
                             {S::Locked, {"Lock", "SmallBackground"}, {}},
                             {S::CompletedLast, {"Done", "Mark"}, {}}};
        entry->SetActive(false);
    }

    // `count` rewards of 5 levels each, the current level in reward `current`.
    static std::vector<EventPreparationLevelData> Data(int count, int current, int wonInCurrent = 2) {
        std::vector<EventPreparationLevelData> data;
        for (int i = 0; i < count; ++i) {
            EventPreparationLevelData d;
            d.RewardIndex = i;
            d.LevelsCount = 5;
            if (i < current) {
                d.State = EventPreparationLevelState::Completed;
                d.Progress = 1;
            } else if (i == current) {
                d.State = EventPreparationLevelState::Current;
                d.LevelsProgress = wonInCurrent;
                d.Text = std::to_string(wonInCurrent) + "/5";
                d.Progress = wonInCurrent / 5.0f;
            } else {
                d.State = EventPreparationLevelState::Locked;
            }
            data.push_back(d);
        }
        return data;
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Step();
    }
};

}  // namespace Quillfern::Event::Preparation::Testing
