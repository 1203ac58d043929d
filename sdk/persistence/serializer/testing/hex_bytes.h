#pragma once
// Bytes a test keeps as text: hexadecimal pairs parted by white space, as
// bodies recorded from a service are kept under a module's testdata/.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Quillfern::Serializer::Testing {

// The bytes written in the file at `path`. A file that cannot be opened, or
// that holds a word that is no byte in hexadecimal, is a test failure (the
// bytes before it are returned).
inline std::vector<std::uint8_t> ReadHexBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << path << " cannot be opened";
        return bytes;
    }
    const auto hexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string word;
    while (in >> word) {
        if (word.size() > 2 || !std::all_of(word.begin(), word.end(), hexDigit)) {
            ADD_FAILURE() << path << ": \"" << word << "\" after " << bytes.size() << " bytes is no hexadecimal byte";
            return bytes;
        }
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

}  // namespace Quillfern::Serializer::Testing
