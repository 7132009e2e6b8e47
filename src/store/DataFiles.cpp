/*
 * Keeps files whole when a write fails or the system stops midway. Replacing a file goes through a
 * temporary sibling, a sync and a rename, so the old content stays in place until the new is
 * complete. Line files grow by appending and are renamed to a single previous file when the next
 * line would pass their limit; ReadLines joins the two again. Failures come back as a reason in
 * error, with false or an empty path.
 */
#include "store/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

std::string DataFiles::TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path DataFiles::AsideName(const std::filesystem::path& file, const std::string& why,
                                           const std::function<bool(const std::filesystem::path&)>& isTaken) {
    const std::filesystem::path stem = file.string() + "." + why + "-" + TimeStamp();
    std::filesystem::path target = stem;
    // The time has whole seconds, so names can clash. For save.json and damaged, the first try
    // ends in the time, the next in the time and -2, then -3, until one is free.
    for (int counter = 2; isTaken(target); ++counter) {
        target = stem.string() + "-" + std::to_string(counter);
    }
    return target;
}

std::filesystem::path DataFiles::DamagedName(const std::filesystem::path& file,
                                             const std::function<bool(const std::filesystem::path&)>& isTaken) {
    return AsideName(file, "damaged", isTaken);
}

std::filesystem::path DataFiles::MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path target = DamagedName(file, [](const std::filesystem::path& candidate) {
        std::error_code ignored;
        // rename replaces an existing file without asking, so a taken name must be noticed.
        // symlink_status looks at the link itself, so a link that points nowhere counts as taken
        // too.
        return std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored));
    });
    std::error_code failure;
    std::filesystem::rename(file, target, failure);
    if (failure) {
        error = failure.message();
        return {};
    }
    return target;
}

bool DataFiles::WriteAtomically(const std::filesystem::path& file, const std::string& text, std::string& error,
                                bool ownerOnly) {
    // The temporary sits in the same folder because rename can't cross file systems. Its name is
    // fixed, so a file must have one writer at a time.
    const std::filesystem::path temporary = file.string() + ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = std::strerror(errno);
            return false;
        }
        if (ownerOnly) {
            std::error_code ignored;
            std::filesystem::permissions(
                temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
        }
        out << text;
        out.flush();
        if (!out) {
            error = "the file could not be written whole";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    if (!Commit(temporary, file, error)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

namespace {

bool Sync(const std::filesystem::path& path, int flags, std::string& error) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    // A file system with nothing to wait for says so with EINVAL.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    if (!synced) {
        error = "cannot sync " + path.string() + ": " + std::strerror(errno);
    }
    ::close(descriptor);
    return synced;
}

}  // namespace

// The order matters: the content is synced before the target name points at it. Renamed first, a
// crash could leave the target empty or cut short.
bool DataFiles::Commit(const std::filesystem::path& written, const std::filesystem::path& target, std::string& error) {
    if (!Sync(written, O_RDONLY, error)) {
        return false;
    }
    std::error_code failure;
    std::filesystem::rename(written, target, failure);
    if (failure) {
        error = "cannot rename " + written.string() + " to " + target.string() + ": " + failure.message();
        return false;
    }
    // The target is replaced by now; a folder that cannot be synced (some file systems refuse) only leaves
    // the rename to the system's own time.
    const std::filesystem::path folder = target.parent_path();
    std::string ignored;
    Sync(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY, ignored);
    return true;
}

bool DataFiles::Read(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // The check is on in, not on content: an empty file sets the fail bit of content, yet it is
    // read with success as empty text.
    if (in.bad()) {
        error = "the file could not be read whole";
        return false;
    }
    text = content.str();
    return true;
}

namespace {

std::string WriteError(int error) {
    return error == EISDIR ? "it is a folder, not a file" : std::strerror(error);
}

// Writes all of the text; empty, or why the disk took only part of it.
std::string WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        // write may take only part: of 10 bytes it may take 4, and the next turn starts at the
        // fifth.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return std::strerror(errno);
        }
        if (written == 0) {
            return "the disk took only part of it";
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return "";
}

int OpenForAppending(const std::filesystem::path& file) {
    int descriptor = -1;
    do {
        // Each write goes to the current end of the file; read access is there for the look at the
        // last byte in AppendLine.
        descriptor = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

}  // namespace

std::filesystem::path DataFiles::PreviousLinesFile(const std::filesystem::path& file) {
    return file.string() + ".1";
}

bool DataFiles::AppendLine(const std::filesystem::path& file, std::string_view line, std::string& error) {
    int descriptor = OpenForAppending(file);
    if (descriptor < 0) {
        error = WriteError(errno);
        return false;
    }
    struct stat status {};
    // The 1 is the line's own line break. With a limit of 1000, a file of 990 bytes still takes a
    // line of 9, but a line of 10 makes 1001 and moves the file away first. An empty file is never
    // moved, so a line longer than the limit is still written.
    if (::fstat(descriptor, &status) == 0 && status.st_size > 0 &&
        static_cast<std::uintmax_t>(status.st_size) + line.size() + 1 > linesFileLimit) {
        ::close(descriptor);
        std::error_code failure;
        // This replaces an earlier previous file, so the older lines are dropped. An open
        // descriptor would follow the renamed file, hence the close before and the new open after.
        std::filesystem::rename(file, PreviousLinesFile(file), failure);
        if (failure) {
            error = "cannot keep it as " + PreviousLinesFile(file).string() + ": " + failure.message();
            return false;
        }
        descriptor = OpenForAppending(file);
        if (descriptor < 0) {
            error = WriteError(errno);
            return false;
        }
        status.st_size = 0;
    }
    std::string text;
    char last = '\n';
    // A last line that was cut short gets its line break first, so the new line doesn't join it.
    if (status.st_size > 0 && ::pread(descriptor, &last, 1, status.st_size - 1) == 1 && last != '\n') {
        text += '\n';
    }
    text.append(line).append("\n");
    error = WriteAll(descriptor, text);
    ::close(descriptor);
    return error.empty();
}

std::vector<std::string> DataFiles::ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    // The previous file is read first, so the lines come oldest first. A missing file gives no
    // lines and no error.
    for (const std::filesystem::path& part : {PreviousLinesFile(file), file}) {
        std::ifstream in(part, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}
