// The sanitizers' options that every sanitized test program and fuzz target starts with (the
// environment's own options are read after these and win): an undefined-behaviour report stops
// the program, and the suppressions of this folder apply, so a program run by hand behaves as
// it does under ctest.
#ifndef MERIVAND_SANITIZER_DIR
#error "MERIVAND_SANITIZER_DIR must name tests/sanitizers"
#endif

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" MERIVAND_SANITIZER_DIR "/ubsan.supp";
}

// The tests that kill a child process mid-write fork after threads have started; the child
// only writes and dies, so it may go on (TSan would otherwise refuse every such fork).
extern "C" const char* __tsan_default_options() {
    return "halt_on_error=0:second_deadlock_stack=1:die_after_fork=0:suppressions=" MERIVAND_SANITIZER_DIR
           "/tsan.supp";
}
