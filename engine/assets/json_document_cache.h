#pragma once
// JsonDocumentCache: parsed JSON documents by their text, so that text made
// into objects again and again (screen templates, a popup opened many times)
// is parsed once. It holds up to a budget of text bytes; past it the
// documents used least recently go. Safe to use from several threads.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace Engine::Assets {

class JsonDocumentCache {
public:
    // A parsed document takes several times its text: 1 MB of text (all the packaged
    // templates hold about half of it) may keep some 10 MB of documents.
    static constexpr std::size_t DefaultByteBudget = std::size_t{1} << 20;

    explicit JsonDocumentCache(std::size_t byteBudget = DefaultByteBudget) : _byteBudget(byteBudget) {}

    // The process's cache.
    [[nodiscard]] static JsonDocumentCache& Shared();

    // The document of `text`, parsed on its first use; null when the text is
    // not valid JSON (not kept). A text larger than the budget is parsed
    // each time.
    [[nodiscard]] std::shared_ptr<const nlohmann::json> Parse(std::string_view text);

    // The text bytes held.
    [[nodiscard]] std::size_t HeldBytes() const;

private:
    struct Entry {
        std::shared_ptr<const nlohmann::json> document;
        std::uint64_t lastUse = 0;
    };
    void Trim();

    mutable std::mutex _mutex;
    std::size_t _byteBudget;
    std::size_t _heldBytes = 0;
    std::uint64_t _uses = 0;
    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace Engine::Assets
