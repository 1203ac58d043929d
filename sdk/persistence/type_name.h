#pragma once
// The short (unqualified) name of a C++ type, for messages and reports.

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Quillfern::Persistence {

template <typename T>
std::string ShortTypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);  // NOLINT: allocated by the demangler with malloc
    const auto templateAt = name.find('<');
    const auto colons = name.rfind("::", templateAt);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace Quillfern::Persistence
