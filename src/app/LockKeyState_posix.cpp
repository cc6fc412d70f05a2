// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LockKeyState.h"

#include <dlfcn.h>

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// The few Xlib entry points needed, loaded at run time so that the editor does not link Xlib.
struct SXkb {
    using Display = void;
    using Atom = unsigned long;
    using InternAtomFn = Atom (*)(Display*, const char*, int);
    using GetNamedIndicatorFn = int (*)(Display*, Atom, int*, int*, void*, int*);

    SXkb()
    {
        library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        internAtom = reinterpret_cast<InternAtomFn>(dlsym(library, "XInternAtom"));
        getNamedIndicator = reinterpret_cast<GetNamedIndicatorFn>(dlsym(library, "XkbGetNamedIndicator"));
    }

    // Atoms are looked up once: each lookup is a round trip to the X server.
    std::optional<bool> Indicator(Display* display, int index) const
    {
        static const char* const kNames[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
        if (!internAtom || !getNamedIndicator)
            return std::nullopt;
        Atom& atom = atoms[index];
        if (atom == 0)
            atom = internAtom(display, kNames[index], 1);
        int on = 0;
        if (atom == 0 || !getNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
            return std::nullopt;
        return on != 0;
    }

    void* library = nullptr;
    InternAtomFn internAtom = nullptr;
    GetNamedIndicatorFn getNamedIndicator = nullptr;
    mutable Atom atoms[3] = {};
};

void* X11Display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? static_cast<void*>(x11->display()) : nullptr;
}

}  // namespace

SLockKeyState QueryLockKeys()
{
    void* display = X11Display();
    if (!display)
        return {};
    static const SXkb xkb;
    return {xkb.Indicator(display, 0), xkb.Indicator(display, 1), xkb.Indicator(display, 2)};
}

SLockKeyState LockKeysFromEvent(const QKeyEvent& event)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    constexpr quint32 kLockMask = 0x02;  // X11 LockMask
    constexpr quint32 kNumMask = 0x10;   // Mod2Mask, where X servers put Num Lock
    const quint32 state = event.nativeModifiers();
    return {(state & kLockMask) != 0, (state & kNumMask) != 0, std::nullopt};
}
