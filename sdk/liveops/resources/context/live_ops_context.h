#pragma once
// LiveOpsContext: the live-ops module's own service lookup, a process-wide
// map from a bound type to one object. Only the controller fills it; views
// look their collaborators up when they are initialised. Main thread only.
//
// Objects that unbind themselves may be destroyed late, by a holder that goes
// after this map at the end of the process: once the map is gone, binding does
// nothing, lookups find nothing and unbinding does nothing. An object that goes
// with its entry may itself bind or unbind others.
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
        auto* entries = Map();
        if (entries == nullptr) return;
        auto& map = *entries;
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
        const auto* map = Map();
        if (map == nullptr) return nullptr;
        const auto it = map->find(typeid(T));
        if (it == map->end()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(it->second);
    }
    // Removes T's entry when there is one.
    template <typename T>
    static void Unbind() {
        auto* entries = Map();
        if (entries == nullptr) return;
        // The object goes after its entry has left the map.
        auto removed = entries->extract(typeid(T));
    }

private:
    using Entries = std::map<std::type_index, std::any>;
    struct Registry {
        Entries entries;
        ~Registry() {
            // The objects go while the (emptied) map still exists, then the map closes.
            auto held = std::move(entries);
            entries.clear();
            held.clear();
            Closed() = true;
        }
    };
    // Constant-initialised, so it can be read after every other static is gone.
    static bool& Closed() {
        static bool closed = false;
        return closed;
    }
    // The map, or null once it has been destroyed.
    static Entries* Map() {
        if (Closed()) return nullptr;
        static Registry registry;
        return &registry.entries;
    }
};

}  // namespace LiveOps
