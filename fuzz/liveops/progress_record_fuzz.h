#pragma once
// Reads arbitrary bytes as one live-ops progress record's JSON text, the way
// the module reads a stored record. A text that is not the record may only
// throw the JSON library's error; any crash, sanitizer report or other
// exception is a fault, and so is a record that was read, written again and
// then reads back different.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

template <typename T, typename Exercise>
int FuzzProgressRecord(const uint8_t* data, size_t size, Exercise exercise) {
    T record;
    try {
        record = nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size)).get<T>();
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const nlohmann::json written(record);
    const auto back = nlohmann::json::parse(written.dump()).get<T>();
    if (nlohmann::json(back) != written) __builtin_trap();
    exercise(record, back);
    return 0;
}
