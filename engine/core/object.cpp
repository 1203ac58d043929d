/*
 * Numbers objects from one atomic counter as they are constructed or copied, so the first id is 1.
 */
#include "engine/core/object.h"

#include <atomic>

namespace Engine {
namespace {
std::int32_t NextInstanceId() {
    static std::atomic<std::int32_t> last{0};
    return ++last;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {}
Object::Object(const Object&) : std::enable_shared_from_this<Object>(), _instanceId(NextInstanceId()) {}

}  // namespace Engine
