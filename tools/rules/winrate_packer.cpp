// Packs a win-rate table's text form (data/configs/winrate_klondike,
// data/configs/winrate_spider) into its binary record form, the packaged
// resource the game reads:
//   winrate_packer --input data/configs/winrate_klondike --output <build>/data/configs/winrate_klondike.bytes

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/records/level_records.h"
#include "game/save/records/record_codecs.h"

// Arguments are read as flag and value pairs, so an unknown flag is skipped together with its
// value and a last flag without one is ignored. A missing path exits with 2, a failed read, parse,
// conversion or write with 1.
int main(int argc, char** argv) {
    std::string input, output;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--input") == 0)
            input = argv[i + 1];
        else if (std::strcmp(argv[i], "--output") == 0)
            output = argv[i + 1];
    }
    if (input.empty() || output.empty()) {
        std::fprintf(stderr, "usage: winrate_packer --input FILE --output FILE\n");
        return 2;
    }
    std::ifstream in(input, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto table = Harrowdeck::Core::Data::LevelsSequenceData::Parse(text.str());
    // A failed open leaves its mark on `in`, not on the text, which is then simply empty. Testing
    // `in` first makes the message name the unreadable file instead of a parse error.
    if (!in || !table.Ok()) {
        std::fprintf(stderr, "winrate_packer: %s: %s\n", input.c_str(),
                     in ? table.ErrorMessage().c_str() : "cannot be read");
        return 1;
    }
    // The records are built in memory before the output is opened, because opening truncates it: a
    // table that fails to parse or serialize leaves an earlier output file as it was.
    std::vector<std::uint8_t> bytes;
    Quillfern::Serializer::SerializerError error;
    if (!Quillfern::Serializer::GeneratedContainer<Harrowdeck::Core::Data::LevelsSequenceData>::SerializeContainerSafe(
            table.Value(), bytes, error)) {
        std::fprintf(stderr, "winrate_packer: %s\n", error.Message.c_str());
        return 1;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "winrate_packer: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
