#pragma once
// The text of a key given as any value: a text stays as it is, an
// enumeration (declared with QF_ENUM_MEMBERS) gives its value name, anything
// else its stream form. Localization keys, theme keys and sound ids share it.

#include <sstream>
#include <string>
#include <type_traits>

#include "sdk/core/extensions/enum_ext.h"

namespace Quillfern::Services {

template <typename T>
std::string KeyText(const T& key) {
    if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(key);
    } else if constexpr (std::is_enum_v<T>) {
        return Extensions::SystemEnumExt::Name(key);
    } else {
        std::ostringstream out;
        out << key;
        return out.str();
    }
}

}  // namespace Quillfern::Services
