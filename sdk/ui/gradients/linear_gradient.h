#pragma once
// The angled multi-stop gradient: it keeps the graphic's own geometry and
// texture mapping, cuts its triangles along the line of every stop, then
// colours each vertex by its offset across the gradient lines, so the vertex
// colours interpolate into the exact gradient. At angle 0 it runs from the
// bottom (position 0) to the top, at 45 from the lower right to the upper
// left.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "sdk/ui/gradients/gradient_points.h"
#include "sdk/ui/gradients/quill_mesh_effect.h"

namespace Quillfern::UI::Elements {

class IQuillLinearGradientData {
public:
    virtual ~IQuillLinearGradientData() = default;
    [[nodiscard]] virtual float Angle() const = 0;
    // None when there are no stops to use.
    [[nodiscard]] virtual std::optional<std::vector<QuillGradientPoint>> Points() const = 0;
};

class QuillLinearGradientData : public IQuillLinearGradientData {
public:
    std::vector<QuillGradientPoint> _points;
    float _angle = 0;
    [[nodiscard]] float Angle() const override { return _angle; }
    [[nodiscard]] std::optional<std::vector<QuillGradientPoint>> Points() const override { return _points; }
};

// Stops resolved from the current theme at each call; a key the theme lacks
// gives position 0, transparent black.
class QuillThemedLinearGradientData : public IQuillLinearGradientData {
public:
    float _angle = 0;
    std::vector<QuillThemedGradientPoint> _points;
    [[nodiscard]] float Angle() const override { return _angle; }
    [[nodiscard]] std::optional<std::vector<QuillGradientPoint>> Points() const override {
        return ResolveThemedPoints(_points, MissingThemeKey::ZeroPoint);
    }
};

struct QuillLinearGradientDataAsset {
    QuillLinearGradientData Data;
};
struct QuillThemedLinearGradientDataAsset {
    QuillThemedLinearGradientData Data;
};

class QuillLinearGradientBase : public QuillMeshEffect {
public:
    static constexpr float _Epsilon = 0.001f;

    // Needs more than one stop.
    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;
    [[nodiscard]] virtual const IQuillLinearGradientData* GetGradientData() const = 0;

    // The slope of the gradient lines; angles within 0.2 degrees of an odd
    // multiple of 90 are moved 0.2 further away.
    [[nodiscard]] static float CalculateK(float angle);
    [[nodiscard]] static float GetLineOffset(Engine::Vector3 vertex, float k) { return vertex.y - k * vertex.x; }
    // The colour at a line offset, linear between the stops' offsets.
    [[nodiscard]] static Engine::Color GetColor(float offset, const std::vector<QuillGradientPoint>& points,
                                                const std::vector<float>& offsets);
    // The point where the edge P-Q meets the line y = k x + c, if it does.
    [[nodiscard]] static std::optional<Engine::Vector3> CheckSegmentIntersection(Engine::Vector3 p, Engine::Vector3 q,
                                                                                 float k, float c);
    // Splits every triangle of `indices` that the line crosses; new vertices
    // are appended to `vertices`.
    static void IntersectLine(float k, float c, std::vector<Engine::UI::UIVertex>& vertices,
                              std::vector<std::uint32_t>& indices);
    [[nodiscard]] static bool MoreOrEquals(float a, float b) { return a > b || std::fabs(a - b) < _Epsilon; }
    [[nodiscard]] static bool LessOrEquals(float a, float b) { return a < b || std::fabs(a - b) < _Epsilon; }
};

class QuillLinearGradient : public QuillLinearGradientBase {
public:
    QuillLinearGradientData Data;
    [[nodiscard]] const IQuillLinearGradientData* GetGradientData() const override { return &Data; }
};

class QuillLinearGradientAssetBased : public QuillLinearGradientBase {
public:
    [[nodiscard]] const std::shared_ptr<QuillLinearGradientDataAsset>& DataAsset() const { return _dataAsset; }
    void SetDataAsset(std::shared_ptr<QuillLinearGradientDataAsset> asset) {
        _dataAsset = std::move(asset);
        SetDirty();
    }
    [[nodiscard]] const IQuillLinearGradientData* GetGradientData() const override {
        return _dataAsset ? &_dataAsset->Data : nullptr;
    }

private:
    std::shared_ptr<QuillLinearGradientDataAsset> _dataAsset;
};

// Follows theme changes by rebuilding; the colours are resolved by the rebuild.
class QuillThemedLinearGradientAssetBased : public QuillThemedEffect<QuillLinearGradientBase> {
public:
    std::shared_ptr<QuillThemedLinearGradientDataAsset> _asset;

    [[nodiscard]] const IQuillLinearGradientData* GetGradientData() const override {
        return _asset ? &_asset->Data : nullptr;
    }
};

}  // namespace Quillfern::UI::Elements
