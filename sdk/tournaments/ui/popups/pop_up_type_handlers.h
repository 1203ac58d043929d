#pragma once
// The popup handlers: for each PopUpType, whether its popup applies to the
// current tournament, which windows open in which order, and what happens
// when they close. The UI controller owns one handler per type and runs it
// through ShowPopUp_Internal. Every popup opens as a popup window with the
// placement of the window below and the settings' popup sorting order.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"

namespace Quillfern::UI {
class WindowsManager;
}

namespace Quillfern::Tournaments {

class ITournamentsScreens;
class ITournamentsUiModule;
class TournamentsInitializationData;

// What every handler works with; owned by the UI controller.
struct PopUpHandlerContext {
    ITournamentsUiModule* Module = nullptr;
    ITournamentsScreens* Screens = nullptr;
    std::shared_ptr<TournamentsInitializationData> Data;
    // The host's windows manager with the bundle's screen settings added;
    // null when no window can open now.
    std::function<UI::WindowsManager*()> Windows;
};

class PopUpTypeHandlerBase {
public:
    // `popUpSortingOrder` is the settings' order; >= 0 overrides the sorting.
    PopUpTypeHandlerBase(const PopUpHandlerContext& context, int popUpSortingOrder)
        : _context(context), _sortingOrder(popUpSortingOrder), _overrideSorting(popUpSortingOrder >= 0) {}
    virtual ~PopUpTypeHandlerBase() = default;

    // True when the handler went ahead with its popup.
    virtual bool ProceedPopUp(const std::shared_ptr<TournamentEvent>& tournament, std::function<void()> onClosed) = 0;

protected:
    // The screen id of the top window; none without one.
    [[nodiscard]] static std::optional<std::string> Placement(const UI::WindowsManager* windows);
    [[nodiscard]] TournamentUISettings PopUpSettings(const std::shared_ptr<TournamentEvent>& tournament,
                                                     const UI::WindowsManager& windows,
                                                     std::function<void()> onClose) const;

    const PopUpHandlerContext& _context;
    int _sortingOrder;
    bool _overrideSorting;
    // Close actions of the popups may run after the handler is gone; they
    // check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Shown once per tournament.
class CalibrationFinishedPopUpHandler final : public PopUpTypeHandlerBase {
public:
    using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
    bool ProceedPopUp(const std::shared_ptr<TournamentEvent>& tournament, std::function<void()> onClosed) override;
};

// The end of a tournament: the medals popup, then the avatars popup, or the
// next-time popup within two days of the end (NextTimePopUpSkipInSeconds);
// else the tournament finishes at once.
class EventFinishedPopUpHandler final : public PopUpTypeHandlerBase {
public:
    using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
    bool ProceedPopUp(const std::shared_ptr<TournamentEvent>& tournament, std::function<void()> onClosed) override;

    // The forced flag, or a look at the board or points within
    // NextTimePopUpSkipInSeconds of the end.
    [[nodiscard]] bool NeedShowNextTimePopUp(TournamentEvent& tournament) const;

private:
    bool ShowRewardsPopup(const std::shared_ptr<TournamentEvent>& tournament, std::function<void()> onClosed);
    void ShowMedalsPopup(const std::shared_ptr<TournamentEvent>& tournament, std::vector<std::uint32_t> medals,
                         std::vector<std::uint32_t> avatars, std::function<void()> onClosed);
    void OnMedalsPopupClosed(const std::shared_ptr<TournamentEvent>& tournament, std::vector<std::uint32_t> avatars,
                             std::function<void()> onClosed);
    void ShowAvatarsPopup(const std::shared_ptr<TournamentEvent>& tournament, std::vector<std::uint32_t> avatars,
                          std::function<void()> onClosed);
    bool ShowNextTimePopup(const std::shared_ptr<TournamentEvent>& tournament, std::function<void()> onClosed);
};

// The standard popup (QuillPopupController) with fixed texts; the first
// button ("tournaments_ok") requests the click sound, goes back one window
// and runs the callback; the support button also opens the help centre
// (theme 0) before the callback. The back key runs the first button.
class StandardPopUpHandler : public PopUpTypeHandlerBase {
public:
    struct Texts {
        const char* TitleKey;
        const char* TextKey;
        const char* ScreenId;
        const char* SecondButtonKey;  // null: one button
    };
    StandardPopUpHandler(const PopUpHandlerContext& context, int popUpSortingOrder, Texts texts)
        : PopUpTypeHandlerBase(context, popUpSortingOrder), _texts(texts) {}
    bool ProceedPopUp(const std::shared_ptr<TournamentEvent>& tournament, std::function<void()> onClosed) override;

private:
    Texts _texts;
};

class NoInternetPopUpHandler final : public StandardPopUpHandler {
public:
    NoInternetPopUpHandler(const PopUpHandlerContext& context, int order)
        : StandardPopUpHandler(context, order,
                               {"tournaments_no_internet_title", "tournaments_no_internet_description",
                                "tournaments_no_internet_pop_up", nullptr}) {}
};

class LeaderboardUpdateFailPopUpHandler final : public StandardPopUpHandler {
public:
    LeaderboardUpdateFailPopUpHandler(const PopUpHandlerContext& context, int order)
        : StandardPopUpHandler(context, order,
                               {"tournaments_no_internet_title", "tournaments_no_internet_description_leaderboards",
                                "tournaments_no_internet_pop_up", nullptr}) {}
};

class SmthWrongPopUpHandler final : public StandardPopUpHandler {
public:
    SmthWrongPopUpHandler(const PopUpHandlerContext& context, int order)
        : StandardPopUpHandler(context, order,
                               {"tournaments_smth_wrong_popup_title", "tournaments_smth_wrong_popup_text",
                                "tournaments_issue_waiting_results", "tournaments_smth_wrong_popup_button"}) {}
};

struct TournamentsPopupHelper {
    // Non-zero award resource ids of the achievements, first occurrences in
    // order.
    [[nodiscard]] static std::vector<std::uint32_t> GetMedalsIds(const TournamentEvent& tournament);
    // Non-zero ids of the achieved avatars, first occurrences in order.
    [[nodiscard]] static std::vector<std::uint32_t> GetAvatarsIds(const TournamentEvent& tournament);
    // `pageTemplate` once per id; the placement is the top window's id.
    [[nodiscard]] static TournamentMedalsPopUpSettings CreateMedalsPopupSettings(
        const std::shared_ptr<TournamentEvent>& tournament, const UI::WindowsManager* windows,
        std::vector<std::uint32_t> medals, const std::shared_ptr<Engine::GameObject>& pageTemplate,
        bool overrideSorting, int sortingOrder, std::function<void()> onClose);
    [[nodiscard]] static TournamentAvatarsPopUpSettings CreateAvatarsPopupSettings(
        const std::shared_ptr<TournamentEvent>& tournament, const UI::WindowsManager* windows,
        std::vector<std::uint32_t> avatars, const std::shared_ptr<Engine::GameObject>& pageTemplate,
        bool overrideSorting, int sortingOrder, std::function<void()> onClose,
        std::function<void(std::uint32_t)> onAvatarApply);
};

}  // namespace Quillfern::Tournaments
