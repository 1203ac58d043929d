#include "sdk/native/storage/wrapper_save_helper.h"

#include <zlib.h>

#include <algorithm>
#include <mutex>

#include "engine/platform/file_system.h"

#include "sdk/core/app/application_utils.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/storage/date_time_binary.h"

namespace Quillfern::Native {

namespace fs = std::filesystem;

namespace {

struct RootState {
    std::mutex mutex;
    std::optional<fs::path> root;
};

RootState& Root() {
    static RootState state;
    return state;
}

void Report(HandledExceptionReason reason, const std::string& object, std::optional<std::string> message) {
    QuillFernAnalytics::WrappersException(WrapperSaveHelper::Source, reason, object,
                                          message ? std::optional<std::string_view>(*message) : std::nullopt);
}

// The reason of a failed file operation without the path its message starts with (reports
// carry no paths).
std::string Reason(const Engine::Result<void>& status) {
    const auto& message = status.ErrorMessage();
    const auto colon = message.rfind(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t ReadLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint64_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

std::uint32_t Checksum(const std::vector<std::uint8_t>& bytes, std::size_t count) {
    return static_cast<std::uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(count)));
}

// Whether a date read from a bare slot is one an earlier version could have written (see
// BareDateBytes): with no checksum, a flipped bit shows only as a date out of that range.
bool IsPlausibleBareDate(const Engine::DateTime& date) {
    using Engine::DateTime;
    if (date.Ticks() == DateTime::UnixEpochTicks) return true;
    const auto first = DateTime(WrapperSaveHelper::FirstReleaseYear, 1, 1).Ticks() - DateTime::TicksPerDay;
    const auto last = DateTime::UtcNow().Ticks() + DateTime::TicksPerDay;
    return date.Ticks() >= first && date.Ticks() <= last;
}

// Slots past the backup count tried in place of slots that are folders.
constexpr std::int32_t MaxSlotsPassedOver = 16;

}  // namespace

fs::path WrapperSaveHelper::RootFolder() {
    auto& state = Root();
    std::lock_guard lock(state.mutex);
    if (!state.root) {
        state.root = fs::path(Core::ApplicationUtils::SaveDirectory()) / FolderName;
    }
    return *state.root;
}

void WrapperSaveHelper::SetRootFolder(fs::path folder) {
    auto& state = Root();
    std::lock_guard lock(state.mutex);
    state.root = std::move(folder);
}

bool WrapperSaveHelper::IsValidKey(const std::string& key) {
    if (key.empty() || key == "." || key == "..") return false;
    return key.find_first_of(std::string("/\\\0", 3)) == std::string::npos && key.find("..") == std::string::npos;
}

fs::path WrapperSaveHelper::NextSlot(const std::string& key) const {
    const auto folder = RootFolder() / key;
    if (_backupCount < 0) return folder / "0.bytes";
    // A slot that is a folder can never be written (a rename does not replace a folder): it is
    // passed over and the slot after the last one takes its place, so the key keeps its
    // backupCount + 1 slots that can be written.
    std::error_code ec;
    std::optional<std::pair<fs::file_time_type, std::int32_t>> oldest;
    std::int32_t usable = 0;
    for (std::int32_t slot = 0; usable <= _backupCount && slot <= _backupCount + MaxSlotsPassedOver; ++slot) {
        const auto file = folder / (std::to_string(slot) + ".bytes");
        if (fs::is_directory(fs::symlink_status(file, ec))) continue;
        ++usable;
        const auto time = fs::last_write_time(file, ec);
        if (ec) return file;  // a missing slot is used first
        if (!oldest || time < oldest->first) oldest.emplace(time, slot);
    }
    return folder / (std::to_string(oldest ? oldest->second : 0) + ".bytes");
}

void WrapperSaveHelper::Write(const std::string& key, const std::vector<std::uint8_t>& bytes) {
    if (!IsValidKey(key)) {
        Report(HandledExceptionReason::write_exception, key, "invalid key");
        return;
    }
    if (auto made = Engine::FileSystem::CreateDirectories((RootFolder() / key).string()); !made) {
        Report(HandledExceptionReason::write_exception, key, "cannot create the folder: " + Reason(made));
        return;
    }
    // Staged beside the slot and renamed over it, so a failed write leaves the slot as it was.
    if (auto written = Engine::FileSystem::WriteAtomic(NextSlot(key).string(), bytes); !written) {
        Report(HandledExceptionReason::write_exception, key, Reason(written));
    }
}

void WrapperSaveHelper::Save(const std::string& key, const std::string& text) {
    if (text.empty()) {
        Delete(key);
        return;
    }
    Write(key, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void WrapperSaveHelper::Save(const std::string& key, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        Delete(key);
        return;
    }
    Write(key, bytes);
}

void WrapperSaveHelper::Save(const std::string& key, const Engine::DateTime& value) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(CheckedDateBytes);
    AppendLittleEndian(bytes, static_cast<std::uint64_t>(DateTimeBinary::ToBinary(value)), 8);
    AppendLittleEndian(bytes, Checksum(bytes, 8), 4);
    Save(key, bytes);
}

std::optional<std::vector<std::uint8_t>> WrapperSaveHelper::ReadSlots(
    const std::string& key, const std::function<bool(const std::vector<std::uint8_t>&)>& accept) const {
    if (!IsValidKey(key)) return std::nullopt;
    const auto folder = RootFolder() / key;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    try {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".bytes") files.emplace_back(entry.last_write_time(), entry.path());
        }
    } catch (const std::exception& e) {
        Report(HandledExceptionReason::read_exception, key, std::string(e.what()));
        return std::nullopt;
    }
    // Newest first; equal times keep the name order.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [time, file] : files) {
        const auto name = file.filename().string();
        // A slot that is a folder, a device or an unreadable file is reported and skipped:
        // an older slot may still hold the value.
        std::vector<std::uint8_t> bytes;
        if (auto status = Engine::FileSystem::ReadAllBytes(file.string(), bytes, MaxSlotBytes); !status) {
            Report(HandledExceptionReason::read_exception, key + "/" + name, "cannot read the file: " + Reason(status));
            continue;
        }
        if (bytes.empty()) {
            Report(HandledExceptionReason::no_data, name, std::nullopt);
            continue;
        }
        if (accept(bytes)) return bytes;
        Report(HandledExceptionReason::parse_error, key + "/" + name, "not a value of the key");
    }
    return std::nullopt;
}

void WrapperSaveHelper::ReportDamaged(const std::string& key, const std::string& message) const {
    Report(HandledExceptionReason::parse_error, key, message);
}

bool WrapperSaveHelper::TryToRead(const std::string& key, std::vector<std::uint8_t>& bytes) const {
    auto found = ReadSlots(key, [](const std::vector<std::uint8_t>&) { return true; });
    if (!found) return false;
    bytes = std::move(*found);
    return true;
}

bool WrapperSaveHelper::TryToRead(const std::string& key, std::string& text) const {
    std::vector<std::uint8_t> bytes;
    if (!TryToRead(key, bytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool WrapperSaveHelper::TryToRead(const std::string& key, Engine::DateTime& value) const {
    value = Engine::DateTime();
    // A slot that holds no date, or whose checksum does not match (a bit flipped on the disk),
    // is damaged: an older one may still hold the date.
    std::optional<Engine::DateTime> date;
    auto found = ReadSlots(key, [&date](const std::vector<std::uint8_t>& bytes) {
        if (bytes.size() != CheckedDateBytes && bytes.size() != BareDateBytes) return false;
        if (bytes.size() == CheckedDateBytes && ReadLittleEndian(bytes, 8, 4) != Checksum(bytes, 8)) return false;
        date = DateTimeBinary::FromBinary(static_cast<std::int64_t>(ReadLittleEndian(bytes, 0, 8)));
        return date && (bytes.size() == CheckedDateBytes || IsPlausibleBareDate(*date));
    });
    if (!found) return false;
    value = *date;
    return true;
}

void WrapperSaveHelper::Delete(const std::string& key) {
    if (!IsValidKey(key)) {
        Report(HandledExceptionReason::write_exception, key, "Delete. invalid key");
        return;
    }
    try {
        for (const auto& entry : fs::directory_iterator(RootFolder() / key)) fs::remove(entry.path());
    } catch (const std::exception& e) {
        Report(HandledExceptionReason::write_exception, key, "Delete. " + std::string(e.what()));
    }
}

}  // namespace Quillfern::Native
