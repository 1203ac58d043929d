#pragma once
// Materials of the field's pictures: a named shader and colour properties
// set by name or by a property id looked up once, copied at run time. A
// picture carries its material through EventPreparationMaterialRenderer,
// which applies the lighting shader ("multiply, then overlay") to the
// picture's vertex colours: _Color1 multiplies (weighted by its alpha),
// _Color2 overlays (weighted by its alpha; mid grey is neutral) and _Color3
// adds (weighted by its alpha). The overlay is applied to the vertex colour,
// not per texel, which keeps a tinted picture's detail but flattens its
// contrast slightly compared with a per-pixel shader.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/behaviour.h"
#include "engine/render/color.h"
#include "engine/ui/vertex_helper.h"

namespace Engine::UI {
class Graphic;
}

namespace Quillfern::Event::Preparation {

class Material {
public:
    static constexpr const char* DefaultShaderName = "UI/Default";

    explicit Material(std::string shaderName = DefaultShaderName) : _shaderName(std::move(shaderName)) {}
    // A copy of `other` (its colours) that draws with `shaderName`.
    static std::shared_ptr<Material> CopyWithShader(const Material& other, std::string shaderName);

    // The same id for the same name, for the life of the program.
    [[nodiscard]] static int PropertyToID(std::string_view name);

    [[nodiscard]] const std::string& ShaderName() const { return _shaderName; }
    // Unset properties read as clear (0, 0, 0, 0).
    [[nodiscard]] Engine::Color GetColor(int id) const;
    void SetColor(int id, Engine::Color color);
    [[nodiscard]] bool HasProperty(int id) const { return _colors.count(id) != 0; }
    // Raised by every change; renderers redraw when it moved.
    [[nodiscard]] std::uint64_t Version() const { return _version; }

private:
    std::string _shaderName;
    std::unordered_map<int, Engine::Color> _colors;
    std::uint64_t _version = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

// Sits on a picture's object and draws its graphic through `material`
// (none: the plain picture).
class EventPreparationMaterialRenderer : public Engine::Behaviour, public Engine::UI::IMeshModifier {
public:
    EventPreparationMaterialRenderer() = default;
    EventPreparationMaterialRenderer(const EventPreparationMaterialRenderer& other)
        : Engine::Behaviour(other), _material(other._material) {}
    EventPreparationMaterialRenderer& operator=(const EventPreparationMaterialRenderer&) = delete;

    [[nodiscard]] const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material);
    void ModifyMesh(Engine::UI::VertexHelper& mesh) override;

    // The colour a vertex of colour `c` takes under `material`.
    [[nodiscard]] static Engine::Color32 Apply(const Material& material, Engine::Color32 c);

protected:
    void LateUpdate() override;

private:
    void MarkDirty();
    MaterialPtr _material;
    const Material* _drawnMaterial = nullptr;
    std::uint64_t _drawnVersion = 0;
};

// The material renderer on `graphic`'s object, added when missing.
EventPreparationMaterialRenderer& MaterialRendererOf(Engine::UI::Graphic& graphic);

}  // namespace Quillfern::Event::Preparation
