#pragma once
// CameraAnchorsContainer: where on the game screen the stats panel ends and
// the cards begin, per layout type (phone, long phone, tablet portrait,
// tablet landscape), for the table's camera fitting. The tutorial overlay
// carries a TutorialCameraAnchorsContainer with a list of its own.

#include <vector>

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::GameScreen {

enum class AnchorsType { Phone = 0, PhoneLong = 1, TabletPortrait = 2, TabletLandscape = 3 };

struct CameraAnchors {
    AnchorsType anchorsType = AnchorsType::Phone;
    Engine::UI::RectTransform* statsAnchor = nullptr;
    Engine::UI::RectTransform* cardsAnchor = nullptr;
};

class CameraAnchorsContainer {
public:
    // Phones narrower than this share of their height use the long-phone anchors.
    static constexpr float LongPhoneAspect = 0.56f;

    std::vector<CameraAnchors> _defaultStatsAnchors;
    std::vector<CameraAnchors> _highscoreStatsAnchors;

    virtual ~CameraAnchorsContainer() = default;
    void Init(bool isTablet, bool highscoreOn) {
        _isTablet = isTablet;
        _highscoreOn = highscoreOn;
        _inited = true;
    }
    [[nodiscard]] bool IsInited() const { return _inited; }

    // From the device kind and the screen's shape (portrait when height >= width).
    [[nodiscard]] static AnchorsType GetCameraAnchorsType(bool isTablet, int screenWidth, int screenHeight);
    [[nodiscard]] AnchorsType GetCameraAnchorsType() const;
    // The first entry of the current list with the current type, else an empty record (Phone, no anchors).
    [[nodiscard]] virtual CameraAnchors GetCameraAnchorsForCurrentDevice() const;

protected:
    [[nodiscard]] static CameraAnchors Find(const std::vector<CameraAnchors>& list, AnchorsType type);

private:
    bool _isTablet = false;
    bool _highscoreOn = false;
    bool _inited = false;
};

// The tutorial layout's anchors: its own list, whatever the high-score flag says.
class TutorialCameraAnchorsContainer final : public CameraAnchorsContainer {
public:
    std::vector<CameraAnchors> _tutorialAnchors;

    [[nodiscard]] CameraAnchors GetCameraAnchorsForCurrentDevice() const override {
        return Find(_tutorialAnchors, GetCameraAnchorsType());
    }
};

}  // namespace Harrowdeck::GameScreen
