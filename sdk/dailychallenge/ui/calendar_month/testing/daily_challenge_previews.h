#pragma once
// Test helper: the host's preview pictures of the days' deals. It keeps the
// requests, answers when the test says so and logs the unloads.

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"

namespace Quillfern::DailyChallenge::Testing {

class Previews : public IDailyChallengeLevelPreviewProvider {
public:
    void GetCalendarDayLevelPreview(const Date& date, SpriteCallback onComplete) override {
        Asked.emplace_back(date, std::move(onComplete));
    }
    // The win screen's picture of a day: given at once when the test set one.
    void GetWinScreenLevelPreview(const Date& date, SpriteCallback onComplete) override {
        WinScreenAsked.push_back(date.Day());
        if (WinScreenPicture) onComplete(WinScreenPicture);
    }
    void UnloadSprite(const Date& date, Engine::UI::Image&) override { Unloaded.push_back(date.Day()); }
    // A small opaque picture.
    static std::shared_ptr<Engine::Sprite> Picture(Engine::Color32 color = {40, 90, 200, 255}) {
        auto texture = Engine::Texture::Create(8, 8);
        texture->Fill(color);
        return Engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5F, 0.5F}, 100);
    }
    // Answers every request for that day of the month.
    void Answer(int day, std::shared_ptr<Engine::Sprite> sprite) {
        for (auto& [date, callback] : Asked) {
            if (date.Day() == day && callback) std::exchange(callback, nullptr)(sprite);
        }
    }
    [[nodiscard]] std::vector<int> AskedDays() const {
        std::vector<int> days;
        for (const auto& [date, callback] : Asked) days.push_back(date.Day());
        return days;
    }
    std::vector<std::pair<Date, SpriteCallback>> Asked;
    std::vector<int> Unloaded;
    std::vector<int> WinScreenAsked;
    std::shared_ptr<Engine::Sprite> WinScreenPicture;
};

}  // namespace Quillfern::DailyChallenge::Testing
