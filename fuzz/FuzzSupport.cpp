// Shared by every fuzz program: sanitizer settings, so a target run by hand behaves as in CI.

extern "C" const char *__asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1";
}

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Caches that Qt and the system libraries fill once and keep for the life of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libicuuc.so\n"
           "leak:libfontconfig.so\n"
           "leak:libglib-2.0.so\n";
}
