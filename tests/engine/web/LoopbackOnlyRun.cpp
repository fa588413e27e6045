// Every test run reaches only this machine, also when the tests are started by hand: set before
// any test runs, and inherited by the game binaries that tests start.
#include <cstdlib>

namespace {
const bool kLoopbackOnly = (::setenv("TIBERON_NETWORK", "loopback", 1), true);
}  // namespace
