#ifndef PATIENCE_H
#define PATIENCE_H

namespace testsupport {

// How long a test waits for what a window, a link or the machine emulator is
// to do: a minute, ample for a sanitizer build on two busy cores. A wait
// ends as soon as what it waits for is there, so a passing test never waits
// this out; checks that something does not happen keep short bounds of
// their own.
constexpr int PatienceMs = 60000;

}

#endif
