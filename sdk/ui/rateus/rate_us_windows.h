#pragma once
// The rate prompt's windows: the star window (five stars; five is the high
// answer, fewer the low answer), the feedback window (a text and send /
// cancel) and the thanks window. Each is a plain controller over its view
// and takes its settings through IOpen: its localization (the texts'
// controller and the listener its right-to-left mirroring follows) and, for
// the star window, the stars' pictures.

#include <array>
#include <memory>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/ui/image.h"
#include "sdk/native/rateus/rate_us_analytics.h"
#include "sdk/native/rateus/rate_us_config.h"
#include "sdk/native/rateus/rate_us_constants.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/rateus/rate_us_localized_text.h"
#include "sdk/ui/windows/abstract_window_controller.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Quillfern::RateUs {

class RateUsController;

// A star's two pictures, tinted by the window; without them a star is its plain colour.
struct RateUsStarSprites {
    Engine::UI::SpritePtr Filled;
    Engine::UI::SpritePtr Empty;
};

struct RateUsWindowSettings {
    RateUsAnalytics::Placement Placement = RateUsAnalytics::Placement::core;
    RateUsLocalization Localization;
    RateUsController* Controller = nullptr;
    std::int32_t SortingOrder = 0;
    RateUsConfig::RateUsNoButtonMode NoButtonMode = RateUsConfig::RateUsNoButtonMode::Default;
    RateUsStarSprites Stars;
};

struct FeedbackWindowSettings {
    RateUsLocalization Localization;
    RateUsController* Controller = nullptr;
    std::int32_t SortingOrder = 0;
};

struct ThanksWindowSettings {
    RateUsLocalization Localization;
};

using UI::ButtonLinks;

class RateUsFilteredWindowView : public UI::AbstractWindowView {
public:
    using AbstractWindowView::Subscribe;
    std::array<Engine::UI::Button*, 5> Stars{};
    std::array<Engine::UI::Image*, 5> StarImages{};
    Engine::UI::Button* Close = nullptr;
    Engine::UI::Button* Background = nullptr;

    // Finds its parts by name: "Star1".."Star5", "Close", "Background".
    void Init() override;
    // `onStars` gets the number of stars tapped (1-5).
    void Subscribe(std::function<void(int)> onStars, std::function<void()> onClose);
    // Fills the first `count` stars.
    void ShowStars(int count);
    void SetStarSprites(RateUsStarSprites sprites) { _sprites = std::move(sprites); }

protected:
    void OnUnsubscribe() override { _links.Clear(); }

private:
    ButtonLinks _links;
    RateUsStarSprites _sprites;
};

class RateUsFilteredWindowController : public UI::AbstractWindowController<RateUsFilteredWindowView>,
                                       public UI::IOpen<RateUsWindowSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return Constants::RateUsFilteredWindowScreenId; }
    void Open(const RateUsWindowSettings& settings) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnHighRating();
    void OnLowRating();
    void OnClose();
    RateUsWindowSettings _settings;
};

// The feedback text field: takes typed text while the window takes input.
class FeedbackWindowView : public UI::AbstractWindowView {
public:
    using AbstractWindowView::Subscribe;
    Engine::UI::Button* Send = nullptr;
    Engine::UI::Button* Cancel = nullptr;
    Engine::UI::Button* Close = nullptr;
    Engine::UI::Button* Input = nullptr;  // the text area; a tap focuses it
    Engine::UI::Text* Message = nullptr;  // shows the typed text, when present

    // Finds "Send", "Cancel", "Close" and "Input" among its children, and
    // "Message" inside "Input".
    void Init() override;
    void Subscribe(std::function<void()> onSend, std::function<void()> onCancel);
    [[nodiscard]] const std::string& Text() const { return _text; }
    void ClearText();

protected:
    void Update() override;
    void OnUnsubscribe() override;

private:
    void Refresh();
    ButtonLinks _links;
    std::string _text;
    bool _focused = false;
    bool _listening = false;
};

class FeedbackWindowController : public UI::AbstractWindowController<FeedbackWindowView>,
                                 public UI::IOpen<FeedbackWindowSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return Constants::RateUsFeedbackWindowScreenId; }
    void Open(const FeedbackWindowSettings& settings) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    FeedbackWindowSettings _settings;
};

class ThanksWindowView : public UI::AbstractWindowView {
public:
    using AbstractWindowView::Subscribe;
    Engine::UI::Button* Ok = nullptr;
    void Init() override;  // finds "Ok"
    void Subscribe(std::function<void()> onOk);

protected:
    void OnUnsubscribe() override { _links.Clear(); }

private:
    ButtonLinks _links;
};

class ThanksWindowController : public UI::AbstractWindowController<ThanksWindowView>,
                               public UI::IOpen<ThanksWindowSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "rate_us_thanks"; }
    void Open(const ThanksWindowSettings& settings) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    ThanksWindowSettings _settings;
};

}  // namespace Quillfern::RateUs
