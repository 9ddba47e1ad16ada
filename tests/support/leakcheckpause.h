#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Tessaro::Test {

// Stops LeakSanitizer from tracking allocations while it lives. Used only
// around set-up done by system libraries that keep objects until exit
// (Qt's offscreen platform, Mesa's GL drivers), so that project leaks stay
// visible without suppressing whole libraries.
class LeakCheckPause
{
public:
    LeakCheckPause()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~LeakCheckPause()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

} // namespace Tessaro::Test
