// oskelund-keeper APP PROGRAM [ARGUMENT...]
//
// Runs the program and stays between it and the app, whose process id is APP. Every process that the program
// starts and leaves behind, even one that has left its session and process group, falls to a keeper when its
// parent ends, since a keeper asks the system for orphans of its line. When the program has ended, when the
// app asks (SIGTERM) or when the app ends in any way, even killed, the keeper ends them all, and then itself,
// with the program's exit code (127 when it could not be started).
//
// It keeps the program through a second keeper of its own, which it watches as the app watches it: so that
// whichever of the two is killed on its own, the other still ends all that the program left.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The number that a text of digits spells, or -1.
long number(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return -1;
    long value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

// The parent of a process as /proc tells it, or -1 once it has gone.
long parentOf(int proc, const char* pid)
{
    char path[32] = {};
    std::string_view(pid).copy(path, 20);
    std::string_view("/stat").copy(path + std::string_view(path).size(), 5);
    const int stat = ::openat(proc, path, O_RDONLY | O_CLOEXEC);
    if (stat < 0)
        return -1;
    char text[1024];
    const ssize_t size = ::read(stat, text, sizeof text);
    ::close(stat);
    if (size <= 0)
        return -1;
    // After the name in brackets, which may hold anything: " S PPID ...".
    const std::string_view line(text, size_t(size));
    const size_t name = line.rfind(')');
    if (name == std::string_view::npos || name + 4 > line.size())
        return -1;
    const std::string_view rest = line.substr(name + 4);
    return number(rest.substr(0, rest.find(' ')));
}

void killChildrenOf(pid_t self)
{
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0)
        return;
    alignas(dirent64) char entries[8192];
    for (ssize_t size; (size = ::getdents64(proc, entries, sizeof entries)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            const long pid = number(entry->d_name);
            if (pid > 0 && parentOf(proc, entry->d_name) == self)
                ::kill(pid_t(pid), SIGKILL);
        }
    }
    ::close(proc);
}

int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `start` in a child, and ends the child and all that falls to this process once the child has ended,
// once SIGTERM comes or once `owner` has ended. Returns the child's exit code; `start` returns its own.
template <typename Start>
int keep(pid_t owner, Start start)
{
    // Both are awaited below, and held until then, so that neither is lost nor ends the keeper early.
    sigset_t awaited, before;
    sigemptyset(&awaited);
    sigaddset(&awaited, SIGTERM);
    sigaddset(&awaited, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &awaited, &before);
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &standard, nullptr);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);

    const pid_t child = ::fork();
    if (child == 0) {
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        ::_exit(start());
    }
    int exitCode = child < 0 ? 127 : 128 + SIGKILL;
    // The owner may have gone before the keeper asked to hear of it.
    bool ending = child < 0 || ::getppid() != owner;
    while (!ending) {
        const int signal = ::sigwaitinfo(&awaited, nullptr);
        if (signal == SIGTERM)
            ending = true;
        if (signal != SIGCHLD)
            continue;
        int status = 0;
        for (pid_t ended; (ended = ::waitpid(-1, &status, WNOHANG)) > 0;) {
            if (ended == child) {
                exitCode = exitCodeOf(status);
                ending = true;
            }
        }
    }
    // Each round ends the keeper's children; their own children then fall to it for the next round.
    const pid_t self = ::getpid();
    for (;;) {
        killChildrenOf(self);
        int status = 0;
        const pid_t ended = ::waitpid(-1, &status, 0);
        if (ended == child)
            exitCode = exitCodeOf(status);
        if (ended < 0 && errno != EINTR)
            break;
    }
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || number(argv[1]) <= 0)
        return 127;
    const pid_t app = pid_t(number(argv[1]));
    // A group of its own, which a key pressed in the app's terminal does not reach: the app's end does.
    ::setpgid(0, 0);
    const pid_t keeper = ::getpid();
    return keep(app, [&] {
        return keep(keeper, [&] {
            ::execvp(argv[2], argv + 2);
            return 127;
        });
    });
}
