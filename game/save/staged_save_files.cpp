#include "game/save/staged_save_files.h"

#include <cstring>

#include <nlohmann/json.hpp>

namespace Harrowdeck::Core::Data {

namespace {

using json = nlohmann::json;

std::vector<std::uint8_t> EncodeJournal(const std::map<std::string, std::optional<std::vector<std::uint8_t>>>& changes,
                                        const StagedSaveFiles::Preferences& preferences) {
    json files = json::array();
    for (const auto& [path, bytes] : changes) {
        files.push_back({path, bytes ? json::binary(*bytes) : json(nullptr)});
    }
    return json::to_cbor(json{{"files", std::move(files)}, {"preferences", preferences}});
}

// The journal's CBOR, or a discarded value when it does not decode. Nesting
// deeper than a journal's own (an object of lists of pairs) is refused while
// it is read, so damaged bytes cannot make the reader recurse deep.
json DecodeJournal(const std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t MaxDepth = 3;
    class Reader : public nlohmann::detail::json_sax_dom_parser<json> {
    public:
        using Base = nlohmann::detail::json_sax_dom_parser<json>;
        explicit Reader(json& result) : Base(result, false) {}
        bool start_object(std::size_t size) { return ++_depth <= MaxDepth && Base::start_object(size); }
        bool end_object() {
            --_depth;
            return Base::end_object();
        }
        bool start_array(std::size_t size) { return ++_depth <= MaxDepth && Base::start_array(size); }
        bool end_array() {
            --_depth;
            return Base::end_array();
        }

    private:
        std::size_t _depth = 0;
    };
    json result;
    Reader reader(result);
    try {
        if (!json::sax_parse(bytes, &reader, json::input_format_t::cbor, true) || reader.is_errored()) {
            return json(json::value_t::discarded);
        }
    } catch (const json::exception&) {
        // A container whose stated size no JSON value can hold.
        return json(json::value_t::discarded);
    }
    return result;
}

// A file the journal may change: one directly in the save folder, the
// folder being `prefix` (ending in '/').
bool IsInFolder(const std::string& path, const std::string& prefix) {
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string name = path.substr(prefix.size());
    return name.find('/') == std::string::npos && name != "." && name != ".." && name != StagedSaveFiles::JournalName;
}

}  // namespace

StagedSaveFiles::StagedSaveFiles(ISaveFileStorage& inner, const std::string& directory, LazyReporter reporter)
    : _inner(inner),
      _journalPath(directory.empty() || directory.back() == '/' ? directory + JournalName
                                                                : directory + "/" + JournalName),
      _reporter(std::move(reporter)) {}

void StagedSaveFiles::Replay(const std::function<bool(const Preferences&)>& applyPreferences) {
    if (!_inner.IsExists(_journalPath)) return;
    const SaveFileRead read = _inner.Read(_journalPath);
    Changes changes;
    Preferences preferences;
    bool decoded = false;
    if (read.IsSuccess) {
        const json journal = DecodeJournal(read.Bytes);
        const std::string folder = _journalPath.substr(0, _journalPath.size() - std::strlen(JournalName));
        if (journal.is_object() && journal.contains("files") && journal["files"].is_array() &&
            journal.contains("preferences") && journal["preferences"].is_object()) {
            decoded = true;
            for (const auto& entry : journal["files"]) {
                if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() ||
                    !(entry[1].is_binary() || entry[1].is_null()) || !IsInFolder(entry[0].get<std::string>(), folder)) {
                    decoded = false;
                    break;
                }
                changes[entry[0].get<std::string>()] =
                    entry[1].is_null() ? std::nullopt : std::optional(std::vector<std::uint8_t>(entry[1].get_binary()));
            }
            for (const auto& [key, value] : journal["preferences"].items()) {
                if (!value.is_string()) {
                    decoded = false;
                    break;
                }
                preferences[key] = value.get<std::string>();
            }
        }
    }
    if (!decoded) {
        _reporter.Send(_journalPath, ExceptionReason::read_exception, "StagedSaveFiles.Replay",
                       "the journal of an unfinished save does not decode; dropped");
        _inner.DeleteFileWithBackups(_journalPath);
        return;
    }
    if (Apply(changes) && applyPreferences(preferences)) _inner.DeleteFileWithBackups(_journalPath);
}

void StagedSaveFiles::Begin() {
    _staging = true;
    _held.clear();
}

bool StagedSaveFiles::Commit(const Preferences& preferences,
                             const std::function<bool(const Preferences&)>& applyPreferences) {
    if (!_staging) return true;
    _staging = false;
    Changes changes = std::move(_held);
    _held.clear();
    const SaveFileWrite journal = _inner.WriteDurably(_journalPath, EncodeJournal(changes, preferences));
    if (!journal.IsSuccess) {
        // Nothing reached the disk; the group is lost as a whole.
        _reporter.Send(_journalPath, ExceptionReason::write_exception, "StagedSaveFiles.Commit",
                       "cannot write the journal: " + journal.ExceptionMessage);
        return false;
    }
    // Preferences before files, so that a kill in between leaves a journal
    // whose replay finishes the files. A step that fails does not stop the
    // others (this run goes on with the group's data); the journal then
    // stays, to be applied again at the next start.
    const bool preferencesKept = applyPreferences(preferences);
    const bool filesWritten = Apply(changes);
    if (!preferencesKept || !filesWritten) return false;
    _inner.DeleteFileWithBackups(_journalPath);
    _inner.Flush();  // the journal's end is on the disk too when the commit returns
    return true;
}

bool StagedSaveFiles::Apply(const Changes& changes) {
    bool all = true;
    bool deleted = false;
    for (const auto& [path, bytes] : changes) {
        if (bytes) {
            // A group's files are on the disk before its journal goes.
            const SaveFileWrite write = _inner.WriteDurably(path, *bytes);
            if (!write.IsSuccess) {
                all = false;
                _reporter.Send(path, ExceptionReason::write_exception, "StagedSaveFiles.Apply", write.ExceptionMessage);
            }
        } else {
            _inner.DeleteFileWithBackups(path);
            deleted = true;
        }
    }
    // A deletion may be queued: it is on the disk before the journal goes too.
    if (deleted) _inner.Flush();
    return all;
}

bool StagedSaveFiles::IsExists(const std::string& fullPath) {
    if (const auto it = _held.find(fullPath); it != _held.end()) return it->second.has_value();
    return _inner.IsExists(fullPath);
}

SaveFileRead StagedSaveFiles::Read(const std::string& fullPath) {
    if (const auto it = _held.find(fullPath); it != _held.end()) {
        if (!it->second) return {false, {}, SaveReadFailure::FileNotFound, {}};
        return {true, *it->second, SaveReadFailure::None, {}};
    }
    return _inner.Read(fullPath);
}

std::vector<SaveFileRead> StagedSaveFiles::ReadOlderCopies(const std::string& fullPath) {
    if (_held.contains(fullPath)) return {};  // the held value is the only one that counts
    return _inner.ReadOlderCopies(fullPath);
}

SaveFileWrite StagedSaveFiles::Write(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) {
    if (!_staging) return _inner.Write(fullPath, bytes);
    if (bytes.empty()) return {false, SaveWriteFailure::DataIsEmpty, {}};
    _held[fullPath] = bytes;
    return {true, SaveWriteFailure::None, {}};
}

SaveFileWrite StagedSaveFiles::WriteDurably(const std::string& fullPath, const std::vector<std::uint8_t>& bytes) {
    if (!_staging) return _inner.WriteDurably(fullPath, bytes);
    return Write(fullPath, bytes);
}

void StagedSaveFiles::DeleteFileWithBackups(const std::string& fullPath) {
    if (!_staging) {
        _inner.DeleteFileWithBackups(fullPath);
        return;
    }
    _held[fullPath] = std::nullopt;
}

}  // namespace Harrowdeck::Core::Data
