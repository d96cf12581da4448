// The PDF file of a headless run: see pdf_file.h.
#include "reportapp/pdf_file.h"

#include <QPrinter>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace reportapp {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path` names an existing file and `st` holds what it is.
bool statOf(const fs::path& path, struct stat& st) {
    return ::stat(path.c_str(), &st) == 0;
}

// Whether the plain file `file` begins as every SQLite database file does.
bool isDatabaseFile(const fs::path& file) {
    static constexpr char kHeader[] = "SQLite format 3"; // and its closing zero byte
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    char head[sizeof kHeader] = {};
    const ssize_t got = ::pread(fd, head, sizeof head, 0);
    ::close(fd);
    return got == static_cast<ssize_t>(sizeof head) && std::memcmp(head, kHeader, sizeof head) == 0;
}

// Why the file under `target` may not be replaced by a PDF; empty when it may, or when there is
// none.
std::string whyNotReplaceable(const fs::path& target) {
    if (std::string why = whyNoPlainFile(target); !why.empty())
        return why;
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return "it may not be written by this user";
    return {};
}

std::string reasonOf(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return "its folder does not exist";
    case EACCES:
    case EPERM:
    case EROFS:
        return "its folder may not be written by this user";
    default:
        return std::strerror(err);
    }
}

// Whether `file` holds a PDF written to its end (its last line is the end-of-file mark) and is
// on disk.
bool wholeOnDisk(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char tail[16] = {};
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t from = size > off_t(sizeof tail) ? size - off_t(sizeof tail) : 0;
    const ssize_t got = ::pread(fd, tail, sizeof tail, from);
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced && got > 0 &&
           std::string(tail, static_cast<std::size_t>(got)).find("%%EOF") != std::string::npos;
}

} // namespace

std::string whyNoPlainFile(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    if (S_ISDIR(st.st_mode))
        return "it is a folder";
    if (!S_ISREG(st.st_mode))
        return "it is no plain file";
    return {};
}

std::string whyNotBesideDatabase(const fs::path& target, const fs::path& database) {
    struct stat db {};
    struct stat st {};
    const bool targetExists = statOf(target, st);
    if (targetExists && statOf(database, db) && sameFile(st, db))
        return "it is the database file being read";
    // The companions are named after the database file as given and as it is reached through
    // links.
    std::error_code ec;
    std::vector<fs::path> names{database};
    if (const fs::path real = fs::canonical(database, ec); !ec)
        names.push_back(real);
    const fs::path targetFolder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    struct stat targetFolderSt {};
    const bool folderExists = statOf(targetFolder, targetFolderSt);
    for (const fs::path& name : names) {
        const fs::path folder = name.has_parent_path() ? name.parent_path() : fs::path(".");
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            const std::string companion = name.filename().string() + suffix;
            struct stat folderSt {};
            struct stat companionSt {};
            const bool byName = folderExists && statOf(folder, folderSt) &&
                                sameFile(folderSt, targetFolderSt) &&
                                target.filename() == companion;
            const bool byFile = targetExists && statOf(folder / companion, companionSt) &&
                                sameFile(st, companionSt);
            if (byName || byFile)
                return "it is a companion of the database file being read, which the database "
                       "engine keeps beside it";
        }
    }
    if (targetExists && S_ISREG(st.st_mode) && isDatabaseFile(target))
        return "it is a database file";
    return {};
}

mode_t pdfModeOf(const fs::path& database) {
    struct stat db {};
    return statOf(database, db) ? db.st_mode & 0666 : 0600;
}

bool narrowToPdfMode(const fs::path& pdf, const fs::path& database) {
    struct stat st {};
    return ::lstat(pdf.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::chmod(pdf.c_str(), st.st_mode & pdfModeOf(database) & 0777) == 0;
}

std::string writePdfFile(const fs::path& target, const fs::path& database,
                         const std::function<void(QPrinter&)>& draw) {
    if (std::string why = whyNotBesideDatabase(target, database); !why.empty())
        return why;
    if (std::string why = whyNotReplaceable(target); !why.empty())
        return why;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::path scratch =
        folder / ("." + target.filename().string() + ".writing-" + std::to_string(::getpid()));
    const int fd =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return reasonOf(errno);
    // The PDF shows the database's cases: it is readable by whom the database file is, and by
    // no one the old PDF was not readable by.
    struct stat old {};
    mode_t mode = pdfModeOf(database);
    if (statOf(target, old))
        mode &= old.st_mode;
    const bool modeSet = ::fchmod(fd, mode) == 0;
    ::close(fd);
    std::error_code ec;
    if (!modeSet) {
        fs::remove(scratch, ec);
        return "its permissions could not be set";
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(scratch.string()));
    draw(printer);
    if (printer.printerState() == QPrinter::Error || !wholeOnDisk(scratch)) {
        fs::remove(scratch, ec);
        return "it could not be written whole (is the disk full, or a file-size limit reached?)";
    }
    if (::rename(scratch.c_str(), target.c_str()) != 0) {
        const int err = errno;
        fs::remove(scratch, ec);
        return std::strerror(err);
    }
    return {};
}

} // namespace reportapp
