// Feeds outside bytes to every reader of the game's save module: a save file
// decoded as each stored record type, and the old daily-challenge JSON forms
// with their dates. None may crash, hang or read out of bounds; bad input
// gives a default or an error value.
//
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DHD_BUILD_FUZZ=ON
//   cmake --build build/fuzz --target save_file_read_fuzz
//   build/fuzz/fuzz/save/save_file_read_fuzz -max_total_time=60

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/save/migrations/daily_challenge_records.h"
#include "game/save/migrations/iso_date_text.h"
#include "game/save/migrations/legacy_records.h"
#include "game/save/serializer_wrapper.h"

namespace {

using namespace Harrowdeck::Core::Data;

template <typename... Ts>
void DecodeAll(const SerializerWrapper& serializer, std::span<const std::uint8_t> bytes, TypeList<Ts...>) {
    (static_cast<void>(serializer.TryDeserialize<Ts>(bytes)), ...);
}

template <typename T>
void ParseJson(std::string_view text) {
    try {
        static_cast<void>(nlohmann::json::parse(text).get<T>());
    } catch (const std::exception&) {
        // Refused input is the expected outcome for most of it.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    static const SerializerWrapper serializer(LazyReporter([]() -> IGameHandledExceptionReporter* { return nullptr; }));
    DecodeAll(serializer, bytes, ConcatTypeLists<SupportedRecordTypes, SupportedPlainTypes>{});

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static_cast<void>(Harrowdeck::Migration::IsoDateText::Parse(text));
    ParseJson<Harrowdeck::Migration::StoreDataJson>(text);
    ParseJson<Harrowdeck::Migration::RestoredProgress>(text);
    ParseJson<Harrowdeck::Core::GameSave_10>(text);
    return 0;
}
