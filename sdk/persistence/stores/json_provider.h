#pragma once
// IJsonProvider: the JSON codec of the key/value stores and of modules' JSON
// configuration. Records take part through nlohmann-json's to_json/from_json
// (declare them with NLOHMANN_DEFINE_TYPE_*_WITH_DEFAULT so that members
// missing from a text keep the record's defaults). Neither codec catches
// anything: a malformed text or one that does not fit the type throws
// nlohmann::json::exception to the caller. Parsing also refuses nesting past
// 128 levels, numbers beyond 64 bits and numbers with a fraction beyond 32
// bits (none fits an integer member), and keeps whole numbers as integers.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Absent values as JSON null: std::optional and std::shared_ptr members and
// values ("null" reads back as absent). Guarded so that another module
// defining the same adapters does not clash.
#ifndef HD_JSON_NULLABLE_ADAPTERS
#define HD_JSON_NULLABLE_ADAPTERS
namespace nlohmann {
template <typename T>
struct adl_serializer<std::optional<T>> {
    static void to_json(json& j, const std::optional<T>& value) {
        if (value) {
            j = *value;
        } else {
            j = nullptr;
        }
    }
    static void from_json(const json& j, std::optional<T>& value) {
        if (j.is_null()) {
            value.reset();
        } else {
            value = j.get<T>();
        }
    }
};
template <typename T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& j, const std::shared_ptr<T>& value) {
        if (value) {
            j = *value;
        } else {
            j = nullptr;
        }
    }
    static void from_json(const json& j, std::shared_ptr<T>& value) {
        value = j.is_null() ? nullptr : std::make_shared<T>(j.get<T>());
    }
};
}  // namespace nlohmann
#endif

namespace Quillfern::Json {

class IJsonProvider {
public:
    virtual ~IJsonProvider() = default;

    // The text of a JSON value, without indentation.
    [[nodiscard]] virtual std::string Dump(const nlohmann::json& value) const = 0;
    // The JSON value of a text.
    [[nodiscard]] virtual nlohmann::json Parse(std::string_view text) const = 0;

    template <typename T>
    [[nodiscard]] std::string ToJson(const T& obj) const {
        return Dump(nlohmann::json(obj));
    }
    // A new T, filled from the text; members absent from the text keep T's
    // defaults when T's from_json allows it.
    template <typename T>
    [[nodiscard]] T FromJson(std::string_view json) const {
        T value{};
        Parse(json).get_to(value);
        return value;
    }
};

// The general-purpose codec: compact text, enumerations as numbers, null
// members as null. Refuses texts that are not valid UTF-8 when writing.
class StandardJsonProvider : public IJsonProvider {
public:
    [[nodiscard]] std::string Dump(const nlohmann::json& value) const override;
    [[nodiscard]] nlohmann::json Parse(std::string_view text) const override;
};

// The engine's codec, bound for the whole application: the same member rules,
// with invalid UTF-8 in texts replaced instead of refused when writing.
class EngineJsonProvider : public IJsonProvider {
public:
    [[nodiscard]] std::string Dump(const nlohmann::json& value) const override;
    [[nodiscard]] nlohmann::json Parse(std::string_view text) const override;
};

}  // namespace Quillfern::Json
