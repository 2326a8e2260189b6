#pragma once

// For the targets that hand the fuzzer's bytes to Qt's JSON parser, in the
// one source file of such a target.
//
// Qt's JSON parser (5.15) loses the first value of a key that an object holds
// twice; that leak is Qt's, not the reader's. Full stacks let the suppression
// name the parser.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}
