#pragma once
// QF_ADDRESS_CHECKED is 1 in a build under the address checker, which pools of our own must
// let see each object freed, and 0 otherwise.

#if defined(__SANITIZE_ADDRESS__)
#define QF_ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QF_ADDRESS_CHECKED 1
#endif
#endif

#ifndef QF_ADDRESS_CHECKED
#define QF_ADDRESS_CHECKED 0
#endif

#if QF_ADDRESS_CHECKED
#include <sanitizer/asan_interface.h>
#define QF_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define QF_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define QF_POISON(at, size) ((void)(at), (void)(size))
#define QF_UNPOISON(at, size) ((void)(at), (void)(size))
#endif
