#pragma once

#include <string>
#include <string_view>

namespace Quillfern::Serializer {

// The call stack sent with a report of an absent record of a type. A damaged
// answer can hold thousands of absent records, each reported, and
// symbolising a call stack takes long: only the first MaxNullRefStackTraces
// reports of each type carry it, later ones a short note.
inline constexpr int MaxNullRefStackTraces = 32;
std::string NullRefStackTrace(std::string_view typeShortName);

}  // namespace Quillfern::Serializer
