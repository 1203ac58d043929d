#pragma once
// Object: the base of scene objects and their components. It carries the
// instance id and the destroyed state that weak handles test.

#include <atomic>
#include <cstdint>
#include <memory>

namespace Engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&);  // a copy is a new object: new id, not destroyed
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Unique among the objects of this process, never 0.
    [[nodiscard]] std::int32_t GetInstanceID() const { return _instanceId; }

    // True once the object was destroyed (at the end of the frame in which
    // Destroy was asked, or at once by DestroyImmediate). A destroyed object
    // stays readable through the shared pointers that still hold it, but it is
    // no longer part of any scene and receives no more calls. May be read
    // from any thread (so a Handle can be tested off the main thread).
    [[nodiscard]] bool IsDestroyed() const { return _destroyed.load(std::memory_order_acquire); }

protected:
    void MarkDestroyed() { _destroyed.store(true, std::memory_order_release); }

private:
    std::int32_t _instanceId;
    std::atomic<bool> _destroyed{false};
};

}  // namespace Engine
