#pragma once
// TournamentsFinishedWithAwards: the paged base of the award popups (screen
// id "tournaments_finish_awards"): one page per award from the record's
// page templates, kept from one showing to the next; dots, drags, the main
// button (next page, or close on the last) and the back key (one page back,
// never closes) come from the paged popup. Each page move is reported with
// the page it left ("continue" / "back") and runs the texts and the layout
// again. A record without a tournament or awards still pages and closes,
// with no texts, art, layout or reports. The texts are
// "tournaments_finished_title", "_description" (the player's place for
// "{0}"), "_btn_next" and "_btn_ok", shaped in Arabic.
//
// Parts: those of the paged popup ("ActiveButton" with the labels
// "NextText" and "OkText", "SlidesContent", "DragArea" with a DragListener
// and a ScrollRect, "ActiveDot"), plus "Title" and "Description" labels and
// a layout configurator on the root. The canvas is the root's own.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/ui/finished/tournaments_popup_services.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"
#include "sdk/ui/standard/slided_pop_up.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class ScrollRect;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::Tournaments {

class TournamentsAwardPageBaseView;
class TournamentsFinishedWithAwardsLayoutConfigurator;

class TournamentsFinishedWithAwards : public UI::SlidedPopUpBase {
public:
    TournamentsFinishedWithAwards() = default;
    TournamentsFinishedWithAwards(const TournamentsFinishedWithAwards& other) : UI::SlidedPopUpBase(other) {}
    TournamentsFinishedWithAwards& operator=(const TournamentsFinishedWithAwards&) = delete;

    [[nodiscard]] std::string ScreenId() const override { return "tournaments_finish_awards"; }
    // Null: the module root's services.
    void SetServices(const TournamentsPopupServices* services) { _services = services; }
    // The pages that show an award now, by page index.
    [[nodiscard]] const std::map<int, TournamentsAwardPageBaseView*>& PageViews() const { return _pageViews; }
    [[nodiscard]] bool IsSettingsValid() const { return UIScreenSettings != nullptr && UIScreenSettings->IsValid(); }

protected:
    [[nodiscard]] virtual TournamentsAnalytics::PopupType PopupType() const = 0;
    virtual void AfterPageHide(TournamentsAwardPageBaseView& /*view*/) {}
    virtual void FillPage(TournamentsAwardPageBaseView& /*view*/, int /*index*/) {}
    virtual void ConfigureTexts() {}
    virtual void OnPopupClose() {}

    // Keeps the record (shared with the subclass) and reports the opening.
    void OpenAwards(std::shared_ptr<TournamentAwardsPopUpSettings> settings);
    // Sets the label to the key's text (shaped in Arabic; the key itself
    // when the text is missing); the lines of a wrapped label are fixed
    // for right-to-left when asked. An empty key sets nothing. With a
    // number, a "{0}" in the text shows it (before shaping, so Arabic gets
    // its digits too).
    void SetText(Engine::UI::Text* label, const std::string& key, bool fixLines,
                 std::optional<int> number = std::nullopt);
    [[nodiscard]] const TournamentsPopupServices& Services() const {
        return _services != nullptr ? *_services : TournamentsPopupServices::FromRoot();
    }
    // Asks `load` for the page's art: it shows on the page while this
    // showing lasts; art that arrives after the hide (or for an earlier
    // showing) goes to `release` at once and never shows.
    void LoadPageArt(TournamentsAwardPageBaseView& view,
                     const std::function<void(std::function<void(std::shared_ptr<Engine::Sprite>)>)>& load,
                     std::function<void(const std::shared_ptr<Engine::Sprite>&)> release);

    [[nodiscard]] const UI::PagesSettings* CurrentSettings() const override { return _pages ? &*_pages : nullptr; }
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;
    void AfterHide() override;
    void ClosePopUp() override;
    void RequestButtonSound() override;
    void SendOnBoardingStep(int stepNumber, int fromPage) override;

    std::shared_ptr<TournamentAwardsPopUpSettings> UIScreenSettings;
    Localization::LocalizationControllerBase* _localization = nullptr;
    Engine::UI::Text* _title = nullptr;
    Engine::UI::Text* _description = nullptr;
    Engine::UI::Text* _nextText = nullptr;
    Engine::UI::Text* _okText = nullptr;

private:
    void FillPages();
    void UpdateLayout();

    const TournamentsPopupServices* _services = nullptr;
    std::optional<UI::PagesSettings> _pages;
    std::map<int, TournamentsAwardPageBaseView*> _pageViews;
    TournamentsFinishedWithAwardsLayoutConfigurator* _layoutConfigurator = nullptr;
    Engine::UI::ScrollRect* _scrollView = nullptr;
    int _showing = 0;
};

// One page per medal won: the medal's thumbnail, "collect" on closing.
class TournamentsFinishedWithMedals final : public TournamentsFinishedWithAwards,
                                            public UI::IOpen<TournamentMedalsPopUpSettings> {
public:
    void Open(const TournamentMedalsPopUpSettings& settings) override;

protected:
    [[nodiscard]] TournamentsAnalytics::PopupType PopupType() const override {
        return TournamentsAnalytics::PopupType::tr_event_reward;
    }
    void AfterPageHide(TournamentsAwardPageBaseView& view) override;
    void FillPage(TournamentsAwardPageBaseView& view, int index) override;
    void ConfigureTexts() override;
    void OnPopupClose() override;
    void AfterHide() override;

private:
    std::shared_ptr<TournamentMedalsPopUpSettings> _settings;
};

// One page per avatar won: apply it now ("apply_avatar") or keep it for
// later ("later_avatar"); either goes to the next page or closes on the
// last. Parts: those of the award popups with "ApplyButton" (label
// "ApplyText") as the main button and "AdditionalButton" (label
// "LaterText").
class TournamentsFinishedWithAvatars final : public TournamentsFinishedWithAwards,
                                             public UI::IOpen<TournamentAvatarsPopUpSettings> {
public:
    void Open(const TournamentAvatarsPopUpSettings& settings) override;
    void OnApplyPressed();
    void OnLaterPressed();

protected:
    [[nodiscard]] TournamentsAnalytics::PopupType PopupType() const override {
        return TournamentsAnalytics::PopupType::tr_avatar_reward;
    }
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void AfterPageHide(TournamentsAwardPageBaseView& view) override;
    void FillPage(TournamentsAwardPageBaseView& view, int index) override;
    void ConfigureTexts() override;
    void AfterHide() override;

private:
    Engine::UI::Button* _applyButton = nullptr;
    Engine::UI::Text* _applyText = nullptr;
    Engine::UI::Button* _additionalButton = nullptr;
    Engine::UI::Text* _additionalButtonText = nullptr;
    std::shared_ptr<TournamentAvatarsPopUpSettings> _settings;
};

}  // namespace Quillfern::Tournaments
