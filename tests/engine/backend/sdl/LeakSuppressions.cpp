// The window tests load SDL's video, OpenGL (Mesa) and D-Bus, which keep some memory for the life
// of the process, and SDL unloads the OpenGL libraries when its video stops, so LeakSanitizer
// cannot even name them. Keep those libraries loaded, and leave their allocations out of the
// leak report; a leak with a frame of ours below such a library is still reported only if it does
// not pass through them, so these stay narrow.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the sanitizer's hook
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGL.so\n"
           "leak:libglapi.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n";
}

namespace {

struct KeepOpenGlLoaded {
    KeepOpenGlLoaded() {
        for (const char* lib : {"libGL.so.1", "libGLX_mesa.so.0", "libglapi.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
    }
} keepOpenGlLoaded;

}  // namespace
