/*
 * Wraps POSIX calls and std::filesystem, turning their errors into messages that name the path.
 * Reads pass through OpenForReading, which admits regular files only, and reach the caller's
 * buffer once complete. WriteAtomic fills a uniquely named temporary beside the target, flushes
 * it, renames it and ends in SyncDirectory; DeleteStaleTemporaries finds leftovers by the same
 * marker. CreateDirectories and WriteAtomic also pass refusals to StorageNotice. The only state
 * kept between calls is the counter and the per-thread generator in TempSuffix.
 */
#include "engine/platform/file_system.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/platform/storage_notice.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

Result<void> ErrnoStatus(const std::string& what, const std::string& path, int error) {
    return Result<void>::Fail(what + " " + path + ": " + std::strerror(error));
}

Result<void> TooLarge(const std::string& path, std::size_t maxBytes) {
    return Result<void>::Fail("cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes");
}

Result<void> CodeStatus(const std::string& what, const std::string& path, const std::error_code& ec) {
    return Result<void>::Fail(what + " " + path + ": " + ec.message());
}

// `error` gets the errno of a failed write.
Result<void> WriteFd(int fd, std::span<const std::uint8_t> bytes, int& error) {
    // write may take fewer bytes than asked, so the loop goes on from `done`: when 60 of 100 are
    // taken, the next call offers the last 40. Empty input makes no call and succeeds.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            error = errno;
            return Result<void>::Fail(std::strerror(error));
        }
        done += static_cast<std::size_t>(n);
    }
    return Result<void>();
}

// A tick is 100 ns and the rest is cut off: 250 ns adds 2 ticks.
DateTime FromTimespec(std::int64_t seconds, std::int64_t nanoseconds) {
    return DateTime(DateTime::UnixEpochTicks + seconds * DateTime::TicksPerSecond + nanoseconds / 100,
                    DateTimeKind::Utc);
}

// Temporary names and the sweep's pattern are both built from this. Changing it would strand
// temporaries already on disk under the old marker.
constexpr const char* TempMarker = ".tmp-";

// Gives for example ".tmp-812-3-40321": process id, a count shared by all threads, a random number
// below 100000. The id separates running processes and the count their threads; the random part
// makes a clash with the leftover of an earlier process of the same id unlikely.
std::string TempSuffix() {
    static std::atomic<std::uint64_t> counter{0};
    // One generator per thread, as a shared one would need a lock.
    thread_local std::mt19937_64 bits{std::random_device{}()};
    return TempMarker + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" +
           std::to_string(bits() % 100000);
}

}  // namespace

// stat follows links, so a link whose target is missing counts as absent here and in the two
// checks below.
bool FileSystem::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool FileSystem::FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// errno is left telling the cause of a failure (ENOTDIR: a file is in the way), so that a
// caller can tell a folder refused as a whole from one name in the way.
Result<void> FileSystem::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        StorageNotice::WriteRefused(path + "/", ec.value());
        auto failed = CodeStatus("cannot create folder", path, ec);
        // Set last, since the calls above may change errno.
        errno = ec.value();
        return failed;
    }
    if (!DirectoryExists(path)) {
        errno = ENOTDIR;
        return Result<void>::Fail("cannot create folder " + path + ": a file is in the way");
    }
    return Result<void>();
}

Result<int> FileSystem::OpenForReading(const std::string& path) {
    // Opened without waiting: a FIFO in the file's place would block the open
    // (and the start) until some writer came. Only a regular file is kept.
    // errno is left telling the cause of a failure.
    const auto fail = [](Result<void> status, int error) {
        // Set once the message is built, as building it or closing the descriptor may change
        // errno.
        errno = error;
        return Error{status.ErrorMessage()};
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        return fail(ErrnoStatus("cannot open", path, error), error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(ErrnoStatus("cannot read", path, error), error);
    }
    // Tested on the open descriptor, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (S_ISDIR(info.st_mode)) return fail(ErrnoStatus("cannot read", path, EISDIR), EISDIR);
        return fail(Result<void>::Fail("cannot read " + path + ": not a regular file"), EINVAL);
    }
    return fd;
}

Result<void> FileSystem::ReadAllBytes(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes) {
    const auto opened = OpenForReading(path);
    if (!opened) return Result<void>::Fail(opened.ErrorMessage());
    const int fd = *opened;
    struct stat info {};
    // A regular file's size is known before reading: one past the bound is refused unread.
    if (::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return TooLarge(path, maxBytes);
    }
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return ErrnoStatus("cannot read", path, error);
        }
        if (n == 0) break;
        // `data` never holds more than maxBytes, so this subtraction cannot wrap. With a limit of
        // 100 and 90 bytes held, a read of 10 is kept and one of 11 is refused.
        if (static_cast<std::size_t>(n) > maxBytes - data.size()) {
            ::close(fd);
            return TooLarge(path, maxBytes);
        }
        data.insert(data.end(), buffer, buffer + n);
    }
    ::close(fd);
    out = std::move(data);
    return Result<void>();
}

Result<void> FileSystem::ReadAllText(const std::string& path, std::string& out, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    Result<void> status = ReadAllBytes(path, bytes, maxBytes);
    if (status) out.assign(bytes.begin(), bytes.end());
    return status;
}

Result<void> FileSystem::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Never through a link planted in the file's place, and never waiting on
    // a FIFO there for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoStatus("cannot create", path, errno);
    int error = 0;
    Result<void> status = WriteFd(fd, bytes, error);
    // close can report a late write error, so it counts too, unless the write had already failed.
    if (::close(fd) != 0 && status) status = Result<void>::Fail(std::strerror(errno));
    if (!status) return Result<void>::Fail("cannot write " + path + ": " + status.ErrorMessage());
    return status;
}

Result<void> FileSystem::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A failure from the closing SyncDirectory comes after the rename: `path` then already has the new
// content, though it may not survive a power cut. Failures before that leave `path` as it was.
Result<void> FileSystem::WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temp = path + TempSuffix();
    // O_EXCL fails on a name that exists, so another writer's temporary is never opened and a link
    // in its place never followed.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        StorageNotice::WriteRefused(path, error);
        return ErrnoStatus("cannot create", temp, error);
    }
    int error = 0;
    Result<void> status = WriteFd(fd, bytes, error);
    // Flushed before the rename; otherwise a power cut could leave the new name on a file whose
    // bytes never reached the disk.
    if (status && ::fsync(fd) != 0) error = errno;
    // Closed whatever happened before, but `error` keeps the first cause, and the rename below
    // runs only when there is none.
    if (::close(fd) != 0 && status && error == 0) error = errno;
    if (status && error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (status && error != 0) status = Result<void>::Fail(std::strerror(error));
    if (!status) {
        ::unlink(temp.c_str());
        StorageNotice::WriteRefused(path, error);
        return Result<void>::Fail("cannot write " + path + ": " + status.ErrorMessage());
    }
    // Without this the rename may still be lost to a power cut.
    return SyncDirectory(DirectoryName(path));
}

Result<void> FileSystem::SyncDirectory(const std::string& directory) {
    // DirectoryName gives "" for a bare file name, so WriteAtomic on "save" arrives here with an
    // empty path.
    const std::string folder = directory.empty() ? "." : directory;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ErrnoStatus("cannot open folder", folder, errno);
    Result<void> status = Result<void>();
    if (::fsync(fd) != 0) status = ErrnoStatus("cannot sync folder", folder, errno);
    ::close(fd);
    return status;
}

Result<void> FileSystem::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return CodeStatus("cannot delete", path, ec);
    return Result<void>();
}

Result<void> FileSystem::DeleteTree(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return CodeStatus("cannot delete", path, ec);
    return Result<void>();
}

Result<void> FileSystem::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return Result<void>();
    // rename cannot cross file systems and says so with EXDEV; other errors are final. The source
    // is deleted only after the copy succeeded, so a failed copy leaves it in place.
    if (errno != EXDEV) return ErrnoStatus("cannot move", from + " to " + to, errno);
    Result<void> status = Copy(from, to);
    if (!status) return status;
    return Delete(from);
}

Result<void> FileSystem::Copy(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return CodeStatus("cannot copy", from + " to " + to, ec);
    return Result<void>();
}

// "*" also matches names that start with a dot, as fnmatch gets no flags, and a link to a regular
// file counts as a file. An error while walking ends the list with what was found so far.
std::vector<std::string> FileSystem::ListFiles(const std::string& directory, std::string_view pattern, ListMode mode) {
    std::vector<std::string> files;
    std::error_code ec;
    const std::string glob(pattern);
    auto consider = [&](const fs::directory_entry& entry) {
        // Kept apart from `ec`, so an entry that cannot be examined is skipped without ending the
        // walk.
        std::error_code e;
        if (!entry.is_regular_file(e)) return;
        const std::string name = entry.path().filename().string();
        if (::fnmatch(glob.c_str(), name.c_str(), 0) == 0) files.push_back(entry.path().string());
    };
    if (mode == ListMode::Recursive) {
        for (fs::recursive_directory_iterator it(directory, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            consider(*it);
        }
    } else {
        for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileSystem::EscapePattern(std::string_view name) {
    std::string pattern;
    for (char c : name) {
        // "a[1]*" becomes "a\[1\]\*". The backslash is escaped as well, since fnmatch reads it as
        // an escape itself.
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// The pattern "save*" becomes "save*.tmp-*", which matches "save1.tmp-812-3-40321" but not
// "save1". Nothing here tells a leftover from a temporary still being written, so call it while no
// matching write is under way.
void FileSystem::DeleteStaleTemporaries(const std::string& directory, const std::string& namePattern) {
    for (const auto& stale : ListFiles(directory.empty() ? "." : directory, namePattern + TempMarker + "*")) {
        (void)Delete(stale);
    }
}

std::optional<std::uint64_t> FileSystem::FreeBytes(const std::string& path) {
    struct statvfs st {};
    if (::statvfs(path.c_str(), &st) != 0) return std::nullopt;
    // f_bavail counts units of f_frsize: 1000 free units of 4096 bytes give 4096000. The cast
    // makes the product 64 bits wide.
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

std::optional<DateTime> FileSystem::LastWriteTimeUtc(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FromTimespec(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

std::optional<DateTime> FileSystem::CreationTimeUtc(const std::string& path) {
    struct statx stx {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &stx) == 0) {
        // statx can succeed without a birth time; stx_mask tells which fields were filled in.
        if (stx.stx_mask & STATX_BTIME) return FromTimespec(stx.stx_btime.tv_sec, stx.stx_btime.tv_nsec);
        return FromTimespec(stx.stx_mtime.tv_sec, stx.stx_mtime.tv_nsec);
    }
    // Reached when statx itself fails; a missing path then ends as nullopt.
    return LastWriteTimeUtc(path);
}

// "/data" and "/data/" joined with "a" both give "/data/a"; an empty second part gives the first
// unchanged, with no slash added.
std::string FileSystem::Combine(std::string_view first, std::string_view second) {
    if (second.empty()) return std::string(first);
    if (first.empty() || IsAbsolute(second)) return std::string(second);
    std::string joined(first);
    if (joined.back() != '/') joined += '/';
    joined += second;
    return joined;
}

// "a/b" gives "a", and "b" gives "".
std::string FileSystem::DirectoryName(std::string_view path) {
    return fs::path(path).parent_path().string();
}

std::string FileSystem::FileName(std::string_view path) {
    return fs::path(path).filename().string();
}

bool FileSystem::IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

// Works on the text alone, without resolving links: base "/x/a" and path "/x/b" give "../b". The
// result is empty when just one of the two is absolute.
std::string FileSystem::RelativePath(std::string_view base, std::string_view path) {
    return fs::path(path).lexically_relative(fs::path(base)).string();
}

}  // namespace Engine
