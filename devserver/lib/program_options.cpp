/*
 * Turns the argument list into options in one pass from left to right and stops at the first
 * error. Options read before that error stay in the result, so a caller has to look at Error
 * before using them. A repeated option overwrites its earlier value.
 */
#include "devserver/lib/program_options.h"

#include <charconv>

namespace Harrowdeck::DevServer {
namespace {

// A fixture folder's name as an option gives it: one folder, never a path out of its parent.
bool IsFolderName(const std::string& name) {
    // The ".." test matches anywhere in the name, so "a..b" is refused as well as "..".
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

// Writes port only on success, so a bad text leaves the default in place. from_chars stops at the
// first character that is not a digit: for "80x" it reads 80 but stops before the end, which is
// refused.
bool ReadPort(const std::string& text, int& port) {
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 0 || value > 65535) {
        return false;
    }
    port = value;
    return true;
}

}  // namespace

ParsedOptions ParseProgramOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    ProgramOptions& options = parsed.Options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& key = args[i];
        if (key == "--help" || key == "-h") {
            options.Help = true;
            continue;
        }
        if (key == "--endless-downloads") {
            options.EndlessDownloads = true;
            continue;
        }
        // Unknown names are refused before the value check, so a lone "--verbose" is called
        // unknown and not short of a value. A new option with a value must be added here and get
        // its own branch below, or the last branch takes it as --liveops.
        if (key != "--host" && key != "--port" && key != "--fixtures" && key != "--events" && key != "--liveops") {
            parsed.Error = "unknown option " + key;
            return parsed;
        }
        if (i + 1 >= args.size()) {
            parsed.Error = key + " needs a value";
            return parsed;
        }
        // The next argument is taken as the value whatever it looks like: "--fixtures --help" sets
        // the folder to "--help" and does not ask for the usage.
        const std::string& value = args[++i];
        if (key == "--host") {
            if (value != "127.0.0.1" && value != "::1" && value != "localhost") {
                parsed.Error = "--host takes 127.0.0.1, ::1 or localhost (loopback only), not " + value;
                return parsed;
            }
            options.Host = value;
        } else if (key == "--port") {
            if (!ReadPort(value, options.Port)) {
                parsed.Error = "--port takes a number from 0 (any free port) to 65535, not " + value;
                return parsed;
            }
        } else if (key == "--fixtures") {
            options.Fixtures = value;
        } else if (key == "--events") {
            // An empty name is refused too, so an empty EventsFixture in a good result means the
            // option was not given.
            if (!IsFolderName(value)) {
                parsed.Error = "--events takes the name of a folder under fixtures/events";
                return parsed;
            }
            options.EventsFixture = value;
        } else {
            if (!IsFolderName(value)) {
                parsed.Error = "--liveops takes the name of a folder under fixtures/liveops";
                return parsed;
            }
            options.LiveOpsFixture = value;
        }
    }
    return parsed;
}

// The defaults named in this text are written by hand and must change together with the
// initializers in ProgramOptions.
std::string Usage() {
    return "usage: devserver [options]\n"
           "  --host HOST      127.0.0.1 (the default), ::1 or localhost: loopback only\n"
           "  --port N         the port to listen on (default 8080; 0: any free port)\n"
           "  --fixtures DIR   the fixture folder (default: the source tree's devserver/fixtures)\n"
           "  --events NAME    serve the live events of fixtures/events/NAME\n"
           "  --liveops NAME   serve the live-ops event of fixtures/liveops/NAME\n"
           "  --endless-downloads  send every package file on the CDN folders as a body that never ends\n"
           "  --help, -h       print this and exit\n"
           "Prints \"listening on URL\" once it serves, and serves until SIGINT or SIGTERM.\n";
}

}  // namespace Harrowdeck::DevServer
