#include "forms/Unmapping.h"

#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>

namespace {

// The two requests of the core protocol's wl_surface used here, by their
// opcodes there, sent through the client library that Qt's Wayland platform
// has loaded already (the programs do not link it themselves).
struct wl_proxy;
constexpr std::uint32_t SurfaceAttach = 1;
constexpr std::uint32_t SurfaceCommit = 6;
using MarshalFlags = wl_proxy* (*)(wl_proxy*, std::uint32_t, const void*, std::uint32_t, std::uint32_t, ...);
using GetVersion = std::uint32_t (*)(wl_proxy*);

struct ClientLibrary {
    MarshalFlags marshal = nullptr;
    GetVersion version = nullptr;

    ClientLibrary() {
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!library) return;
        marshal = reinterpret_cast<MarshalFlags>(dlsym(library, "wl_proxy_marshal_flags"));
        version = reinterpret_cast<GetVersion>(dlsym(library, "wl_proxy_get_version"));
    }
};

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void UnmapBeforeClosing(QWidget* window) {
    if (!OnWayland()) return;
    QWindow* handle = window ? window->windowHandle() : nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!handle || !handle->isVisible() || !native) return;
    static const ClientLibrary client;
    auto* surface = static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", handle));
    if (!surface || !client.marshal || !client.version) return;
    const std::uint32_t version = client.version(surface);
    client.marshal(surface, SurfaceAttach, nullptr, version, 0, nullptr, 0, 0);
    client.marshal(surface, SurfaceCommit, nullptr, version, 0);
}
