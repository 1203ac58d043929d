#pragma once
// DailyChallengeContext: the module's own registry, one object per type,
// process-wide and never cleared. The module's windows take their
// collaborators from it. Main thread only; no lock.

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace Quillfern::DailyChallenge {

class DailyChallengeContext {
public:
    // Binds `instance` under T. Throws std::logic_error when T is bound
    // already, std::invalid_argument for a null instance.
    template <typename T, typename U>
    static void Bind(std::shared_ptr<U> instance) {
        static_assert(std::is_base_of_v<T, U> || std::is_same_v<T, U>, "the object must be a T");
        BindErased(KeyOf<T>(), std::shared_ptr<void>(std::shared_ptr<T>(std::move(instance))));
    }
    // The object bound under T, or null when T is not bound.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> GetInstance() {
        return std::static_pointer_cast<T>(Find(KeyOf<T>()));
    }
    // Removes T when it is bound.
    template <typename T>
    static void Unbind() {
        Unbind(KeyOf<T>());
    }
    // The key of T; T may be a declared-only class (the host's services).
    template <typename T>
    [[nodiscard]] static std::type_index KeyOf() {
        return std::type_index(typeid(T*));
    }
    static void Unbind(std::type_index type);

    // The bound types in the order they were bound.
    [[nodiscard]] static std::vector<std::type_index> BoundTypes();

private:
    static void BindErased(std::type_index type, std::shared_ptr<void> instance);
    static std::shared_ptr<void> Find(std::type_index type);
};

}  // namespace Quillfern::DailyChallenge
