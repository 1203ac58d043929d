#pragma once
// Band gradients: the graphic's rectangle is refilled with colour bands
// between consecutive stops, along x (HorizontalLinear) or y
// (VerticalLinear), keeping the texture mapping. The radial gradient fills
// concentric elliptic rings around the rectangle's centre instead.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/ui/gradients/gradient_points.h"
#include "sdk/ui/gradients/quill_mesh_effect.h"

namespace Quillfern::UI::Elements {

class QuillBaseGradientMeshEffect : public QuillMeshEffect {
public:
    // Needs more than one stop; throws std::out_of_range for an unknown type.
    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;
    [[nodiscard]] virtual const std::vector<QuillGradientPoint>* GetGradientData() = 0;
    [[nodiscard]] virtual QuillGradientType GetGradientType() const = 0;
};

class QuillGradientMeshEffect : public QuillBaseGradientMeshEffect {
public:
    std::shared_ptr<QuillGradientAsset> Asset;
    [[nodiscard]] const std::vector<QuillGradientPoint>* GetGradientData() override {
        return Asset ? &Asset->Points : nullptr;
    }
    [[nodiscard]] QuillGradientType GetGradientType() const override {
        return Asset ? Asset->Type : QuillGradientType::HorizontalLinear;
    }
};

class QuillBaseRadialGradientMeshEffect : public QuillMeshEffect {
public:
    // Needs more than one stop and more than two vertices per ring.
    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;
    [[nodiscard]] virtual const std::vector<QuillGradientPoint>* GetGradientData() = 0;
    [[nodiscard]] virtual std::uint32_t GetPointsCount() const = 0;
};

class QuillRadialGradientMeshEffect : public QuillBaseRadialGradientMeshEffect {
public:
    std::shared_ptr<QuillRadialGradientAsset> Asset;
    [[nodiscard]] const std::vector<QuillGradientPoint>* GetGradientData() override {
        return Asset ? &Asset->Points : nullptr;
    }
    [[nodiscard]] std::uint32_t GetPointsCount() const override { return Asset ? Asset->PointsCount : 0; }
};

// A themed variant's stops: resolved from the theme on initialisation and
// again after each theme change.
template <typename Base, typename AssetT>
class QuillThemedGradient : public QuillThemedEffect<Base> {
public:
    [[nodiscard]] const std::shared_ptr<AssetT>& DataAsset() const { return _dataAsset; }
    // Stores the asset and updates (a rebuild only when the theme changed).
    void SetDataAsset(std::shared_ptr<AssetT> asset) {
        _dataAsset = std::move(asset);
        this->UpdateData();
    }
    [[nodiscard]] const std::vector<QuillGradientPoint>* GetGradientData() override {
        if (!_points) this->Initialize();
        return _points ? &*_points : nullptr;
    }

protected:
    void OnInitialize() override { UpdateGradientPointsList(); }
    void OnUpdateData() override {
        UpdateGradientPointsList();
        this->SetDirty();
    }
    virtual void UpdateGradientPointsList() {
        if (!_dataAsset) return;
        _points = ResolveThemedPoints(_dataAsset->Points, MissingThemeKey::KeepPosition);
    }

    std::shared_ptr<AssetT> _dataAsset;
    std::optional<std::vector<QuillGradientPoint>> _points;
};

class QuillThemedGradientMeshEffect
    : public QuillThemedGradient<QuillBaseGradientMeshEffect, QuillThemedGradientAsset> {
public:
    [[nodiscard]] QuillGradientType GetGradientType() const override {
        return _dataAsset ? _dataAsset->Type : QuillGradientType::HorizontalLinear;
    }
};

class QuillThemedRadialGradientMeshEffect
    : public QuillThemedGradient<QuillBaseRadialGradientMeshEffect, QuillThemesRadialGradientAsset> {
public:
    [[nodiscard]] std::uint32_t GetPointsCount() const override { return _dataAsset ? _dataAsset->PointsCount : 0; }
};

// Hands four colours to the graphic's material through uv1 to uv3 (red,
// green and blue of colours 1 to 3, and colour 4's channels in their w).
class UIGradientImageEffect : public QuillMeshEffect {
public:
    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;
    [[nodiscard]] Engine::Color ImageColor1() const { return _colors[0]; }
    [[nodiscard]] Engine::Color ImageColor2() const { return _colors[1]; }
    [[nodiscard]] Engine::Color ImageColor3() const { return _colors[2]; }
    [[nodiscard]] Engine::Color ImageColor4() const { return _colors[3]; }
    // Only a colour that really differs marks the graphic dirty.
    void SetImageColor1(Engine::Color c) { Set(0, c); }
    void SetImageColor2(Engine::Color c) { Set(1, c); }
    void SetImageColor3(Engine::Color c) { Set(2, c); }
    void SetImageColor4(Engine::Color c) { Set(3, c); }

private:
    void Set(int index, Engine::Color c);
    Engine::Color _colors[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
};

}  // namespace Quillfern::UI::Elements
