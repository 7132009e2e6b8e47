// The browser build's C library declares these but has no processes to start and no cores to choose
// from: they fail as on a system without them, and their callers say so (a sweep cannot start its
// runs; the cores are counted another way).
#include <sched.h>
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const*, char* const*) {
    return ENOSYS;
}

extern "C" int sched_getaffinity(pid_t, size_t, cpu_set_t*) {
    errno = ENOSYS;
    return -1;
}

extern "C" int __sched_cpucount(size_t, const cpu_set_t*) {
    return 0;
}
