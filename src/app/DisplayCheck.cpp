#include "app/DisplayCheck.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Connects to the X server once, through the library Qt's own X plugin uses, loaded at run time.
// Unknown (true) when the library is not there: Qt then says itself what it misses.
bool CanReachXServer()
{
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return true;
    auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
    bool reached = true;
    if (connect && hasError && disconnect) {
        void* connection = connect(nullptr, nullptr);
        reached = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(library);
    return reached;
}

}  // namespace

std::string MissingDisplayReason()
{
    if (Variable("QT_QPA_PLATFORM") || Variable("WAYLAND_DISPLAY"))
        return {};
    const char* display = Variable("DISPLAY");
    if (!display)
        return "no display (DISPLAY is not set)";
    if (!CanReachXServer())
        return std::string("cannot reach the display \"") + display + "\"";
    return {};
}
