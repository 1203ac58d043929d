#pragma once
// A reader and writer of the object-graph record format (MS-NRBF) for the
// values the object-graph stores keep: booleans, integers, characters,
// floating point and texts as one root record, and byte arrays as a single
// primitive array. Other types are not accepted: writing or reading them
// fails with SerializationException, as the platform formatter does for
// types it does not take.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Quillfern::DataManagement {

class SerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The root value of a record stream.
using ObjectGraphValue = std::variant<std::monostate, bool, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                                      uint64_t, float, double, char, std::string, std::vector<uint8_t>>;

class ObjectGraphFormat {
public:
    // monostate stands for null.
    static std::vector<uint8_t> Write(const ObjectGraphValue& value);
    // Reads one record stream; bytes after its end record are ignored.
    static ObjectGraphValue Read(const std::vector<uint8_t>& bytes);

    template <typename T>
    static constexpr bool Accepts =
        std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
        std::is_same_v<T, uint16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
        std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> || std::is_same_v<T, float> ||
        std::is_same_v<T, double> || std::is_same_v<T, char> || std::is_same_v<T, std::string> ||
        std::is_same_v<T, std::vector<uint8_t>>;
};

}  // namespace Quillfern::DataManagement
