/*
 * Converts values to JSON text and back, and wraps text in colour or size tags. A copy is a round
 * trip through JSON text, so it holds just what T's conversion writes and reads back. For colours
 * the channel type selects the overload, and float channels become bytes first and then take the
 * byte path.
 */
#pragma once
// Object helpers: JSON round trips through nlohmann-json (which also plays
// the engine's own serializer here), rich-text colour and size tags.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Quillfern::Extensions {

template <typename C>
concept ByteColour = requires(C c) {
    { c.r } -> std::convertible_to<std::uint8_t>;
    // The conversion check alone would admit float channels too; this exact match on `r` keeps the
    // two ToStringColorize overloads apart.
    requires std::is_same_v<std::remove_cvref_t<decltype(c.r)>, std::uint8_t>;
    c.g;
    c.b;
    c.a;
};

template <typename C>
concept FloatColour = requires(C c) {
    requires std::is_floating_point_v<std::remove_cvref_t<decltype(c.r)>>;
    c.g;
    c.b;
    c.a;
};

struct SystemObjectExt {
    template <typename T>
    static std::string ToStandardJson(const T& obj) {
        return nlohmann::json(obj).dump();
    }
    template <typename T>
    static T CopyByStandardJson(const T& obj) {
        return nlohmann::json::parse(ToStandardJson(obj)).template get<T>();
    }
    template <typename T>
    static std::string ToEngineJson(const T& obj) {
        return ToStandardJson(obj);
    }
    template <typename T>
    static T CopyByEngineJson(const T& obj) {
        return CopyByStandardJson(obj);
    }

    // "<color=#RRGGBBAA>text</color>".
    template <ByteColour C>
    static std::string ToStringColorize(std::string_view text, const C& colour) {
        // Eight hex digits and the terminator need nine bytes.
        char hex[10];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", colour.r, colour.g, colour.b, colour.a);
        return std::string("<color=#") + hex + ">" + std::string(text) + "</color>";
    }
    // Each channel clamped to 0..1, times 255, rounded half to even.
    template <FloatColour C>
    static std::string ToStringColorize(std::string_view text, const C& colour) {
        struct Bytes {
            std::uint8_t r, g, b, a;
        };
        return ToStringColorize(text, Bytes{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)});
    }
    // "<size=N>text</size>", N in its shortest form.
    static std::string ToStringSized(std::string_view text, float size);

    static std::uint8_t ToByte(float channel) {
        const float clamped = channel < 0 ? 0.0f : (channel > 1 ? 1.0f : channel);
        // In the default rounding mode 0.5 gives 127.5, which goes to the even 128, written as 80.
        return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));
    }
};

struct SystemStringJsonExt {
    // Empty text: T's default; else the JSON parse (throws the parser's error).
    template <typename T>
    static T ParseJsonStandard(std::string_view text) {
        // The parser rejects empty text, so the default must be returned before it is called.
        if (text.empty()) return T{};
        return nlohmann::json::parse(text).template get<T>();
    }
    // Has no default for empty text: that reaches the parser and throws.
    template <typename T>
    static T ParseEngineJson(std::string_view text) {
        return nlohmann::json::parse(text).template get<T>();
    }
};

}  // namespace Quillfern::Extensions
