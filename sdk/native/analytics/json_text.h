#pragma once
// Hand-written JSON text, shared by the analytics builder, the metrics and
// the support-desk payload: number and text forms that stay valid JSON.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Quillfern::Native::JsonText {

// Appends the text in double quotes. Tab, newline, carriage return, double
// quote and backslash are written as \t \n \r \" \\; every other control
// character as \u00XX, so that the result is always valid JSON.
void AppendQuoted(std::string& out, std::string_view text);

// Appends a number in the invariant form (42, -7, 0.5). A float that is not
// finite is written as null.
void AppendNumber(std::string& out, std::int64_t value);
void AppendNumber(std::string& out, std::uint64_t value);
void AppendNumber(std::string& out, double value);
void AppendNumber(std::string& out, float value);

// The invariant general date form "MM/dd/yyyy HH:mm:ss" of the clock fields.
std::string FormatDate(std::chrono::sys_seconds time);
std::string FormatDate(const Engine::DateTime& time);

// Removes backspace, tab, newline, carriage return, double quote and backslash.
std::string RemoveInvalidJsonFieldSymbols(std::string_view text);

}  // namespace Quillfern::Native::JsonText
