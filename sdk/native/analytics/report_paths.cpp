/*
 * Replaces folder paths in report text by plain substring search. The public functions all end in
 * Mask, which runs MaskFolder once for each folder; the JSON forms escape the folders first, and
 * the device forms look them up on each call.
 */
#include "sdk/native/analytics/report_paths.h"

#include <cstdlib>
#include <exception>

#include "engine/platform/app_paths.h"
#include "sdk/native/analytics/json_text.h"

namespace Quillfern::Native::ReportPaths {

namespace {

// Bytes from 0x80 up count as part of a name, so a folder followed by a UTF-8 letter is taken for
// a longer name.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

void MaskFolder(std::string& text, std::string_view folder, std::string_view mask) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    if (folder.empty()) return;  // the root folder is in every path
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        const std::size_t end = at + folder.size();
        if (end < text.size() && IsNameCharacter(text[end])) {
            at = end;  // a longer name that only starts the same
            continue;
        }
        text.replace(at, folder.size(), mask);
        // Continues behind the mask, so inserted text is not searched again.
        at += mask.size();
    }
}

std::string Escaped(std::string_view folder) {
    std::string quoted;
    JsonText::AppendQuoted(quoted, folder);
    // Drops the two quotes that AppendQuoted puts around the text.
    return quoted.substr(1, quoted.size() - 2);
}

std::string PersistentFolder() {
    try {
        return Engine::AppPaths::PersistentDataPath();
    } catch (const std::exception&) {
        return {};  // no data folder: nothing of it can be in a report
    }
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::string(home) : std::string();
}

}  // namespace

std::string Mask(std::string text, std::string_view persistentDataPath, std::string_view homeFolder) {
    // The data folder goes first because it can lie inside the home folder: once its start had
    // become "~", it would no longer be found.
    MaskFolder(text, persistentDataPath, PersistentDataPathMask);
    MaskFolder(text, homeFolder, "~");
    return text;
}

std::string MaskJson(std::string json, std::string_view persistentDataPath, std::string_view homeFolder) {
    return Mask(std::move(json), Escaped(persistentDataPath), Escaped(homeFolder));
}

std::string MaskDeviceFolders(std::string text) {
    return Mask(std::move(text), PersistentFolder(), HomeFolder());
}

std::string MaskDeviceFoldersInJson(std::string json) {
    return MaskJson(std::move(json), PersistentFolder(), HomeFolder());
}

}  // namespace Quillfern::Native::ReportPaths
