#include "sdk/native/utils/quill_deeplink.h"

#include <algorithm>
#include <regex>

#include "sdk/native/utils/quill_static_utils.h"

namespace Quillfern::Native {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

}  // namespace

bool QuillDeeplink::TryGetParameter(const std::string& key, std::optional<std::string>& value) const {
    value.reset();
    if (!_parameters) return false;
    for (const auto& [name, v] : *_parameters) {
        if (name == key) {
            value = v;
            return true;
        }
    }
    return false;
}

std::string QuillDeeplink::ToString() const {
    std::string text = _scheme + "://" + _target;
    if (_parameters) {
        bool first = true;
        for (const auto& [name, value] : *_parameters) {
            text += first ? "?" : "&";
            first = false;
            text += name + "=" + value.value_or("");
        }
    }
    return text;
}

bool QuillDeeplink::IsValid(const std::string& text) {
    static const std::regex pattern(R"((?![https?])\w+:\/\/.+)");
    return std::regex_search(text, pattern);
}

std::optional<DeeplinkParameters> QuillDeeplink::ParseParameters(const std::string& text) {
    if (text.empty()) return std::nullopt;
    DeeplinkParameters table;
    std::size_t start = 0;
    while (true) {
        const auto amp = text.find('&', start);
        const auto piece = text.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const auto eq = piece.find('=');
        std::string name = eq == std::string::npos ? piece : piece.substr(0, eq);
        std::optional<std::string> value;
        if (eq != std::string::npos && eq + 1 < piece.size()) value = piece.substr(eq + 1);
        const bool known = std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.first == name; });
        // A piece starting with "=" and empty names are skipped; a repeated
        // name keeps its first value.
        if (eq != 0 && !name.empty() && !known) table.emplace_back(std::move(name), std::move(value));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return table;
}

bool QuillDeeplink::TryParseDeeplink(const std::string& text, std::optional<QuillDeeplink>& link) {
    link.reset();
    if (!IsValid(text)) return false;
    const auto lower = Lower(text);
    const auto colon = lower.find(':');
    const auto targetStart = colon + 3;
    const auto question = lower.find('?');
    if (targetStart > lower.size() || (question != std::string::npos && question < targetStart)) return false;
    auto target = lower.substr(targetStart, question == std::string::npos ? std::string::npos : question - targetStart);
    std::optional<DeeplinkParameters> parameters;
    if (question != std::string::npos) parameters = ParseParameters(lower.substr(question + 1));
    link.emplace(lower.substr(0, colon), std::move(target), std::move(parameters));
    return true;
}

void QuillDeeplinkProvider::OnInitialize() {
    std::weak_ptr<QuillDeeplinkProvider> weak = weak_from_this();
    if (_appController) {
        _appStateToken = _appController->AppStateChanged().Subscribe([weak](QuillAppState state) {
            auto self = weak.lock();
            if (!self || state != QuillAppState::background) return;
            self->ClearDeeplink();
            QuillStaticUtils::ResetDeeplink();
        });
    }
    _listener = QuillDispatcher::MakeListener([weak](const std::string& message, const std::string& data) {
        if (message != "QDeeplinkActivated") return;
        if (auto self = weak.lock()) self->SetDeeplink(data);
    });
    QuillDispatcher::RegisterListener(_listener);
    SetDeeplink(QuillStaticUtils::GetDeeplink().value_or(""));
    SetInitialized();
}

void QuillDeeplinkProvider::SetDeeplink(const std::string& text) {
    std::optional<QuillDeeplink> link;
    if (!text.empty()) QuillDeeplink::TryParseDeeplink(text, link);
    std::lock_guard lock(_mutex);
    _text = text;
    _link = std::move(link);
}

std::string QuillDeeplinkProvider::GetDeeplinkString() {
    std::lock_guard lock(_mutex);
    return _text;
}

std::optional<QuillDeeplink> QuillDeeplinkProvider::GetDeeplink() {
    std::lock_guard lock(_mutex);
    return _link;
}

void QuillDeeplinkProvider::ClearDeeplink() {
    std::lock_guard lock(_mutex);
    _text.clear();
    _link.reset();
}

}  // namespace Quillfern::Native
