#include "engine/assets/json_document_cache.h"

#include <algorithm>

namespace Engine::Assets {

JsonDocumentCache& JsonDocumentCache::Shared() {
    static JsonDocumentCache cache;
    return cache;
}

std::shared_ptr<const nlohmann::json> JsonDocumentCache::Parse(std::string_view text) {
    {
        std::lock_guard lock(_mutex);
        // C++20's map has no heterogeneous find without a transparent hash: the key is made once.
        const auto found = _entries.find(std::string(text));
        if (found != _entries.end()) {
            found->second.lastUse = ++_uses;
            return found->second.document;
        }
    }
    // Parsed outside the lock: two threads may parse the same new text, to the same document.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return nullptr;
    auto document = std::make_shared<const nlohmann::json>(std::move(parsed));
    if (text.size() > _byteBudget) return document;
    std::lock_guard lock(_mutex);
    const auto [entry, added] = _entries.try_emplace(std::string(text), Entry{document, ++_uses});
    if (!added) return entry->second.document;
    _heldBytes += text.size();
    Trim();
    return document;
}

std::size_t JsonDocumentCache::HeldBytes() const {
    std::lock_guard lock(_mutex);
    return _heldBytes;
}

void JsonDocumentCache::Trim() {
    while (_heldBytes > _byteBudget && !_entries.empty()) {
        const auto oldest = std::min_element(_entries.begin(), _entries.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        _heldBytes -= oldest->first.size();
        _entries.erase(oldest);
    }
}

}  // namespace Engine::Assets
