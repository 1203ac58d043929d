/*
 * Tags the words of links inside a consent message and lists the link targets, both in the order
 * of urls.
 */
#include "sdk/native/app/quill_consent_ui.h"

namespace Quillfern::Native {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string QuillTextWithLinks::Message() const {
    std::string text = message;
    for (const auto& url : urls) {
        const auto words = Trim(url.value);
        // Empty words would match at position 0 and put an empty tag pair before the message.
        if (words.empty()) continue;
        // Searches the text as changed by earlier links, so their order can matter.
        const auto at = text.find(words);
        if (at == std::string::npos) continue;
        text.replace(at, words.size(), "<a>" + words + "</a>");
    }
    return text;
}

std::vector<std::string> QuillTextWithLinks::Urls() const {
    std::vector<std::string> keys;
    for (const auto& url : urls) keys.push_back(url.key);
    return keys;
}

}  // namespace Quillfern::Native
