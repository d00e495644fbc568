// The font libraries keep caches for the life of the process on purpose; the leak checker
// is told so here, so that tests and fuzz targets run clean however they are started.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n";
}
