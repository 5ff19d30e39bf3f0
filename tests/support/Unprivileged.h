#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testsupport {

struct UnprivilegedRun {
    bool ran = false;      // the body ran to its end; `report` is what it returned
    bool skipped = false;  // root could not become another user here
    std::string report;
    std::string why;  // when it did not run
};

// Runs `body` in a child process as a user whom file permissions bind: the caller itself
// when it is not root, otherwise "nobody" (uid and gid 65534), since root passes every
// permission check. The body returns a text report for the parent to check. The child
// makes its own files: a folder it creates with mkdtemp under /tmp is its own.
inline UnprivilegedRun RunUnprivileged(const std::function<std::string()>& body) {
    UnprivilegedRun run;
    int out[2];
    if (::pipe(out) != 0) {
        run.why = "no pipe";
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        run.why = "no fork";
        return run;
    }
    if (child == 0) {
        ::close(out[0]);
        if (::geteuid() == 0) {
            const gid_t nobodyGroup = 65534;
            if (::setgroups(1, &nobodyGroup) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 ||
                ::geteuid() == 0)
                ::_exit(77);
        }
        const std::string report = body();
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t n = ::write(out[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(done == report.size() ? 0 : 1);
    }
    ::close(out[1]);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        run.skipped = true;
        run.why = "root could not become an unprivileged user (setuid to 65534 failed)";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.why = "the unprivileged child ended with status " + std::to_string(status);
    } else {
        run.ran = true;
    }
    return run;
}

}  // namespace testsupport
