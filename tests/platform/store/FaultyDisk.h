#pragma once
// A disk that can be made full: an SQLite file system wrapped around the real one and made
// the default, so every store opened in the test process goes through it. While full(true),
// every write, every growth of a file and every growth of the shared-memory index fails with
// SQLITE_FULL, as on a disk with no space left; reads work.
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace faultydisk {

inline std::atomic<bool>& fullFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

inline sqlite3_vfs*& realVfs() {
    static sqlite3_vfs* real = nullptr;
    return real;
}

struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the real file's state follows this struct
};

inline sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

inline int xClose(sqlite3_file* f) {
    int rc = real(f)->pMethods->xClose(real(f));
    f->pMethods = nullptr;
    return rc;
}
inline int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), p, n, o); }
inline int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    if (fullFlag()) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), p, n, o);
}
inline int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_int64 now = 0;
    if (fullFlag() && (real(f)->pMethods->xFileSize(real(f), &now) != SQLITE_OK || size > now)) return SQLITE_FULL;
    return real(f)->pMethods->xTruncate(real(f), size);
}
inline int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
inline int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
inline int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
inline int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
inline int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
inline int xFileControl(sqlite3_file* f, int op, void* arg) {
    // Growing the file ahead of writes needs space too.
    if (fullFlag() && op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_FULL;
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
inline int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
inline int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
inline int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    if (fullFlag() && extend) return SQLITE_FULL;
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
inline int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
inline void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
inline int xShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
inline int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
inline int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

inline const sqlite3_io_methods& methods() {
    static const sqlite3_io_methods m = {3,         xClose,       xRead,         xWrite,        xTruncate,
                                         xSync,     xFileSize,    xLock,         xUnlock,       xCheckReservedLock,
                                         xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock,
                                         xShmBarrier, xShmUnmap,  xFetch,        xUnfetch};
    return m;
}

inline int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    std::memset(file->real, 0, static_cast<size_t>(realVfs()->szOsFile));
    int rc = realVfs()->xOpen(realVfs(), name, file->real, flags, outFlags);
    file->base.pMethods = file->real->pMethods ? &methods() : nullptr;
    return rc;
}

// Call once, before the first store opens.
inline void install() {
    static bool done = [] {
        realVfs() = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs = *realVfs();
        vfs.zName = "faulty-disk";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + realVfs()->szOsFile;
        vfs.xOpen = xOpen;
        vfs.pNext = nullptr;
        return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    }();
    (void)done;
}

// Makes the disk full while it lives.
struct Full {
    Full() { fullFlag() = true; }
    ~Full() { fullFlag() = false; }
    Full(const Full&) = delete;
    Full& operator=(const Full&) = delete;
};

}  // namespace faultydisk
