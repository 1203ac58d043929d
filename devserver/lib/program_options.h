// The devserver program's command line: what it serves and where.
#pragma once

#include <string>
#include <vector>

namespace Harrowdeck::DevServer {

struct ProgramOptions {
    std::string Host = "127.0.0.1";
    // 0 asks the system for a free port (the program prints the one it got).
    int Port = 8080;
    // Empty: the source tree's devserver/fixtures.
    std::string Fixtures;
    // The live-event fixtures: events/ itself, or one of its event folders ("preparation").
    std::string EventsFixture;
    // The live-ops fixtures: liveops/ itself, or one of its event folders ("map", "postcard").
    std::string LiveOpsFixture;
    // --endless-downloads: every package file on the services' CDN folders is sent as a body
    // that never ends (Fault::EndlessBody), for trials of a bad server.
    bool EndlessDownloads = false;
    // --help or -h: print Usage() and serve nothing.
    bool Help = false;
};

struct ParsedOptions {
    ProgramOptions Options;
    // Empty when the command line is good; else what is wrong with it, naming the option.
    std::string Error;
};

// Reads argv[1..]. Every option takes one value except --help / -h and --endless-downloads. An
// unknown option, a missing value, a host that is not loopback, a port
// outside 0..65535 or a fixture name that is not one folder name is an
// error.
ParsedOptions ParseProgramOptions(const std::vector<std::string>& args);

// The program's options, one a line, for --help and after a bad command line.
std::string Usage();

}  // namespace Harrowdeck::DevServer
