#pragma once
// Camera size fitting: the orthographic size that shows the table laid out by
// the rule data on a screen of any shape. Phones keep the visible world width
// (less a small side margin) and let the height follow the aspect; tablets
// add a size delta that grows with the aspect.

namespace Harrowdeck::GameView {

struct CameraFitSettings {
    float referenceWidth = 1334, referenceHeight = 750;  // reference resolution
    float maxWidth = 1080, maxHeight = 2340;             // the longest screen expected
    float minAspectRatio = 4.0f / 3.0f;                  // long over short side, at least
    float refCameraSizeCoeff = 0.5f;                     // tablet delta at the reference aspect
    float maxCameraSizeCoeff = 1.0f;                     // tablet delta at the longest aspect
    static constexpr float ReferenceXMarginDiff = 0.5f;  // reference pixels each side
};

class CameraSizeFitter {
public:
    CameraSizeFitter(float cameraSize, CameraFitSettings settings = {}) : _cameraSize(cameraSize), _s(settings) {}

    // The phone size for a screen of width×height pixels with side margin `margin`.
    [[nodiscard]] float GetPhoneCameraSize(int width, int height,
                                           float margin = CameraFitSettings::ReferenceXMarginDiff) const;
    // The tablet size with reference coefficient `refCoeff`.
    [[nodiscard]] float GetTabletCameraSize(int width, int height, float refCoeff) const;
    [[nodiscard]] float GetCameraSize(int width, int height, bool tablet) const {
        return tablet ? GetTabletCameraSize(width, height, _s.refCameraSizeCoeff) : GetPhoneCameraSize(width, height);
    }

private:
    [[nodiscard]] float BaseSize(int width, int height) const;

    float _cameraSize;
    CameraFitSettings _s;
};

}  // namespace Harrowdeck::GameView
