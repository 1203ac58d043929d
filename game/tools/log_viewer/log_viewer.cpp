/*
 * Turns log messages into text rows cloned from a template. OnLogReceived adds a row and
 * OnFilterValueChanged tests the existing ones again; both then run ApplyLimit, which depends on
 * which rows are shown, and Rebuild, which lays out what is left. _rows stays in order of arrival,
 * and the limit and the copied text rely on that.
 */
#include "game/tools/log_viewer/log_viewer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Tools {

namespace {

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string RowText(const Engine::GameObject& row) {
    auto text = row.GetComponent<Engine::UI::Text>();
    return text ? text->GetText() : std::string();
}

}  // namespace

void LogViewer::Init() {
    if (!GetGameObject().ActiveInHierarchy()) {
        Engine::Destroy(*this);
    } else {
        Engine::DestroyImmediate(*this);
    }
}

void LogViewer::OnLogReceived(const std::string& condition, const std::string& /*stackTrace*/, LogMessageType type) {
    if (_paused || !logMessage || !logRoot) return;
    auto row = Engine::Instantiate(logMessage->GetGameObject(), &logRoot->GetGameObject().GetTransform());
    auto text = row->GetComponent<Engine::UI::Text>();
    text->SetText("---" + condition);
    text->SetColor(GetColor(type));
    // The test sees the text with its "---" prefix, just as a later filter change does.
    row->SetActive(IsTextFiltered(text->GetText()));
    _rows.push_back(std::move(row));
    ApplyLimit();
    Rebuild();
}

void LogViewer::OnFilterValueChanged(const std::string& text) {
    // An empty argument shows every row at once; for other values IsTextFiltered reads the filter
    // from inputField, not from the argument.
    for (auto& row : _rows) row->SetActive(text.empty() || IsTextFiltered(RowText(*row)));
    ApplyLimit();
    Rebuild();
}

bool LogViewer::IsTextFiltered(const std::string& text) const {
    const std::string filter = inputField ? inputField->GetText() : std::string();
    if (filter.empty()) return true;
    return Lower(text).find(Lower(filter)) != std::string::npos;
}

Engine::Color LogViewer::GetColor(LogMessageType type) const {
    switch (type) {
        case LogMessageType::Error:
            return errorColor;
        case LogMessageType::Warning:
            return warningColor;
        default:
            return logColor;
    }
}

void LogViewer::ShowHide() {
    if (!root) return;
    root->SetActive(!root->ActiveSelf());
    _paused = !root->ActiveSelf();
}

void LogViewer::Clear() {
    for (auto& row : _rows) Engine::Destroy(*row);
    _rows.clear();
    Rebuild();
}

void LogViewer::CopyToClipBoard() {
    std::string all;
    // Rows hidden by the filter are copied too.
    for (const auto& row : _rows) all += RowText(*row) + "\n";
    if (clipboard) clipboard(all);
}

void LogViewer::ApplyLimit() {
    // Newest to oldest: a row goes once more than maxMessages shown rows are newer.
    int shownNewer = 0;
    // With maxMessages 2 and five shown rows, the newest three are counted, then 3 > 2 removes the
    // other two. Going down by index, an erase does not shift the rows still to be visited. Hidden
    // rows are not counted but are removed once past the limit.
    for (auto i = _rows.size(); i-- > 0;) {
        if (shownNewer > maxMessages) {
            Engine::Destroy(*_rows[i]);
            _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (_rows[i]->ActiveSelf()) ++shownNewer;
    }
}

void LogViewer::Rebuild() {
    if (logRoot) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*logRoot);
}

}  // namespace Harrowdeck::Tools
