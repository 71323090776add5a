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

extern "C" const char* __tsan_default_options() {
    return "halt_on_error=0:second_deadlock_stack=1:suppressions=" MERIVAND_SANITIZER_DIR "/tsan.supp";
}
