#pragma once
// The bottom button bars of the game screen:
//   BottomButtonsDefault    restart, hint and undo, hints and undos free;
//   BottomButtonsHighScore  restart (daily and event games of the new loop), and
//                           hint and undo as counted boosters with rewarded top-ups.
// CreateBottomButtons picks the bar a game gets (none in the tutorial).
// Each wraps the bar object made under the window's bottom-bar root and finds
// its buttons there by name.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/rules/hints/hint_model.h"
#include "game/rules/model/card_enums.h"
#include "game/screen/game_screen_parts.h"
#include "sdk/ui/elements/button_links.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

class UndoButton;
class HintButton;

struct BottomBarParts {
    static constexpr const char* Restart = "RestartButton";
    static constexpr const char* Hint = "HintButton";
    static constexpr const char* Undo = "UndoButton";
    static constexpr const char* TopAnchor = "TopPointAnchor";
    static constexpr const char* OpenCardsAnchor = "OpenCardsAnchor";
};

enum class BottomBarKind { None, Default, HighScore, HighScoreInApps };

// The bar of a game mode: Random the default bar; HighScore the counted bar (the in-app
// bar with the shop on); daily, event, quest and story games as HighScore with the new
// loop on, else the default bar; Tutorial and any other mode none.
[[nodiscard]] BottomBarKind ChooseBottomBar(Core::GameMode mode, bool isNewLoopOn, bool isShopEnabled);

class BottomButtonsBase : public IGameScreenBottomButtons {
public:
    explicit BottomButtonsBase(std::shared_ptr<Engine::GameObject> bar);
    ~BottomButtonsBase() override;

    Engine::UI::RectTransform& RectTransform() override;
    Engine::UI::RectTransform& TopPointAnchor() override;
    Engine::UI::RectTransform& OpenCardsAnchor() override;
    void Init(GameScreenVc& window) override;
    void Show() override {}
    void AfterShow() override {}
    void UpdatePadding() override {}
    void Subscribe() override;
    void Unsubscribe() override;
    void SetActive(bool active) override;
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] Engine::GameObject& Object() const { return *_bar; }
    // A button of its own (a booster) joins the bar's row, spread with the bar's buttons.
    void AddButton(Engine::GameObject& button);

protected:
    virtual void OnHintClick() = 0;
    virtual void OnUndoClick() = 0;
    void OnRestartClick();
    // Caption, table animation, penalty, sound and count of a found hint; the
    // no-more-moves ending for NoMoves.
    void ShowHint(const Scripts::Klondike::Hint::HintModel& hint);
    void ShowNoMoreMovesAndForceLost();
    // After a refused undo with no recorded moves: the Fail sound and, with jokers, their caption.
    void ExplainFailedUndo();
    [[nodiscard]] Scripts::Klondike::Hint::HintModel GetHint() const;
    // Spreads the shown buttons evenly over the bar.
    void ArrangeButtons();
    // The same over the given buttons, in their order.
    void ArrangeButtons(const std::vector<Engine::UI::Button*>& buttons);
    // The share of the bar's width the buttons spread over (0 to 1, from its left edge).
    void SetButtonsSpan(float from, float to);
    // Room for the corner badge that reaches past a button's right side: when the even shares leave a
    // button of `buttonWidth` less than `sideInset` (layout units) to either side, the span's ends are
    // inset by `sideInset` and each button narrows to keep `gap` to its neighbours, so that a badge
    // reaching into the gap stays clear of the next button and the last one inside the window.
    // Laid out again when the bar's width changes.
    void KeepButtonsApart(float sideInset, float gap, float buttonWidth);

    GameScreenVc* _window = nullptr;
    std::shared_ptr<Engine::GameObject> _bar;
    Engine::UI::Button* _restart = nullptr;
    Engine::UI::Button* _hint = nullptr;
    Engine::UI::Button* _undo = nullptr;
    Engine::UI::CanvasGroup* _group = nullptr;
    std::vector<Engine::GameObject*> _added;
    float _spanFrom = 0, _spanTo = 1;

private:
    float _sideInset = 0, _gap = 0, _buttonWidth = 0;
    std::uint64_t _resized = 0;
    Quillfern::UI::ButtonLinks _links;
    bool _subscribed = false;
};

// The default bar's side paddings on a tablet (canvas layout units): its buttons spread between
// the table's left and right border cards, moved by the card offsets of the orientation.
struct BarPaddings {
    int Left = 0;
    int Right = 0;
    // Untruncated, for the buttons' widths.
    float LeftExact = 0;
    float RightExact = 0;
};

class BottomButtonsDefault final : public BottomButtonsBase {
public:
    static constexpr short LeftCardOffsetPortrait = 80;
    static constexpr short LeftCardOffsetLandscape = -7;
    static constexpr short RightCardOffsetPortrait = 84;
    static constexpr short RightCardOffsetLandscape = -3;

    using BottomButtonsBase::BottomButtonsBase;

    [[nodiscard]] static short LeftCardOffset(bool portrait) {
        return portrait ? LeftCardOffsetPortrait : LeftCardOffsetLandscape;
    }
    [[nodiscard]] static short RightCardOffset(bool portrait) {
        return portrait ? RightCardOffsetPortrait : RightCardOffsetLandscape;
    }
    // From the border cards' screen x (pixels) on a screen `screenWidth` pixels wide under a
    // canvas `canvasWidth` layout units wide: left = W × (xLeft + left offset) / screen width,
    // right = W × (screen width − xRight + right offset) / screen width.
    [[nodiscard]] static BarPaddings TabletPaddings(float leftCardX, float rightCardX, float screenWidth,
                                                    float canvasWidth, bool portrait);
    // On tablets the buttons take the span between the border cards; on phones the whole bar.
    void UpdatePadding() override;
    [[nodiscard]] const BarPaddings& Paddings() const { return _paddings; }

protected:
    void OnHintClick() override;
    void OnUndoClick() override;

private:
    BarPaddings _paddings;
};

class BottomButtonsHighScore final : public BottomButtonsBase {
public:
    static constexpr float SpacingWithRestartPhone = 45;
    static constexpr float SpacingWithoutRestartPhone = 61;
    static constexpr float SpacingTablet = 90;

    explicit BottomButtonsHighScore(std::shared_ptr<Engine::GameObject> bar);
    ~BottomButtonsHighScore() override;
    void Init(GameScreenVc& window) override;
    // The restart button shows in daily, event and story games of the new loop.
    [[nodiscard]] static bool ShowRestart(Core::GameMode mode, bool isNewLoopOn);
    [[nodiscard]] UndoButton* Undo() const { return _undoButton.get(); }
    [[nodiscard]] HintButton* Hint() const { return _hintButton.get(); }

protected:
    void OnHintClick() override;
    void OnUndoClick() override;

private:
    std::unique_ptr<UndoButton> _undoButton;
    std::unique_ptr<HintButton> _hintButton;
};

}  // namespace Harrowdeck::GameScreen
