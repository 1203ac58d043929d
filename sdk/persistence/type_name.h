#pragma once
// The short (unqualified) name of a C++ type, for messages and reports.

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Quillfern::Persistence {

// The short name of a type known at run time, e.g. typeid(caughtError).
inline std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);  // NOLINT: allocated by the demangler with malloc
    const auto templateAt = name.find('<');
    const auto colons = name.rfind("::", templateAt);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Quillfern::Persistence
