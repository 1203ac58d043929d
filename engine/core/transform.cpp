/*
 * Keeps position, Euler angles and scale relative to the parent and works out world values by
 * walking up the parents on every read, with no cache to refresh. The parent link and child lists
 * live in GameObject, so hierarchy calls edit those. World setters go the other way, undoing the
 * parent's position, rotation and scale to get local values. Methods that use a child list call
 * Internal::SettleChildren first, and those that change one call Internal::NoteStructureChanged.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/game_object_children.h"
#include "engine/core/structure_revision.h"
#include "engine/core/world.h"
#include "engine/core/world_frame.h"

namespace Engine {
namespace {

using Matrix3 = Transform::Matrix3;
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

Matrix3 Multiply(const Matrix3& a, const Matrix3& b) {
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
    return r;
}

// For a pure rotation the transpose is the inverse, which is how the setters remove a parent's
// rotation.
Matrix3 Transposed(const Matrix3& m) {
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = m[j][i];
    return r;
}

Vector3 Apply(const Matrix3& m, Vector3 v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

bool IsZero(Vector3 v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

constexpr Matrix3 Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Rotation about z, then x, then y: R = Ry * Rx * Rz.
Matrix3 FromEuler(Vector3 degrees) {
    // Most objects are not turned: their rotation is exactly the identity.
    if (IsZero(degrees)) return Identity;
    const float a = degrees.x * DegToRad, b = degrees.y * DegToRad, c = degrees.z * DegToRad;
    const Matrix3 rx{{{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}}};
    const Matrix3 ry{{{std::cos(b), 0, std::sin(b)}, {0, 1, 0}, {-std::sin(b), 0, std::cos(b)}}};
    const Matrix3 rz{{{std::cos(c), -std::sin(c), 0}, {std::sin(c), std::cos(c), 0}, {0, 0, 1}}};
    return Multiply(ry, Multiply(rx, rz));
}

// Brings an angle into 0 to 360, excluding 360: -90 becomes 270. fmod keeps the sign, hence the
// added turn; values within 1e-4 of a full turn become 0, so rounding noise just below zero does
// not read as almost 360.
float Normalized(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}

// Reverses FromEuler by reading the angles from the elements of Ry * Rx * Rz, where r[1][2] is
// -sin(x). x comes out between -90 and 90 before normalizing, so angles may return in another form
// of the same rotation: (100, 0, 0) gives (80, 180, 180).
Vector3 ToEuler(const Matrix3& r) {
    // Rounding can push the sine slightly past 1, for which asin would return NaN.
    const float sx = std::clamp(-r[1][2], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(r[0][2], r[2][2]);
        z = std::atan2(r[1][0], r[1][1]);
    } else {
        // With x near 90 or -90, y and z turn about the same axis and only their combination is
        // known. z is set to 0 and y takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-r[2][0], r[0][0]);
        z = 0;
    }
    const float toDeg = 1.0f / DegToRad;
    return {Normalized(x * toDeg), Normalized(y * toDeg), Normalized(z * toDeg)};
}

Vector3 Scaled(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// A parent scaled to 0 on an axis gives a local value of 0 there instead of infinity or NaN; the
// world value on that axis cannot be kept.
float SafeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}
Vector3 Divided(Vector3 a, Vector3 b) {
    return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)};
}

// `rotation` turned further by local Euler angles; an unturned object keeps
// its parent's rotation as it is.
Matrix3 TurnedBy(const Matrix3& rotation, Vector3 localDegrees) {
    return IsZero(localDegrees) ? rotation : Multiply(rotation, FromEuler(localDegrees));
}

}  // namespace

// Gets all three world values in one walk to the root. The local position is scaled, then rotated,
// then offset: under a parent at (10, 0, 0) turned 90 about y with scale 2, local (1, 0, 0)
// becomes (2, 0, 0), then (0, 0, -2), and ends at (10, 0, -2).
WorldFrame WorldFrameOf(const Transform& t) {
    const Transform* parent = t.Parent();
    if (!parent) return {t.LocalPosition(), FromEuler(t.LocalEulerAngles()), t.LocalScale()};
    const WorldFrame up = WorldFrameOf(*parent);
    return {up.position + Apply(up.rotation, Scaled(up.scale, t.LocalPosition())),
            TurnedBy(up.rotation, t.LocalEulerAngles()), Scaled(up.scale, t.LocalScale())};
}

// Copies only the local values; the parent is always read through the owning object, so the copy
// does not inherit the original's place in the hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localEuler(other._localEuler),
      _localScale(other._localScale) {}

Transform* Transform::Parent() const {
    GameObject* object = GameObjectOrNull();
    return object && object->_parent ? object->_parent->_transform : nullptr;
}

Matrix3 Transform::WorldRotation() const {
    const Transform* parent = Parent();
    return parent ? TurnedBy(parent->WorldRotation(), _localEuler) : FromEuler(_localEuler);
}

// Multiplies the scales axis by axis without regard to rotation, so a turned child of an unevenly
// scaled parent gets no shear.
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Scaled(parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::Position() const {
    return WorldFrameOf(*this).position;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    if (!parent) {
        _localPosition = position;
        return;
    }
    // Undoes the steps of WorldFrameOf in reverse order: subtract the parent's position, rotate
    // back, then divide by its scale.
    const Vector3 rotated = Apply(Transposed(parent->WorldRotation()), position - parent->Position());
    _localPosition = Divided(rotated, parent->LossyScale());
}

Vector3 Transform::EulerAngles() const {
    return ToEuler(WorldRotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    const Transform* parent = Parent();
    if (!parent) {
        _localEuler = degrees;
        return;
    }
    // The local rotation is the inverse of the parent's times the wanted one: for a world y of 120
    // under a parent turned 90 about y, 30 is stored.
    _localEuler = ToEuler(Multiply(Transposed(parent->WorldRotation()), FromEuler(degrees)));
}

void Transform::Rotate(Vector3 degrees) {
    // Multiplying on the right turns the object about its own axes, not the parent's.
    _localEuler = ToEuler(Multiply(FromEuler(_localEuler), FromEuler(degrees)));
}

void Transform::SetParent(Transform* parent, WorldPositionStays stays) {
    GameObject& self = GetGameObject();
    // Setting the current parent again changes nothing, not even the sibling order.
    if (parent == Parent()) return;
    Internal::SettleChildren();
    // A cycle would keep the upward walks in IsChildOf, Root and WorldFrameOf from ever ending.
    // These checks come before the links are touched, so a throw leaves the object where it was.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        throw std::invalid_argument("cannot parent an object under itself or its descendant");
    }
    if (parent && (parent->IsDestroyed() || !parent->GameObjectOrNull())) {
        throw std::invalid_argument("cannot parent an object under a destroyed object");
    }
    // World values derive from the parent, so they must be taken before the link changes.
    const Vector3 worldPosition = Position();
    const Matrix3 worldRotation = WorldRotation();
    const Vector3 worldScale = LossyScale();
    const Scene scene = self.GetScene();

    // Holds a reference across the move, since erasing the entry from the old parent's list could
    // otherwise release the last one.
    auto keep = std::static_pointer_cast<GameObject>(self.shared_from_this());
    World& world = World::Require();
    Internal::NoteStructureChanged();
    if (self._parent) {
        std::erase_if(self._parent->_children, [&self](const auto& c) { return c.get() == &self; });
    } else {
        world.RemoveRoot(self);
    }
    if (parent) {
        GameObject& p = parent->GetGameObject();
        self._parent = &p;
        p._children.push_back(keep);
    } else {
        self._parent = nullptr;
        // A new root needs its own scene handle, taken from the scene it was in under its old
        // parent; GetSiblingIndex groups roots by it.
        self._sceneHandle = scene.handle;
        world.AddRoot(keep);
    }
    Internal::NoteStructureChanged();  // again, now that the lists changed
    // Otherwise the local values stay and the object shifts with its new parent. When kept, a
    // world scale of 2 under a parent of scale 4 is stored as 0.5.
    if (stays == WorldPositionStays::Yes) {
        SetPosition(worldPosition);
        if (parent) {
            _localEuler = ToEuler(Multiply(Transposed(parent->WorldRotation()), worldRotation));
            _localScale = Divided(worldScale, parent->LossyScale());
        } else {
            _localEuler = ToEuler(worldRotation);
            _localScale = worldScale;
        }
    }
    // An object is active only if its own flag is set and its parent is active in the hierarchy.
    // This is settled last, when the links and local values are final.
    const bool shouldBeActive = self._activeSelf && (!self._parent || self._parent->_activeInHierarchy);
    if (shouldBeActive && !self._activeInHierarchy) {
        self.ActivateTree();
    } else if (!shouldBeActive && self._activeInHierarchy) {
        self.DeactivateTree();
    }
}

std::size_t Transform::ChildCount() const {
    GameObject* object = GameObjectOrNull();
    Internal::SettleChildren();
    return object ? object->_children.size() : 0;
}

Transform& Transform::GetChild(std::size_t index) const {
    GameObject& object = GetGameObject();
    Internal::SettleChildren();
    if (index >= object._children.size()) throw std::out_of_range("child index out of range");
    return *object._children[index]->_transform;
}

namespace {
// A missing item also gives 0, so callers must pass an item that is in the list.
template <typename List, typename T>
std::size_t IndexIn(const List& list, const T* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item) return i;
    }
    return 0;
}
}  // namespace

std::size_t Transform::GetSiblingIndex() const {
    GameObject& self = GetGameObject();
    Internal::SettleChildren();
    if (self._parent) return IndexIn(self._parent->_children, &self);
    // Roots count within their own scene, in creation order.
    std::size_t index = 0;
    for (const auto& root : World::Require().RootObjects()) {
        if (root.get() == &self) return index;
        // Roots of other scenes are skipped: with A and C in one scene and B of another between
        // them, C has index 1.
        if (root->_sceneHandle == self._sceneHandle) ++index;
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    GameObject& self = GetGameObject();
    if (!self._parent) return;  // root order is creation order
    Internal::SettleChildren();
    auto& siblings = self._parent->_children;
    const std::size_t from = IndexIn(siblings, &self);
    // This copy of the pointer keeps the object alive while it is out of the list.
    auto item = siblings[from];
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts positions after the removal, and larger ones mean the end: moving A in [A,
    // B, C] to SIZE_MAX clamps to 2 and gives [B, C, A].
    index = std::min(index, siblings.size());
    if (index != from) Internal::NoteStructureChanged();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return *t;
}

// Looks at direct children only and returns the first whose whole name matches; FindDescendant
// searches deeper levels.
Transform* Transform::Find(std::string_view name) const {
    GameObject* object = GameObjectOrNull();
    if (!object) return nullptr;
    Internal::SettleChildren();
    for (const auto& child : object->_children) {
        if (child->Name() == name) return child->_transform;
    }
    return nullptr;
}

// The walk starts at this transform, so an object counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace Engine
