#pragma once
// The rule sets the editor writes: one file "<name>.json" per rule set in a
// folder (the persistent data folder's "GameEditorData"), holding the
// HarrowdeckGameSetupData record as compact JSON ("GameRules", "Variants").
// Files come from outside the app's control: a file that is not a rule set
// gives an error naming it and is never half-read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/model/game_setup_data.h"
#include "sdk/core/result.h"

namespace Harrowdeck::Tools {

inline constexpr const char* RulesExtension = ".json";
inline constexpr const char* RuleSetFolderName = "GameEditorData";

// A built-in rule set: its asset name and JSON text.
struct BuiltInRuleSet {
    std::string Name;
    std::string Json;
};

// The record in `text`; the error names `source` (a file or asset name).
[[nodiscard]] Quillfern::Core::Result<Core::HarrowdeckGameSetupData> ReadRuleSet(std::string_view text,
                                                                                 const std::string& source);

// A new rule set: no piles, no suits, no decks, empty placement rows, no layouts.
[[nodiscard]] Core::HarrowdeckGameSetupData NewRuleSet();

class RuleSetFiles {
public:
    // Creates the folder when it does not exist.
    explicit RuleSetFiles(std::filesystem::path folder);
    // The persistent data folder's "GameEditorData".
    [[nodiscard]] static std::filesystem::path DefaultFolder();

    [[nodiscard]] const std::filesystem::path& PrePath() const { return _folder; }
    [[nodiscard]] std::filesystem::path PathOf(const std::string& name) const;
    // A name the folder's files may have: not empty, not "." or "..", and
    // without a path separator or NUL, so that it names a file in the folder
    // and nowhere else. Read, Write and Open refuse any other name.
    [[nodiscard]] static bool IsPlainName(std::string_view name);

    // The rule set saved under `name`: none when there is no such file; an
    // error naming the file when it cannot be read or is not a rule set, and
    // one naming `name` when it is not a plain name.
    [[nodiscard]] Quillfern::Core::Result<std::optional<Core::HarrowdeckGameSetupData>> Read(
        const std::string& name) const;
    // Writes the whole file (through a temporary file, so a failed write
    // leaves the old one); an error names the file.
    [[nodiscard]] Quillfern::Core::Result<void> Write(const std::string& name,
                                                      const Core::HarrowdeckGameSetupData& data) const;

    // What the editor opens under `name`: the file, else the first built-in
    // rule set of exactly that name, else none. A bad file is an error; it
    // does not fall back.
    [[nodiscard]] Quillfern::Core::Result<std::optional<Core::HarrowdeckGameSetupData>> Open(
        const std::string& name, const std::vector<BuiltInRuleSet>& builtIns) const;

    // The names the open dialog offers: files of the folder whose extension
    // is `extension` ignoring case (all files for an empty one), without
    // extension, in listing order; then each built-in rule set whose name is
    // not among them.
    [[nodiscard]] static std::vector<std::string> List(const std::filesystem::path& folder,
                                                       const std::string& extension,
                                                       const std::vector<BuiltInRuleSet>& builtIns);

private:
    std::filesystem::path _folder;
};

}  // namespace Harrowdeck::Tools
