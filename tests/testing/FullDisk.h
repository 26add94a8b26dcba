#pragma once

#include <sys/resource.h>

#include <csignal>

namespace oskelund::test {

// While one exists, every write to a file fails. Unlike a read-only folder, this stops root as well.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit nothing{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace oskelund::test
