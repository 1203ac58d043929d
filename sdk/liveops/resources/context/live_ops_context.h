#pragma once
// LiveOpsContext: the live-ops module's own service lookup, a process-wide
// map from a bound type to one object. Only the controller fills it; views
// look their collaborators up when they are initialised. Main thread only.
//
//   LiveOpsContext::Bind<IDataProvider>(store);
//   auto store = LiveOpsContext::GetInstance<IDataProvider>();  // null when unbound

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace LiveOps {

class LiveOpsContext {
public:
    // Adds (T, obj). Throws std::invalid_argument ("An item with the same key
    // has already been added.") when T is bound already; the first stays.
    template <typename T>
    static void Bind(std::shared_ptr<T> obj) {
        auto& map = Map();
        if (map.contains(typeid(T))) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::string(typeid(T).name()));
        }
        map.emplace(typeid(T), std::any(std::move(obj)));
    }
    // The object bound under T; null when T was never bound. The key is the
    // bound type, so an object bound as an interface is not found under its
    // class.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> GetInstance() {
        auto& map = Map();
        const auto it = map.find(typeid(T));
        if (it == map.end()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(it->second);
    }
    // Removes T's entry when there is one.
    template <typename T>
    static void Unbind() {
        Map().erase(typeid(T));
    }

private:
    static std::map<std::type_index, std::any>& Map() {
        static std::map<std::type_index, std::any> map;
        return map;
    }
};

}  // namespace LiveOps
