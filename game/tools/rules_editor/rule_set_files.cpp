/*
 * Reads, writes and lists rule sets kept as one JSON file per name in a folder, with built-in rule
 * sets behind them. Read tells three outcomes apart: a failure, an empty optional when there is no
 * such file, and the parsed data. Open builds on this and turns to the built-ins only for the
 * empty one. Failures to read, parse or write come back as a Result whose message names the file
 * or built-in concerned.
 */
#include "game/tools/rules_editor/rule_set_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/app_paths.h"

namespace Harrowdeck::Tools {

namespace fs = std::filesystem;
using Quillfern::Core::Result;
using Setup = Core::HarrowdeckGameSetupData;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

Result<Setup> ReadRuleSet(std::string_view text, const std::string& source) {
    auto parsed = Setup::Parse(text);
    if (!parsed.Ok()) return Result<Setup>::Fail(source + ": not a rule set: " + parsed.ErrorMessage());
    return parsed;
}

Setup NewRuleSet() {
    return Setup{};
}

RuleSetFiles::RuleSetFiles(fs::path folder) : _folder(std::move(folder)) {
    std::error_code error;
    // With the error code a failure here does not throw; if the folder could not be made, Write
    // fails later with a message.
    fs::create_directories(_folder, error);
}

fs::path RuleSetFiles::DefaultFolder() {
    return fs::path(Engine::AppPaths::PersistentDataPath()) / RuleSetFolderName;
}

fs::path RuleSetFiles::PathOf(const std::string& name) const {
    // operator/ would drop _folder for an absolute name, so Read and Write test the name with
    // IsPlainName first.
    return _folder / (name + RulesExtension);
}

bool RuleSetFiles::IsPlainName(std::string_view name) {
    // The separator and the NUL that would end the name early.
    constexpr std::string_view Refused("/\0", 2);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Refused) == std::string_view::npos;
}

namespace {
std::string NotPlain(const std::string& name) {
    return "\"" + name + "\": not a plain file name";
}
}  // namespace

Result<std::optional<Setup>> RuleSetFiles::Read(const std::string& name) const {
    using Out = Result<std::optional<Setup>>;
    if (!IsPlainName(name)) return Out::Fail(NotPlain(name));
    const auto path = PathOf(name);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return Out(std::optional<Setup>());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Copying the buffer does not set eof on `in`, so this catches a file that did not open; an
    // empty file goes on to the parser.
    if (!in.good() && !in.eof()) return Out::Fail(path.string() + ": cannot be read");
    auto parsed = ReadRuleSet(text.str(), path.string());
    if (!parsed.Ok()) return Out::Fail(parsed.ErrorMessage());
    return Out(std::optional<Setup>(std::move(parsed).Value()));
}

Result<void> RuleSetFiles::Write(const std::string& name, const Setup& data) const {
    if (!IsPlainName(name)) return Result<void>::Fail(NotPlain(name));
    const auto path = PathOf(name);
    // Written beside the target and renamed over it, so the old file stays whole if writing fails.
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << data.ToJson();
        // Flushed before the test, as buffered text may fail only when it is written out.
        out.flush();
        if (!out) return Result<void>::Fail(path.string() + ": cannot be written");
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return Result<void>::Fail(path.string() + ": cannot be written");
    }
    return {};
}

Result<std::optional<Setup>> RuleSetFiles::Open(const std::string& name,
                                                const std::vector<BuiltInRuleSet>& builtIns) const {
    using Out = Result<std::optional<Setup>>;
    auto file = Read(name);
    // A file that exists but cannot be read or parsed is an error here, not a reason to fall back
    // to the built-in of the same name.
    if (!file.Ok() || file.Value()) return file;
    const auto builtIn =
        std::find_if(builtIns.begin(), builtIns.end(), [&name](const BuiltInRuleSet& b) { return b.Name == name; });
    if (builtIn == builtIns.end()) return Out(std::optional<Setup>());
    auto parsed = ReadRuleSet(builtIn->Json, builtIn->Name);
    if (!parsed.Ok()) return Out::Fail(parsed.ErrorMessage());
    return Out(std::optional<Setup>(std::move(parsed).Value()));
}

std::vector<std::string> RuleSetFiles::List(const fs::path& folder, const std::string& extension,
                                            const std::vector<BuiltInRuleSet>& builtIns) {
    std::vector<std::string> names;
    std::error_code error;
    const auto wanted = Lower(extension);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // The extension is compared with its dot and without regard to case, so ".JSON" matches
        // ".json"; an empty one lets all regular files in.
        if (!wanted.empty() && Lower(it->path().extension().string()) != wanted) continue;
        names.push_back(it->path().stem().string());
    }
    // Built-ins are compared with the file names alone, not with the built-ins added before them.
    const auto files = names.size();
    for (const auto& builtIn : builtIns) {
        const auto name = fs::path(builtIn.Name).stem().string();
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(files), builtIn.Name) ==
            names.begin() + static_cast<std::ptrdiff_t>(files))
            names.push_back(name);
    }
    return names;
}

}  // namespace Harrowdeck::Tools
