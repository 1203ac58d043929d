#pragma once
// The game screen's score views: the running score with its cup, the record
// to beat with its period, the adapter that picks the common or the shop
// layout, and the controller that keeps the score from crowding the move
// counter on phones. The game screen's animations drive them.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Widgets {
class MonospaceSizeTextFitterWithSeparators;
}

namespace Harrowdeck::Session::Views {

using Harrowdeck::Widgets::MonospaceSizeTextFitterWithSeparators;

class IScoreView {
public:
    virtual ~IScoreView() = default;
    // The width the view needs.
    [[nodiscard]] virtual float PreferredWidth() const = 0;
};

class ScoreSpacingWidthController;

class CurrentScoreView : public Engine::Behaviour, public IScoreView {
public:
    // Authored.
    MonospaceSizeTextFitterWithSeparators* _scoreTextFitter = nullptr;
    Engine::UI::Image* Icon = nullptr;
    Engine::UI::RectTransform* IconContainer = nullptr;
    Engine::UI::Text* ScoreText = nullptr;
    // Set by the game screen from the shop's switch.
    bool CoinShopOn = false;

    [[nodiscard]] float PreferredWidth() const override;
    // Half a cup to the right while a high-score game's cup is still hidden
    // (never in the shop layout), else (0, 0).
    [[nodiscard]] Engine::Vector2 ResolveFinalAnchoredPosition(bool isHighScore) const;
    // The score in the monospaced score format; the cup shows only in
    // high-score games.
    void SetValues(std::int32_t score, bool isHighScore);
    void ResetState();
    void SetCupActive(bool active);
    // Makes room for the landing cup at 1.9 s of the celebration.
    void AddAnimation(Engine::Anim::Sequence& sequence);
    void AddResetAnimation(Engine::Anim::Sequence& sequence, bool isHighScore, float duration, Engine::Anim::Ease ease);

private:
    [[nodiscard]] bool CupShown() const;
    void MakeCupOpaqueWhite();
    [[nodiscard]] Engine::UI::RectTransform* TextRect() const;
};

class LastHighScoreView : public Engine::Behaviour, public IScoreView {
public:
    // Authored.
    MonospaceSizeTextFitterWithSeparators* _scoreTextFitter = nullptr;
    ScoreSpacingWidthController* _scoreSpacingWidthController = nullptr;
    Engine::UI::CanvasGroup* CanvasGroup = nullptr;
    Engine::UI::Text* PeriodText = nullptr;
    Engine::UI::LayoutElement* PeriodLayoutElement = nullptr;
    Engine::UI::Text* HighScoreText = nullptr;
    Engine::UI::Image* Icon = nullptr;
    bool CoinShopOn = false;

    static constexpr float PeriodWidthTime = 0.2f;

    [[nodiscard]] float PreferredWidth() const override;
    void ResetState();
    // Only while the coin shop is off.
    void SetActive(bool active);
    // The period and the record (monospaced score format); the period's
    // layout width follows its text, animated over 0.2 s or at once, and the
    // score row is checked again afterwards.
    void SetValues(const std::string& period, std::int32_t score, bool animate);
    void AddResetAnimation(Engine::Anim::Sequence& sequence, float duration, Engine::Anim::Ease ease);

private:
    Engine::Anim::Tween _tweener;
};

// The older celebration's references; no behaviour of its own.
class NewHighScoreViewLegacy : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* LabelTransform = nullptr;
    Engine::UI::CanvasGroup* LabelCanvasGroup = nullptr;
    Engine::UI::Text* TargetPeriodText = nullptr;
};

// Picks the top panel's layout once: the shop layout (shop score view and
// the coin balance) with the coin shop on, else the common one (score and
// record). Views missing from a template are skipped.
class ScoreViewAdapter : public Engine::Behaviour {
public:
    static constexpr const char* CoinsPlacement = "game_screen";

    // Authored.
    CurrentScoreView* _currentScoreViewCommon = nullptr;
    CurrentScoreView* _currentScoreViewInApps = nullptr;
    LastHighScoreView* _lastHighScoreView = nullptr;
    // The coin balance widget's object, and what gives it its placement.
    Engine::GameObject* _coinsBankView = nullptr;
    std::function<void(const std::string&)> _setCoinsBankPlacement;
    bool CoinShopOn = false;

    [[nodiscard]] CurrentScoreView* GetCurrentScoreView() const { return _currentScoreView; }
    [[nodiscard]] LastHighScoreView* GetLastHighScoreView() const { return _lastHighScoreViewInUse; }
    [[nodiscard]] Engine::GameObject* CoinsBankView() const { return _coinsBankView; }

protected:
    void Awake() override;

private:
    CurrentScoreView* _currentScoreView = nullptr;
    LastHighScoreView* _lastHighScoreViewInUse = nullptr;
};

// The score row holds the move counter, a spacer and the score view. When
// fewer than 10 units are left free the spacer's flexible width grows to 1.6
// (the score may take more room); once the score is narrower again than it
// was then, it returns to 1.0. Tablets are never adjusted.
class ScoreSpacingWidthController : public Engine::Behaviour {
public:
    static constexpr float SpacingMinWidth = 10;
    static constexpr float DefaultScoreFlexibleWidth = 1.0f;
    static constexpr float ExtraScoreFlexibleWidth = 1.6f;
    static constexpr float TweenTime = 0.2f;
    // Shared by every row: the flexible width wanted for the spacer.
    static float FlexibleWidthCachedValue;

    // Authored.
    ScoreViewAdapter* _scoreViewAdapter = nullptr;
    Engine::UI::RectTransform* _movesRectTransform = nullptr;
    Engine::UI::RectTransform* _container = nullptr;
    Engine::UI::LayoutElement* _spacing3 = nullptr;

    // Checks the row again in the next late frame.
    void SetDirty() { _isDirty = true; }
    [[nodiscard]] bool IsExtraWidthApplied() const { return _isExtraWidthApplied; }
    // The row's free width; false without a score view or with a row of no width.
    bool TryGetFreeWidth(float& freeWidth) const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool TryUpdateSpacingFlexibleWidth();

    const IScoreView* _scoreView = nullptr;
    Engine::GameObject* _scoreObject = nullptr;
    bool _isDirty = false;
    bool _isExtraWidthApplied = false;
    float _scoreWidthCachedValue = 0;
    Engine::Anim::Tween _tweener;
};

}  // namespace Harrowdeck::Session::Views
