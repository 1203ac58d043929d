#pragma once
// Tests: the preparation event's content templates of
// data/templates/events/preparation, made on the template shelf as the
// event's Resources package hands them to the popups, and an awards service
// whose picture answers the test gives by hand.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "hd_source_dir.h"
#include "sdk/events/core/awards/i_event_awards_service.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_contents_registry.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Event::Preparation::Testing {

// Makes the content template `name` on the shelf, inactive as a template
// waits; null (and a test failure) when it does not load.
template <typename T>
std::shared_ptr<T> MakeContentTemplate(const std::string& name,
                                       std::vector<std::shared_ptr<Engine::GameObject>>& keep) {
    RegisterPreparationContentComponents(Engine::Assets::ComponentRegistry::Shared());
    Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates/events/preparation");
    auto made = store.InstantiateForScreen(name, &UI::Templates::Shelf().GetTransform());
    EXPECT_TRUE(made.object) << made.error;
    if (!made.object) return nullptr;
    made.object->SetActive(false);
    keep.push_back(made.object);
    auto content = made.object->GetComponent<T>();
    EXPECT_TRUE(content) << name;
    return content;
}

// An awards service that keeps each picture request until Answer.
class HeldAwards final : public Events::Core::IEventAwardsService {
public:
    struct Request {
        std::uint32_t AwardId;
        std::function<void(const Events::Core::AwardSprite&)> OnLoaded;
        std::function<void()> OnFailed;
    };
    std::vector<Request> Requests;

    void CacheThumbnail(std::uint32_t /*awardId*/) override {}
    void ProvideThumbnail(std::uint32_t awardId, std::function<void(const Events::Core::AwardSprite&)> onLoaded,
                          std::function<void()> onFailed) override {
        Requests.push_back({awardId, std::move(onLoaded), std::move(onFailed)});
    }
    void ClaimEventAward(std::uint32_t /*awardId*/, bool /*isSyncRequired*/,
                         const std::optional<Events::Core::AwardClaimParams>& /*params*/) override {}

    // Answers the oldest open request with `sprite`, or as failed without one.
    void Answer(const Events::Core::AwardSprite& sprite) {
        ASSERT_FALSE(Requests.empty());
        auto request = std::move(Requests.front());
        Requests.erase(Requests.begin());
        if (sprite)
            request.OnLoaded(sprite);
        else
            request.OnFailed();
    }
};

}  // namespace Quillfern::Event::Preparation::Testing
