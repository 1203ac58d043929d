#pragma once
// IGameScreenStats and IGameScreenBottomButtons: the top stats panel and the
// bottom button bar of the game screen, as the window drives them.

#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::GameScreen {

class GameScreenVc;

class IGameScreenStats {
public:
    virtual ~IGameScreenStats() = default;
    // Once, right after the panel was made.
    virtual void Init() = 0;
    // With the window's own subscription.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void OnLanguageChange() = 0;
    // Rewrites the texts from the game's current values (the window runs it once its canvas is complete).
    virtual void TopLabelsShow() = 0;
    virtual void UpdatePadding() = 0;
    // The texts shown, for the screen's own checks: score, time and moves values.
    [[nodiscard]] virtual std::string ScoreText() const = 0;
    [[nodiscard]] virtual std::string TimeText() const = 0;
    [[nodiscard]] virtual std::string MovesText() const = 0;
};

class IGameScreenBottomButtons {
public:
    virtual ~IGameScreenBottomButtons() = default;
    [[nodiscard]] virtual Engine::UI::RectTransform& RectTransform() = 0;
    // The top of the bar: the table keeps its tableau above it.
    [[nodiscard]] virtual Engine::UI::RectTransform& TopPointAnchor() = 0;
    // The lower limit for open cards.
    [[nodiscard]] virtual Engine::UI::RectTransform& OpenCardsAnchor() = 0;
    virtual void Init(GameScreenVc& window) = 0;
    virtual void Show() = 0;
    virtual void AfterShow() = 0;
    virtual void UpdatePadding() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void SetActive(bool active) = 0;
};

}  // namespace Harrowdeck::GameScreen
