/*
 * Supplies the game's own parts for three rewarded popups: doubling the coins of a win, a joker
 * when no moves are left, and another pass through the waste. RegisterGameRewardedContents stores
 * factories by name in the popup templates; a factory builds its part under the given parent and
 * returns the component. Labels and counters are mostly callbacks evaluated when the part is
 * configured, so they show the game's state at that time. The factories hold copies of the
 * services, so the objects these point to must live as long as the registrations are used.
 */
#include "game/shop/rewarded/game_rewarded_contents.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/coins/coins_controller.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/shop/rewarded/reward_pictures.h"
#include "sdk/ads/popup/rewarded_buttons.h"
#include "sdk/ads/popup/rewarded_contents.h"
#include "sdk/ads/popup/rewarded_popup_icons.h"
#include "sdk/ads/popup/rewarded_popup_parts.h"
#include "sdk/ads/rewarded/rewarded_manager.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Shop {

using Core::GameMode;
using Engine::GameObject;
using Quillfern::Ads::PopupText;
using Quillfern::Ads::RewardedPopupTemplates;
using Quillfern::Ads::StretchedChild;

namespace {

// Puts one argument into a translated text. The format is known only at run time, so a malformed
// one such as "Deal {" throws inside fmt and is returned unchanged instead of breaking the popup.
// A text without a placeholder also comes back as it is, since fmt ignores surplus arguments.
std::string Format(const std::string& format, const std::string& argument) {
    try {
        return fmt::format(fmt::runtime(format), argument);
    } catch (const fmt::format_error&) {
        return format;
    }
}

// Without a localization controller all texts are empty.
std::string Text(const GameRewardedServices& s, const std::string& key) {
    return s.Texts ? s.Texts->GetValueByKey(key) : std::string();
}

// A picture content with a counter in its corner.
class CountedPictureContent : public Quillfern::Ads::RewardedPopupContentSprite {
public:
    Engine::UI::Text* _counterText = nullptr;
    Engine::GameObject* _counter = nullptr;
    // Evaluated on every ConfigureUi, so it may do more than return a string: the joker content
    // also lays out its deal line here.
    std::function<std::string()> CounterText;
    void ConfigureUi() override {
        if (_counter) _counter->SetActive(true);
        // Runs before the base's ConfigureUi, so a height changed by CounterText is already set
        // when the base configures the content.
        if (_counterText && CounterText) _counterText->SetText(CounterText());
        RewardedPopupContentSprite::ConfigureUi();
    }
    // Grows the content by `extra` above the picture (for a line over it taller than the room the
    // design leaves), the picture and counter keeping their place below that line.
    void MakeRoomAtTop(float extra) {
        // A negative value means the line fits in the room it has, so nothing moves.
        extra = std::max(0.0f, extra);
        // Computed from the base height and the stored positions, not the current ones, so
        // repeated calls do not add up. With base 189 and extra 20 the height becomes 209 and the
        // icon goes from y 10 to 0, the counter from -64 to -74. Half the extra is enough for the
        // shift because the other half is gained above the centre.
        _height = _baseHeight + extra;
        for (auto& [rt, y] : _placed) rt->SetAnchoredPosition({0, y - extra / 2});
    }

    // Must equal the height the content was built with; Picture sets both.
    float _baseHeight = 189;
    // The picture's and the counter's transforms and heights at the content's base height.
    std::vector<std::pair<Engine::UI::RectTransform*, float>> _placed;
};

// The offer's picture (`picture`, registered with the popup) on the gift circle, and its counter below.
CountedPictureContent& Picture(GameObject& parent, const char* name, const char* picture, float height) {
    auto& root = StretchedChild(name, parent);
    auto content = root.AddComponent<CountedPictureContent>();
    content->_height = height;
    content->_baseHeight = height;
    auto icon = Engine::UI::RectTransform::Create("Icon", &root.GetTransform());
    // The cast relies on RectTransform::Create giving the object a RectTransform as its transform.
    auto& iconRt = static_cast<Engine::UI::RectTransform&>(icon->GetTransform());
    iconRt.SetSizeDelta({110, 110});
    iconRt.SetAnchoredPosition({0, 10});
    auto circle = icon->AddComponent<Engine::UI::Image>();
    circle->SetSprite(Quillfern::Ads::RewardedIcons::Disc());
    circle->SetColor(Quillfern::Ads::RewardedThemeColor("rw_gift_circle_bg"));
    // Null when no picture is registered under this name; the drawn gift is used then. The lookup
    // happens when the popup part is built, so pictures have to be registered before that.
    auto sprite = RewardedPopupTemplates::ItemSprite(picture);
    auto shown = Engine::UI::RectTransform::Create("Picture", &icon->GetTransform());
    static_cast<Engine::UI::RectTransform&>(shown->GetTransform()).SetSizeDelta({80, 80});
    auto image = shown->AddComponent<Engine::UI::Image>();
    // A registered picture keeps its own colours; without one the drawn gift takes the theme's colour.
    image->SetSprite(sprite ? sprite : Quillfern::Ads::RewardedIcons::Gift());
    image->SetColor(sprite ? Engine::Color{1, 1, 1, 1} : Quillfern::Ads::RewardedThemeColor("rw_main"));
    auto counter = Engine::UI::RectTransform::Create("Counter", &root.GetTransform());
    auto& counterRt = static_cast<Engine::UI::RectTransform&>(counter->GetTransform());
    counterRt.SetSizeDelta({120, 36});
    counterRt.SetAnchoredPosition({0, -64});
    counter->AddComponent<Engine::UI::Image>()->SetColor(Quillfern::Ads::RewardedThemeColor("rw_gift_counter_outline"));
    content->_counterText = &PopupText("Count", *counter, 22, "rw_callout", true);
    content->_counter = counter.get();
    // These heights must match the anchored positions set above: if only one of the two is
    // changed, MakeRoomAtTop moves the part even with no extra room. The picture inside the circle
    // is a child of the icon and moves with it, so it is not listed.
    content->_placed = {{&iconRt, 10}, {&counterRt, -64}};
    return *content;
}

// An ad button whose label is set by the game.
class GameAdButton final : public Quillfern::Ads::RewardedAdButton {
public:
    // Receives whether no ad was available, so one button can offer a retry. Left unset, the text
    // stays as the template made it.
    std::function<std::string(bool isNoAd)> Label;
    void ChooseButtonText() override {
        if (_buttonText && Label) _buttonText->SetText(Label(IsNoAd));
    }
};

class GameCancelButton final : public Quillfern::Ads::RewardedCancelButton {
public:
    std::string Label;
    std::function<void()> AfterPress;
    void ConfigureText() override {
        if (_text) _text->SetText(Label);
    }
    void OnClick() override {
        // The base handles the press first; AfterPress follows and may be empty.
        RewardedCancelButton::OnClick();
        if (AfterPress) AfterPress();
    }
};

// Adds the button component, lets the template dress it, then sets the label and the press
// analytics. The returned pointer is not owned by the caller; the component belongs to the new
// child object.
GameAdButton* AdButton(GameObject& parent, std::function<std::string(bool)> label, std::function<void()> analytics) {
    auto& root = StretchedChild("AdButton", parent);
    auto game = root.AddComponent<GameAdButton>();
    RewardedPopupTemplates::DressAdButton(root, *game);
    game->Label = std::move(label);
    game->PressAnalytics = std::move(analytics);
    return game.get();
}

// Built like AdButton, but the label is a fixed string, resolved once by the caller and not looked
// up again when the text is configured.
GameCancelButton* CancelButton(GameObject& parent, std::string label, std::function<void()> afterPress) {
    auto& root = StretchedChild("CancelButton", parent);
    auto game = root.AddComponent<GameCancelButton>();
    RewardedPopupTemplates::DressCancelButton(root, *game);
    game->Label = std::move(label);
    game->AfterPress = std::move(afterPress);
    return game.get();
}

// The height over the joker's picture that its deal line fits in without pushing it down.
constexpr float JokerDealLineRoom = 20;

}  // namespace

// Text key of the joker popup's cancel button, which names where the player goes after giving up.
// The three event modes share one key, and modes not listed get the new game text. The results are
// string literals, so the pointer stays valid.
const char* JokerCancelKey(GameMode mode) {
    switch (mode) {
        case GameMode::HighScore:
            return "second_chance_popup_button_finish";
        case GameMode::DailyChallenge:
            return "dc_section_title";
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        case GameMode::StoryBook:
            return "no_moves_popup_event_level";
        case GameMode::Bramble:
            return "ftc_game_over_popup_button_to_event";
        default:
            return "game_newgame";
    }
}

// Builds the line that says which deal is being played, with the lookup passed in so that it needs
// no localization controller. The default description key applies unless the mode is Bramble,
// which hides the line and takes the other key.
JokerDealLine MakeJokerDealLine(const RewardedGameInfo& game, const TextLookup& text,
                                const std::string& defaultDescriptionKey, const std::string& brambleDescriptionKey) {
    JokerDealLine line;
    line.DescriptionKey = defaultDescriptionKey;
    switch (game.Mode) {
        case GameMode::HighScore:
            line.Text = text("second_chance_popup_caption") + " " + std::to_string(game.Stage);
            break;
        case GameMode::DailyChallenge: {
            // The key carries a two-digit month: month 3 looks up "month_03_day", and the day is
            // then put into that text.
            const std::string monthKey = fmt::format("month_{:02d}_day", game.DailyMonth);
            line.Text = text("daily_deal") + ",\n" + Format(text(monthKey), std::to_string(game.DailyDay));
            // The text contains a line break, so room for two lines is reserved even if the
            // measured height is smaller.
            line.MinHeight = 40;
            break;
        }
        case GameMode::Bramble:
            line.Hidden = true;
            line.DescriptionKey = brambleDescriptionKey;
            break;
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        case GameMode::StoryBook:
            line.Text = text("no_moves_popup_event_level");
            break;
        default:
            line.Text = Format(text("deal_number"), std::to_string(game.LevelNumber));
            break;
    }
    return line;
}

void RegisterGameRewardedContents(GameRewardedServices s) {
    RewardPictures::Register();
    // Without a Game callback the default RewardedGameInfo stands in, so the factories need no
    // null check of their own.
    auto game = [s] { return s.Game ? s.Game() : RewardedGameInfo{}; };
    auto& contents = RewardedPopupTemplates::Contents();
    auto& ads = RewardedPopupTemplates::AdButtons();
    auto& cancels = RewardedPopupTemplates::CancelButtons();

    contents["DoubleCoinsPopupContent"] = [s, game](GameObject& parent) {
        auto& content = Picture(parent, "DoubleCoinsPopupContent", RewardPictures::Coins, 189);
        content.CounterText = [s, game] {
            const auto info = game();
            std::int64_t coins = 0;
            if (s.Coins) {
                // High score mode asks by stage, one below the current number: at Stage 3 it
                // passes 2. The other modes ask by mode, and without a coins controller the
                // counter reads "+0".
                coins = info.Mode == GameMode::HighScore ? s.Coins->GetCoinsForGame(info.Stage - 1)
                                                         : s.Coins->GetCoinsForGame(info.Mode);
            }
            return "+" + std::to_string(coins);
        };
        return &content;
    };
    ads["DoubleCoinsAdButton"] = [s](GameObject& parent) {
        // The label ignores the no-ad flag, so this button reads the same when no ad was
        // available. The "2" fills the placeholder of the translated text.
        return AdButton(
            parent, [s](bool) { return Format(Text(s, "win_screen_well_done_popup_button_coins_x2"), "2"); },
            [s] {
                if (s.Analytics) s.Analytics->SendScreenAction("double_coins_popup", "rewarded");
            });
    };
    cancels["DoubleCoinsCancelButton"] = [s](GameObject& parent) {
        return CancelButton(parent, Text(s, "shop_button_claim"), [s] {
            if (s.Analytics) s.Analytics->SendScreenAction("double_coins_popup", "claim");
        });
    };

    contents["JokerPopupContent"] = [s, game](GameObject& parent) {
        auto& content = Picture(parent, "JokerPopupContent", RewardPictures::Joker, 189);
        auto& deal = PopupText("DealLine", content.GetGameObject(), 16, "rw_description");
        auto& dealRt = static_cast<Engine::UI::RectTransform&>(deal.GetTransform());
        // Anchored along the top edge with its pivot there too, so the line spans the content's
        // width and grows downwards as its height increases.
        dealRt.SetAnchorMin({0, 1});
        dealRt.SetAnchorMax({1, 1});
        dealRt.SetPivot({0.5f, 1});
        // The captured references stay valid because the callback is stored in the content itself
        // and the deal line is a child of the content's object.
        content.CounterText = [s, game, &content, &deal, &dealRt] {
            // Without texts the line and the layout are left as built, but the counter still shows
            // +1.
            if (s.Texts) {
                const auto line = MakeJokerDealLine(
                    game(), [&s](const std::string& key) { return Text(s, key); }, "second_chance_popup_caption",
                    "um_bramble_rewarded_game_over_desc");
                deal.GetGameObject().SetActive(!line.Hidden);
                // The text must be set before PreferredHeight is read below, which measures the
                // text now shown.
                deal.SetText(line.Text);
                // At least its minimum height, and as tall as its wrapped lines: a line that wraps
                // pushes the picture down instead of running into the title above.
                const float height = line.Hidden ? 0.0f : std::max(line.MinHeight, deal.PreferredHeight());
                // A width delta of 0 keeps the full width given by the anchors; only the height
                // changes.
                if (!line.Hidden) dealRt.SetSizeDelta({0, height});
                // A daily deal of height 40 exceeds the room of 20 and moves the picture down by
                // making 20 of extra space. A hidden line passes -20, which is clamped to 0 and
                // restores the base layout.
                content.MakeRoomAtTop(height - JokerDealLineRoom);
            }
            return std::string("+1");
        };
        return &content;
    };
    ads["JokerPopupAdButton"] = [s](GameObject& parent) {
        return AdButton(
            parent, [s](bool noAd) { return Text(s, noAd ? "noads_tryagain_button" : "no_more_moves_joker_button"); },
            [s] {
                if (s.Analytics) s.Analytics->SendAlertAction("no_more_moves", "play_with_joker");
            });
    };
    cancels["JokerPopupCancelButton"] = [s, game](GameObject& parent) {
        // The label is chosen from the game mode at the moment the popup is built.
        return CancelButton(parent, Text(s, JokerCancelKey(game().Mode)), [s] {
            // The release runs before giving up the game; both steps are optional.
            if (s.ReleaseAfterCancel) s.ReleaseAfterCancel();
            if (s.GiveUpAfterJokerCancel) s.GiveUpAfterJokerCancel();
        });
    };

    contents["RerollWastePopupContent"] = [game](GameObject& parent) {
        auto& content = Picture(parent, "RerollWastePopupContent", RewardPictures::Reroll, 189);
        // Constant, as this offer does not depend on the game's state.
        content.CounterText = [] { return std::string("+1"); };
        return &content;
    };
    ads["RerollWastePopupAdButton"] = [s](GameObject& parent) {
        return AdButton(
            parent, [s](bool noAd) { return noAd ? Text(s, "noads_tryagain_button") : Text(s, "hint_flip_stock_1"); },
            [s] {
                if (s.Analytics) s.Analytics->SendAlertAction("no_more_moves", "play_with_joker");
            });
    };
    cancels["RerollWasteCancelButton"] = [s](GameObject& parent) {
        // The callback is passed on directly and may be empty, since the button checks it before
        // calling.
        return CancelButton(parent, Text(s, "hint_flip_stock"), s.ReleaseAfterCancel);
    };
}

}  // namespace Harrowdeck::Shop
