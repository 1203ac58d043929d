/*
 * Stores lighting colours and bakes them into the vertex colours of pictures. A colour change only
 * raises the material's version; in LateUpdate a renderer compares the material and version with
 * those it last drew and marks its graphic dirty on a difference. The rebuild then passes through
 * ModifyMesh, which records what it draws, so pictures sharing one material need no notice of a
 * change.
 */
#include "sdk/events/types/preparation/ui/field/event_preparation_material.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace Quillfern::Event::Preparation {

namespace {

// Both branches give `blend` at base 0.5, so there is no jump. Overlay(0.8, 0.75) is 1 - 2 * 0.2 *
// 0.25 = 0.9.
float Overlay(float base, float blend) {
    return base < 0.5f ? 2 * base * blend : 1 - 2 * (1 - base) * (1 - blend);
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

std::shared_ptr<Material> Material::CopyWithShader(const Material& other, std::string shaderName) {
    auto copy = std::make_shared<Material>(other);
    copy->_shaderName = std::move(shaderName);
    copy->_version = 0;
    return copy;
}

int Material::PropertyToID(std::string_view name) {
    // An id is the name's index here; names are only appended, so ids handed out earlier stay
    // valid.
    static std::mutex guard;
    static std::vector<std::string> names;
    std::lock_guard lock(guard);
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

Engine::Color Material::GetColor(int id) const {
    const auto it = _colors.find(id);
    return it == _colors.end() ? Engine::Color::Clear() : it->second;
}

void Material::SetColor(int id, Engine::Color color) {
    _colors[id] = color;
    ++_version;
}

void EventPreparationMaterialRenderer::SetMaterial(MaterialPtr material) {
    if (material == _material) return;
    _material = std::move(material);
    MarkDirty();
}

Engine::Color32 EventPreparationMaterialRenderer::Apply(const Material& material, Engine::Color32 c) {
    static const int color1 = Material::PropertyToID("_Color1");
    static const int color2 = Material::PropertyToID("_Color2");
    static const int color3 = Material::PropertyToID("_Color3");
    const auto multiply = material.GetColor(color1);
    const auto overlay = material.GetColor(color2);
    const auto add = material.GetColor(color3);
    const auto in = Engine::Color::From(c);
    auto channel = [&](float v, float m, float o, float a) {
        v *= Mix(1, m, multiply.a);
        v = Mix(v, Overlay(v, o), overlay.a);
        return v + a * add.a;
    };
    Engine::Color out{channel(in.r, multiply.r, overlay.r, add.r), channel(in.g, multiply.g, overlay.g, add.g),
                      channel(in.b, multiply.b, overlay.b, add.b), in.a};
    return out.ToColor32();
}

void EventPreparationMaterialRenderer::ModifyMesh(Engine::UI::VertexHelper& mesh) {
    // Recorded even without a material; otherwise LateUpdate would go on marking the picture dirty
    // after its material was removed.
    _drawnMaterial = _material.get();
    _drawnVersion = _material ? _material->Version() : 0;
    if (!_material) return;
    for (std::size_t i = 0; i < mesh.CurrentVertCount(); ++i) {
        auto v = mesh.PopulateUIVertex(i);
        v.color = Apply(*_material, v.color);
        mesh.SetUIVertex(v, i);
    }
}

void EventPreparationMaterialRenderer::LateUpdate() {
    if (_drawnMaterial != _material.get() || (_material && _drawnVersion != _material->Version())) MarkDirty();
}

void EventPreparationMaterialRenderer::MarkDirty() {
    if (auto graphic = GetGameObject().GetComponent<Engine::UI::Graphic>()) graphic->SetVerticesDirty();
}

EventPreparationMaterialRenderer& MaterialRendererOf(Engine::UI::Graphic& graphic) {
    auto renderer = graphic.GetGameObject().GetComponent<EventPreparationMaterialRenderer>();
    if (!renderer) renderer = graphic.GetGameObject().AddComponent<EventPreparationMaterialRenderer>();
    return *renderer;
}

}  // namespace Quillfern::Event::Preparation
