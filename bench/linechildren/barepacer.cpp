// The serial benchmark's peer: the barest program that paces bytes on a
// serial line by the same rule as ours, to show what the line itself costs
// any program on this computer. It opens a pseudo-terminal, reads its
// other side from a child process the way the machine emulator reads it
// (woken by poll, then everything there is, 4096 bytes at a time, without
// blocking), opens the line's side as a serial port is opened (raw, 115200
// baud, without blocking) and writes the bytes one per write() call, the
// next one at the previous call's return + one byte time + the pause: a
// sleep until shortly before, then a wait on the clock. It changes neither
// its priority nor its timer slack.
//
//   brivolte_barepacer <bytes> <byte ns> <pause ns> <spin ns>
//
// prints "LINE <ns> <writing ns> <writes> <shortest silence ns> <late ns>"
// and exits: the time from the first write's start until the line is free
// after the last byte (its write's return + one byte time + the pause),
// the time inside the write calls, their count, the shortest silence after
// a byte by the program's own clock readings, and how much later than
// allowed the writes began, in sum.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

long long nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void readAsTheEmulator(int master)
{
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    pollfd watched { master, POLLIN, 0 };
    char chunk[4096];
    while (poll(&watched, 1, -1) >= 0 || errno == EINTR) {
        ssize_t count = 0;
        while ((count = read(master, chunk, sizeof chunk)) > 0) {
        }
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
            return;
    }
}

bool writeOne(int fd, char byte)
{
    while (true) {
        const ssize_t count = write(fd, &byte, 1);
        if (count == 1)
            return true;
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd watched { fd, POLLOUT, 0 };
        poll(&watched, 1, 20);
    }
}

void waitUntil(long long deadline, long long spin)
{
    const long long wakeAt = deadline - spin;
    if (wakeAt > nowNs()) {
        const timespec at { time_t(wakeAt / 1000000000LL), long(wakeAt % 1000000000LL) };
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
        }
    }
    while (nowNs() < deadline) {
    }
}

}

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s <bytes> <byte ns> <pause ns> <spin ns>\n", argv[0]);
        return 2;
    }
    const long bytes = atol(argv[1]);
    const long long byteNs = atoll(argv[2]);
    const long long pauseNs = atoll(argv[3]);
    const long long spinNs = atoll(argv[4]);

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return 1;
    const char* name = ptsname(master);
    const int line = name ? open(name, O_RDWR | O_NOCTTY | O_NONBLOCK) : -1;
    if (line < 0)
        return 1;
    termios settings {};
    tcgetattr(line, &settings);
    cfmakeraw(&settings);
    cfsetispeed(&settings, B115200);
    cfsetospeed(&settings, B115200);
    tcsetattr(line, TCSANOW, &settings);

    const pid_t reader = fork();
    if (reader == 0) {
        close(line);
        readAsTheEmulator(master);
        _exit(0);
    }
    if (reader < 0)
        return 1;
    close(master);

    long long writing = 0;
    long long late = 0;
    long long shortestSilence = -1;
    long long allowed = 0;
    long long lineFree = 0;
    long long first = 0;
    for (long i = 0; i < bytes; ++i) {
        if (i > 0)
            waitUntil(allowed, spinNs);
        const long long started = nowNs();
        if (!writeOne(line, char(i * 7)))
            return 1;
        const long long returned = nowNs();
        if (i == 0) {
            first = started;
        } else {
            late += started - allowed;
            if (shortestSilence < 0 || started - lineFree < shortestSilence)
                shortestSilence = started - lineFree;
        }
        writing += returned - started;
        lineFree = returned + byteNs;
        allowed = lineFree + pauseNs;
    }
    waitUntil(allowed, spinNs);
    const long long total = nowNs() - first;
    close(line);
    kill(reader, SIGTERM);
    waitpid(reader, nullptr, 0);
    printf("LINE %lld %lld %ld %lld %lld\n", total, writing, bytes, shortestSilence, late);
    return 0;
}
