// Starting another program: see process.h. A double fork detaches the started program (the
// middle process ends at once and is reaped here), and a pipe closed on exec tells whether the
// start itself succeeded.
#include "platform/runtime/process.h"

#include "platform/runtime/error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace runtime::process {

namespace {

// Everything the children need is built before forking: after a fork in a program with
// threads only the simplest calls are safe.
[[noreturn]] void report(int fd, int error) {
    (void)!::write(fd, &error, sizeof error);
    ::_exit(127);
}

} // namespace

void start(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    const std::string file = program.string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw Error(kPathFileAccess, "Cannot start " + file);
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        throw Error(kPathFileAccess, "Cannot start " + file);
    }
    if (middle == 0) {
        ::close(pipeFds[0]);
        ::setsid();
        const pid_t started = ::fork();
        if (started < 0)
            report(pipeFds[1], errno);
        if (started == 0) {
            ::execv(argv[0], argv.data());
            report(pipeFds[1], errno);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    // The write end closes on a successful exec: nothing to read means it started.
    int error = 0;
    ssize_t got;
    do {
        got = ::read(pipeFds[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(pipeFds[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        if (error == ENOENT || error == ENOTDIR)
            throw Error(kFileNotFound, "File not found: " + file);
        throw Error(kPathFileAccess, "Cannot start " + file);
    }
}

} // namespace runtime::process
