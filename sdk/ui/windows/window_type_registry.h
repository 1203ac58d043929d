#pragma once
// How the windows manager makes a window of a type known only at run time:
// every window type asked for through a template call registers how it is
// made (a plain controller by its parameterless constructor) and how its
// templates are recognised.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/component.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

struct WindowTypeInfo {
    std::string name;
    bool isViewController = false;
    // Plain controllers only; empty when the type has no parameterless
    // constructor.
    std::function<std::shared_ptr<IWindowController>()> create;
    // The component is of the type (or derives from it).
    std::function<bool(const Engine::Component&)> matches;
};

class WindowTypeRegistry {
public:
    template <typename M>
    static const WindowTypeInfo& Register() {
        auto& table = Table();
        auto [it, fresh] = table.try_emplace(std::type_index(typeid(M)));
        if (fresh) {
            it->second.name = typeid(M).name();
            it->second.isViewController = std::is_base_of_v<IWindowViewController, M>;
            if constexpr (std::is_base_of_v<IWindowController, M> && !std::is_base_of_v<IWindowViewController, M> &&
                          std::is_default_constructible_v<M>) {
                it->second.create = [] { return std::static_pointer_cast<IWindowController>(std::make_shared<M>()); };
            }
            if constexpr (std::is_polymorphic_v<M>) {
                it->second.matches = [](const Engine::Component& c) { return dynamic_cast<const M*>(&c) != nullptr; };
            }
        }
        return it->second;
    }
    // Null for a type that was never registered.
    [[nodiscard]] static const WindowTypeInfo* Find(std::type_index type) {
        auto& table = Table();
        auto it = table.find(type);
        return it == table.end() ? nullptr : &it->second;
    }

private:
    static std::map<std::type_index, WindowTypeInfo>& Table() {
        static std::map<std::type_index, WindowTypeInfo> table;
        return table;
    }
};

}  // namespace Quillfern::UI
