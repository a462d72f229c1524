// The sanitizers' settings, built in so that they hold however a test is started.

// An answer that makes the game eat memory ends that test, not the machine.
extern "C" const char* __asan_default_options() { return "hard_rss_limit_mb=3000:handle_abort=1"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The GL driver keeps a few blocks for the life of the process. A JVM's blocks are held from its own heap, which the
// leak checker doesn't read.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:/usr/lib/jvm/\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
