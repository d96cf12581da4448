// A child process that takes hold of something another process should see as held (a file
// open, a folder's lock) and keeps it until the parent lets it go. The tests of files in use,
// of the database file steps and of the single instance all need one; the pipe handshake is
// written here once.
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class HoldingChild {
public:
    // Tells the parent whether the hold was taken, then waits until the parent lets go.
    using Report = std::function<void(bool held)>;

    // `hold` runs in the child: it takes hold, calls the report and keeps what it holds alive
    // until the report returns; the child then ends.
    explicit HoldingChild(const std::function<void(const Report&)>& hold) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            hold([&](bool held) {
                const char ok = held ? 1 : 0;
                (void)!::write(ready[1], &ok, 1);
                char c;
                while (::read(release[0], &c, 1) > 0) { // until the parent closes its end
                }
            });
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = 0;
        holding_ = ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }
    ~HoldingChild() { letGo(); }
    HoldingChild(const HoldingChild&) = delete;
    HoldingChild& operator=(const HoldingChild&) = delete;

    bool holding() const { return holding_; }
    // Ends the hold and waits for the child to end.
    void letGo() {
        if (release_ < 0)
            return;
        ::close(release_);
        release_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

// A child process that holds the file open.
class FileHolder : public HoldingChild {
public:
    explicit FileHolder(const std::filesystem::path& p)
        : HoldingChild([p](const Report& report) { report(::open(p.c_str(), O_RDONLY) >= 0); }) {}
};

} // namespace testsupport
