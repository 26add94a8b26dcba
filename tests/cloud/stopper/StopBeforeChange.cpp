// Loaded into a test's child process ahead of the C library: it counts the calls that change the files of one
// folder (each write, creation, cut, link, rename and removal) and stops the process just before the one
// numbered OSKELUND_STOP_AT, so that the test can kill it there.
//
//   OSKELUND_STOP_FOLDER  the folder, as an absolute path
//   OSKELUND_STOP_AT      the number of the change, from 1; 0 or none counts only
//   OSKELUND_STOP_COUNT   a file that receives the number of changes when the process ends normally
//   OSKELUND_FULL_WHILE   a file outside the folder: while it exists, every write to the folder's files fails
//                         as on a full disk, and changes nothing

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Initialised with a constant, so the count is ready before any constructor in the process can
// make a hooked call. Being atomic, it gives each change a number of its own, even when several
// threads write at once.
std::atomic<long> changes{0};

// Read once, at the first call; later changes to the environment have no effect. Null when the
// variable is not set, and then no path or handle counts as inside.
const char* folder()
{
    static const char* const path = std::getenv("OSKELUND_STOP_FOLDER");
    return path;
}

bool inFolder(const char* path)
{
    const char* root = folder();
    if (!root || !path)
        return false;
    const std::size_t length = std::strlen(root);
    // The slash keeps out neighbours that share the prefix: with the folder /tmp/a, /tmp/a/x is
    // inside, but /tmp/ab and /tmp/a itself are not. The folder must therefore be given without a
    // closing slash. Once the prefixes are equal, path[length] is at worst the terminator.
    return std::strncmp(path, root, length) == 0 && path[length] == '/';
}

// A write brings only a descriptor, so its path is read from the link that the kernel keeps under
// /proc. Pipes and sockets have links that are no absolute path, and so fall outside the folder.
bool handleInFolder(int handle)
{
    if (!folder() || handle < 0)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", handle);
    char target[4096];
    // A failed readlink sets errno, which the caller of the hooked function must not see.
    const int saved = errno;
    // readlink adds no terminator, so one byte is kept back for it.
    const ssize_t length = readlink(link, target, sizeof target - 1);
    errno = saved;
    if (length <= 0)
        return false;
    target[length] = '\0';
    return inFolder(target);
}

// Must be called before the real function: at the stop, changes 1 to stopAt - 1 have been passed
// on and this one has not. With 3, two have gone through and the third is pending. Counting starts
// at 1, so 0 never matches. SIGSTOP cannot be caught or ignored; if the process is continued
// instead of killed, the pending change goes ahead.
void change()
{
    static const long stopAt =
        std::getenv("OSKELUND_STOP_AT") ? std::atol(std::getenv("OSKELUND_STOP_AT")) : 0;
    if (++changes == stopAt)
        raise(SIGSTOP);
}

bool diskFull()
{
    // Only the marker's path is kept; its existence is checked anew at each write, so a test can
    // fill and free the disk while the process runs.
    static const char* const marker = std::getenv("OSKELUND_FULL_WHILE");
    return marker && access(marker, F_OK) == 0;
}

bool changing(int flags)
{
    // O_TMPFILE is made of several bits and shares one with O_DIRECTORY, so all of them must be
    // present; a mere overlap would count the plain opening of a directory.
    return (flags & (O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

// RTLD_NEXT looks behind this library in the search order, so a wrapper finds the function it
// hides and not itself. The cast is unchecked: Function must match the real signature exactly.
template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The destructor of this global object runs at a normal exit only; a killed process leaves no
// count.
struct Count {
    ~Count()
    {
        if (const char* path = std::getenv("OSKELUND_STOP_COUNT")) {
            if (FILE* file = std::fopen(path, "w")) {
                std::fprintf(file, "%ld\n", changes.load());
                std::fclose(file);
            }
        }
    }
} count;

} // namespace

extern "C" {

ssize_t write(int handle, const void* data, size_t size)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (handleInFolder(handle)) {
        // Tested before change(), so a refused write takes no number and cannot be the one to stop
        // at.
        if (diskFull()) {
            errno = ENOSPC;
            return -1;
        }
        change();
    }
    return next(handle, data, size);
}

int ftruncate(int handle, off_t size)
{
    static const auto next = real<int (*)(int, off_t)>("ftruncate");
    if (handleInFolder(handle))
        change();
    return next(handle, size);
}

// A symbol of its own, which programs built for large files call in place of ftruncate; each
// wrapper looks up its namesake.
int ftruncate64(int handle, off_t size)
{
    static const auto next = real<int (*)(int, off_t)>("ftruncate64");
    if (handleInFolder(handle))
        change();
    return next(handle, size);
}

// The flags alone decide: O_CREAT on a file that already exists is counted too, while an opening
// without any of these flags passes uncounted, its mode handed on as 0. The name serves both as
// the function defined and as the symbol looked up.
#define OPEN(name)                                                                                           \
    int name(const char* path, int flags, ...)                                                               \
    {                                                                                                        \
        static const auto next = real<int (*)(const char*, int, ...)>(#name);                                \
        va_list rest;                                                                                        \
        va_start(rest, flags);                                                                               \
        const mode_t mode = changing(flags) ? va_arg(rest, mode_t) : 0;                                      \
        va_end(rest);                                                                                        \
        if (changing(flags) && inFolder(path))                                                               \
            change();                                                                                        \
        return next(path, flags, mode);                                                                      \
    }
OPEN(open)
OPEN(open64)

#define OPENAT(name)                                                                                         \
    int name(int at, const char* path, int flags, ...)                                                       \
    {                                                                                                        \
        static const auto next = real<int (*)(int, const char*, int, ...)>(#name);                           \
        va_list rest;                                                                                        \
        va_start(rest, flags);                                                                               \
        const mode_t mode = changing(flags) ? va_arg(rest, mode_t) : 0;                                      \
        va_end(rest);                                                                                        \
        if (changing(flags) && inFolder(path))                                                               \
            change();                                                                                        \
        return next(at, path, flags, mode);                                                                  \
    }
OPENAT(openat)
OPENAT(openat64)

int rename(const char* from, const char* to)
{
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    // A move into or out of the folder changes it as well; a move within it still counts once.
    if (inFolder(from) || inFolder(to))
        change();
    return next(from, to);
}

int renameat(int fromAt, const char* from, int toAt, const char* to)
{
    static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    if (inFolder(from) || inFolder(to))
        change();
    return next(fromAt, from, toAt, to);
}

int renameat2(int fromAt, const char* from, int toAt, const char* to, unsigned flags)
{
    static const auto next = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    if (inFolder(from) || inFolder(to))
        change();
    return next(fromAt, from, toAt, to, flags);
}

int link(const char* from, const char* to)
{
    static const auto next = real<int (*)(const char*, const char*)>("link");
    // Only the new name matters, as linking leaves the folder of the old one as it was.
    if (inFolder(to))
        change();
    return next(from, to);
}

int linkat(int fromAt, const char* from, int toAt, const char* to, int flags)
{
    static const auto next = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (inFolder(to))
        change();
    return next(fromAt, from, toAt, to, flags);
}

int unlink(const char* path)
{
    static const auto next = real<int (*)(const char*)>("unlink");
    // Counted before the outcome is known, so a removal that fails takes a number too.
    if (inFolder(path))
        change();
    return next(path);
}

int unlinkat(int at, const char* path, int flags)
{
    static const auto next = real<int (*)(int, const char*, int)>("unlinkat");
    if (inFolder(path))
        change();
    return next(at, path, flags);
}

} // extern "C"
