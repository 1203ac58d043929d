// qfrpacker -i <data folder> -o <output folder> -c <content list>
// Packs the files named by the content list into <output>/<package_name>.qfr.
// Exit code 0 on success; otherwise 1, with the reason on standard output.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "sdk/net/qfr/packer/qfr_content_data.h"

namespace {

int Fail(const std::string& message) {
    std::cout << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        // A flag is taken only when another word follows it; the value itself is not inspected, so
        // `-i -o` makes "-o" the data folder.
        if ((key != "-i" && key != "-o" && key != "-c") || i + 1 >= argc) {
            return Fail("usage: qfrpacker -i <data folder> -o <output folder> -c <content list>");
        }
        options[key] = argv[++i];
    }
    // Repeating a flag replaces its earlier value, so `-i a -i b -o c` ends with two entries and
    // is refused here.
    if (options.size() != 3) return Fail("usage: qfrpacker -i <data folder> -o <output folder> -c <content list>");
    namespace fs = std::filesystem;
    try {
        std::ifstream in(options["-c"], std::ios::binary);
        if (!in) return Fail("cannot read the content list " + options["-c"]);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With exceptions turned off, malformed text gives a discarded value, which the next line
        // reports; the typed conversion after it may still throw and ends in the catch block.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) return Fail("the content list is not a JSON object");
        const auto content = json.get<Quillfern::QFR::QfrContentData>();
        std::string name = content.package_name.empty() ? std::string("package") : content.package_name;
        // The name becomes a single file name inside the output folder, so a separator or a dot
        // entry is refused.
        if (name.find('/') != std::string::npos || name == "." || name == "..") {
            return Fail("bad package name: " + name);
        }
        // The error_code overloads do not throw, and the folder check decides the outcome, so an
        // output folder that already exists is accepted.
        std::error_code ec;
        fs::create_directories(options["-o"], ec);
        if (!fs::is_directory(options["-o"], ec)) return Fail("cannot create the output folder " + options["-o"]);
        const auto packed =
            Quillfern::QFR::PackContent(content, options["-i"], fs::path(options["-o"]) / (name + ".qfr"));
        if (!packed.Ok()) return Fail(packed.ErrorMessage());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return 0;
}
