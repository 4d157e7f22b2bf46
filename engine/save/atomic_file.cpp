/*
 * Replaces a file in one step and reads a file whole, reporting failures as text instead of
 * throwing on I/O errors. A write goes through a temporary sibling: create, write, flush, close,
 * rename, then flush the folder. A failure before or at the rename removes the temporary and
 * leaves the target as it was.
 */
#include "engine/save/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define KESTRUN_HAS_POSIX_SYNC 1
#endif

namespace engine::save_detail {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it has to run before another library call can overwrite the value.
std::string LastError() { return std::strerror(errno); }

// Flushes the library's buffer and then the kernel's, so the bytes are on the
// device before the rename makes them the file.
bool FlushToDevice(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef KESTRUN_HAS_POSIX_SYNC
    return ::fsync(::fileno(file)) == 0;
#else
    // Without fsync only the C library's buffer has been flushed at this point.
    return true;
#endif
}

// The rename itself is only durable once the folder's entry is flushed.
void FlushFolder([[maybe_unused]] const fs::path& folder) {
#ifdef KESTRUN_HAS_POSIX_SYNC
    // A bare name such as "a.json" has an empty parent path, which stands for the current
    // directory.
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY);
    // Best effort: the rename has already succeeded, so a failure here is not reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
}

std::string WriteTemporary(const fs::path& temp, std::string_view contents) {
    std::FILE* file = std::fopen(temp.string().c_str(), "wb");
    if (file == nullptr) return "cannot create " + temp.string() + ": " + LastError();
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const bool flushed = written && FlushToDevice(file);
    // The message is built before fclose, which may change errno. Empty contents count as written,
    // since 0 bytes requested equals 0 returned.
    std::string error = flushed ? std::string() : "cannot write " + temp.string() + ": " + LastError();
    // The file is closed on failure too, but an earlier error wins over a close error.
    if (std::fclose(file) != 0 && error.empty()) error = "cannot close " + temp.string() + ": " + LastError();
    return error;
}

} // namespace

std::string WriteFileAtomically(const fs::path& path, std::string_view contents) {
    fs::path temp = path;
    temp += ".tmp";
    std::error_code ignored;
    if (std::string error = WriteTemporary(temp, contents); !error.empty()) {
        fs::remove(temp, ignored);
        return error;
    }
    std::error_code renameError;
    fs::rename(temp, path, renameError);
    if (renameError) {
        fs::remove(temp, ignored);
        return "cannot rename " + temp.string() + ": " + renameError.message();
    }
    FlushFolder(path.parent_path());
    return {};
}

FileContents ReadWholeFile(const fs::path& path) {
    FileContents result;
    std::error_code error;
    if (!fs::exists(path, error)) {
        // When the check itself fails, the file is reported as existing with an error, so that a
        // caller does not mistake it for an absent one.
        if (error) {
            result.exists = true;
            result.error = error.message();
        }
        return result;
    }
    result.exists = true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "cannot open for reading";
        return result;
    }
    result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) result.error = "read failed";
    return result;
}

} // namespace engine::save_detail
