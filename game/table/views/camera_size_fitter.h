#pragma once
// Camera size fitting: the orthographic size that shows the table laid out by
// the rule data on a screen of any shape. Phones keep the visible world width
// (less a small side margin) and let the height follow the aspect; tablets
// add a size delta that grows with the aspect. The aspect is the screen's
// height over its width, raised to `minAspectRatio`: on a screen squarer than
// that, or wider than high, the visible height stays that of the minimum and
// the width grows, so the cards follow the screen's height.

#include "engine/render/camera.h"

namespace Harrowdeck::GameView {

struct CameraFitSettings {
    float referenceWidth = 1334, referenceHeight = 750;  // reference resolution
    float maxWidth = 1080, maxHeight = 2340;             // the longest screen expected
    // Height over width, at least: on a screen squarer than this the cards take the size its height
    // gives them (the table's dealt rows and the felt for long runs fill the height between the game
    // screen's header and bar), on a longer one the size its width gives them (the columns span it).
    float minAspectRatio = 1.2f;
    float refCameraSizeCoeff = 0.25f;                    // tablet delta at the reference aspect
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

    [[nodiscard]] const CameraFitSettings& Settings() const { return _s; }

private:
    [[nodiscard]] float BaseSize(int width, int height) const;

    float _cameraSize;
    CameraFitSettings _s;
};

// Tablets held upright and held sideways: the vertical fitter on a screen
// narrower than it is high, else the horizontal one, each with its own size
// deltas (sideways a little closer, as the table is the width of an upright one).
class CameraSizeFitterTabletComposite {
public:
    explicit CameraSizeFitterTabletComposite(float cameraSize, CameraFitSettings vertical = {},
                                             CameraFitSettings horizontal = Horizontal())
        : _vertical(cameraSize, vertical), _horizontal(cameraSize, horizontal) {}

    // The deltas of a tablet held sideways.
    [[nodiscard]] static CameraFitSettings Horizontal() {
        CameraFitSettings s;
        s.refCameraSizeCoeff = -0.5f;
        s.maxCameraSizeCoeff = -0.5f;
        return s;
    }
    [[nodiscard]] float GetCameraSize(int width, int height) const {
        const CameraSizeFitter& fitter = width < height ? _vertical : _horizontal;
        return fitter.GetTabletCameraSize(width, height, fitter.Settings().refCameraSizeCoeff);
    }

private:
    CameraSizeFitter _vertical;
    CameraSizeFitter _horizontal;
};

// The table camera's size on any device: the phone fitter on phones, the
// tablet composite on tablets.
class CameraSizeFitterComposite {
public:
    // `cameraSize` and `x` come from the table layout.
    explicit CameraSizeFitterComposite(float cameraSize, float x = 0)
        : _cameraSize(cameraSize), _x(x), _phone(cameraSize), _tablet(cameraSize) {}

    [[nodiscard]] float GetCameraSize(int width, int height, bool tablet) const;
    // Gives `camera` the size for a screen of width×height pixels and the layout's x; its y and
    // z stay. A layout camera size under 1 in magnitude leaves the camera as it is.
    void FitCamera(Engine::Camera& camera, int width, int height, bool tablet) const;
    [[nodiscard]] const CameraSizeFitter& CameraSizeFitterPhone() const { return _phone; }

private:
    float _cameraSize;
    float _x;
    CameraSizeFitter _phone;
    CameraSizeFitterTabletComposite _tablet;
};

}  // namespace Harrowdeck::GameView
