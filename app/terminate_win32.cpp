// The static C++ runtime's own terminate handler names the type of an
// uncaught exception on stderr, and to do so links a demangler of some
// 45 KiB into the .exe. A GUI program has no console to read it on, so
// this one, which the linker takes in its place, only ends the program as
// that one ends it.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
