// The sanitizers' run-time settings for the test programs of a sanitizer build (QV_SANITIZE), built into
// the programs so that they hold however a test is started: the first fault or leak ends the program
// with its stack, and a stack frame used after its function returned counts as a fault too.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}  // extern "C"
