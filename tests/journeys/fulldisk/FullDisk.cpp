/*
 * Makes writes into one chosen folder fail with ENOSPC, while other writes go on to the next
 * definition of the same function. Each wrapper at the end first asks refuses, which turns the
 * handle into a path and compares it with the folder that fillFolder stored. The flag and the
 * count are atomic and the mutex guards the folder's name, so writes may come from several
 * threads.
 */
#include "journeys/fulldisk/FullDisk.h"

#include <QByteArray>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

namespace oskelund::test {
namespace {

std::mutex guard;
QByteArray fullFolder; // with a slash at its end; empty while nothing is full
std::atomic<bool> full{false};
std::atomic<int> refused{0};

// RTLD_NEXT searches past the object that holds this code; a plain lookup could find the wrapper
// itself, which would then call itself without end.
template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Whether the handle is a file inside the full folder. Keeps errno as it was.
bool refuses(int handle)
{
    if (!full)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", handle);
    char target[4096];
    const int saved = errno;
    const ssize_t length = readlink(link, target, sizeof target - 1);
    errno = saved;
    if (length <= 0)
        return false;
    const std::lock_guard lock(guard);
    // The slash at the end keeps siblings out: /tmp/a/ matches /tmp/a/x but not /tmp/ab/x.
    if (std::strncmp(target, fullFolder.constData(), std::size_t(fullFolder.size())) != 0)
        return false;
    ++refused;
    errno = ENOSPC;
    return true;
}

} // namespace

void fillFolder(const QString& folder)
{
    const std::lock_guard lock(guard);
    fullFolder = folder.toLocal8Bit() + '/';
    refused = 0;
    // Set last, so a write that sees the flag turn on finds the folder already stored.
    full = true;
}

void emptyFolder()
{
    // The count stays readable until the next fillFolder.
    full = false;
}

int refusedWrites()
{
    return refused;
}

} // namespace oskelund::test

using oskelund::test::real;
using oskelund::test::refuses;

extern "C" {

ssize_t write(int handle, const void* data, size_t size)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return refuses(handle) ? -1 : next(handle, data, size);
}

ssize_t pwrite(int handle, const void* data, size_t size, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return refuses(handle) ? -1 : next(handle, data, size, offset);
}

ssize_t pwrite64(int handle, const void* data, size_t size, off64_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return refuses(handle) ? -1 : next(handle, data, size, offset);
}

ssize_t writev(int handle, const struct iovec* parts, int count)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    return refuses(handle) ? -1 : next(handle, parts, count);
}

} // extern "C"
