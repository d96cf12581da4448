// A kill in the middle of SQLite's work on a file: a file-system layer put in front of SQLite's
// usual one, in a child process, that ends the process with SIGKILL just before its n-th write
// to a database file whose name ends in a given text. Everything else goes to the usual layer
// unchanged, so what is left on disk is what a kill at that moment leaves.
#pragma once

#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <string>

namespace testsupport {

namespace killing_vfs {

struct File {
    sqlite3_file base;
    sqlite3_file* real; // the usual layer's file, in the memory right after this one
    bool watched;
};

struct State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* usual = nullptr;
    std::string nameEnd;
    int writesLeft = 0;
};

inline State& state() {
    static State s;
    return s;
}

inline sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

inline int xClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
inline int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    return real(f)->pMethods->xRead(real(f), p, n, at);
}
inline int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (reinterpret_cast<File*>(f)->watched && --state().writesLeft == 0)
        std::raise(SIGKILL);
    return real(f)->pMethods->xWrite(real(f), p, n, at);
}
inline int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
inline int xSync(sqlite3_file* f, int flags) {
    return real(f)->pMethods->xSync(real(f), flags);
}
inline int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
inline int xLock(sqlite3_file* f, int lock) {
    return real(f)->pMethods->xLock(real(f), lock);
}
inline int xUnlock(sqlite3_file* f, int lock) {
    return real(f)->pMethods->xUnlock(real(f), lock);
}
inline int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
inline int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
inline int xSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
inline int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// Version 1 of the methods: no shared memory and no memory mapping, which the program's
// files (rollback journal, no mmap) do not use.
inline const sqlite3_io_methods kMethods = {1,
                                            xClose,
                                            xRead,
                                            xWrite,
                                            xTruncate,
                                            xSync,
                                            xFileSize,
                                            xLock,
                                            xUnlock,
                                            xCheckReservedLock,
                                            xFileControl,
                                            xSectorSize,
                                            xDeviceCharacteristics,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr};

inline bool endsWith(const char* name, const std::string& end) {
    const std::size_t n = std::strlen(name);
    return n >= end.size() && std::memcmp(name + n - end.size(), end.data(), end.size()) == 0;
}

inline int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->watched = name && (flags & SQLITE_OPEN_MAIN_DB) != 0 && endsWith(name, state().nameEnd);
    const int rc = state().usual->xOpen(state().usual, name, file->real, flags, outFlags);
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

} // namespace killing_vfs

// From now on, in this process, the n-th write to a database file whose name ends in `nameEnd`
// ends the process with SIGKILL before the write is done. Call it in a child process only.
inline void killAtWrite(const std::string& nameEnd, int n) {
    killing_vfs::State& s = killing_vfs::state();
    s.usual = sqlite3_vfs_find(nullptr);
    s.nameEnd = nameEnd;
    s.writesLeft = n;
    s.vfs = *s.usual;
    s.vfs.zName = "trelmor-killing";
    s.vfs.szOsFile = static_cast<int>(sizeof(killing_vfs::File)) + s.usual->szOsFile;
    s.vfs.xOpen = killing_vfs::xOpen;
    sqlite3_vfs_register(&s.vfs, 1);
}

} // namespace testsupport
