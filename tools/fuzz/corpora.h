#pragma once
// The seed maker's output folder: every target's seeds and dictionary.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace HdFuzz {

using Bytes = std::vector<std::uint8_t>;

class Corpora {
public:
    explicit Corpora(std::filesystem::path root) : _root(std::move(root)) {}
    void Seed(const std::string& target, const Bytes& bytes) {
        const auto folder = _root / target;
        std::filesystem::create_directories(folder);
        const auto file = folder / ("seed_" + std::to_string(_counts[target]++));
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Seed(const std::string& target, const std::string& text) { Seed(target, Bytes(text.begin(), text.end())); }
    // A dictionary entry: the bytes, written as \xNN escapes.
    void Token(const std::string& target, const Bytes& bytes) {
        std::string line = "\"";
        char hex[5];
        for (const auto b : bytes) {
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            line += hex;
        }
        std::ofstream(_root / (target + ".tokens"), std::ios::app) << line << "\"\n";
    }
    [[nodiscard]] std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& [target, count] : _counts) n += count;
        return n;
    }

private:
    std::filesystem::path _root;
    std::map<std::string, int> _counts;
};

// The seeds of the feature modules' records and of the game's adapters over
// them (event, quest, preparation, daily deal and tournament answers).
void FeatureSeeds(Corpora& c);

}  // namespace HdFuzz
