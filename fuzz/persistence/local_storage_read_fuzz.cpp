// Lays arbitrary bytes out as the damaged copies of one logical file (up to
// three copies, some possibly empty or badly named) and reads it through the
// local storage and a data wrapper whose records are serializer containers.
// Any crash, sanitizer report or hang is a fault.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/common/fuzz_temp.h"
#include "fuzz/persistence/fuzz_analytics.h"
#include "fuzz/persistence/fuzz_records.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/persistence/storage/local_storage.h"

using namespace Quillfern;

namespace {

using Record = FuzzRecords::Root<Serializer::Generation::StrictV1>;

class RecordWrapper : public LocalData::LazyDataWrapper<Record> {
protected:
    Record Create() override { return {}; }
    bool TryDeserialize(const std::vector<uint8_t>& bytes, Record& out) override {
        std::optional<Record> item;
        Serializer::SerializerError error;
        if (!Serializer::GeneratedContainer<Record>::DeserializeContainerSafe(bytes, item, error) || !item) {
            return false;
        }
        out = std::move(*item);
        return true;
    }
    // A record the strict writer refuses (an absent nested record) is
    // stored as no bytes, which the storage refuses in turn.
    std::vector<uint8_t> Serialize(const Record& r) override {
        std::vector<uint8_t> bytes;
        Serializer::SerializerError error;
        (void)Serializer::GeneratedContainer<Record>::SerializeContainerSafe(r, bytes, error);
        return bytes;
    }
    void ValidateDataAfterRead(Record&) override {}
};

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = HdFuzz::TempFolder("local_storage") / "store";
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    // Header: copy count and layout flags, then up to three length-prefixed copies.
    size_t at = 0;
    const uint8_t flags = size > 0 ? data[at++] : 0;
    const char* names[] = {"save_back00", "save_back01", "save_back02", "save_backX1"};
    for (int copy = 0; copy < 4 && at < size; ++copy) {
        if ((flags & (1 << copy)) == 0) {
            continue;
        }
        size_t length = data[at++];
        if (at < size) {
            length = length * 256 + data[at++];
        }
        length = std::min(length, size - at);
        std::ofstream(Folder() / names[copy], std::ios::binary)
            .write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(length));
        at += length;
    }

    LocalData::LocalStorageServices services;
    services.PersistentDataPath = Folder().string();
    LocalData::LocalStorage storage(LocalData::LocalStorageConfig::Create((flags >> 4) & 3), services);
    const std::string path = (Folder() / "save").string();
    auto read = storage.IO().Read(path);
    for (auto older = read.GetBackups(); older();) {
    }
    auto wrapper = storage.CreateDataWrapper<RecordWrapper>(Folder().string(), "save");
    (void)wrapper->Data();
    if (flags & 0x40) {
        (void)wrapper->Write();
        (void)storage.IO().Read(path);
    }
    Core::MainThreadDispatcher::Clear();
    return 0;
}
