#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace desktop {

/// What chooses the display that Qt will open: the platform (Qt's option
/// -platform, else QT_QPA_PLATFORM) and the displays the environment names.
struct DisplaySettings {
    QByteArray platform;        ///< "xcb", "wayland;xcb", "offscreen", ... or empty
    QByteArray xDisplay;        ///< Qt's option -display, else DISPLAY
    QByteArray waylandDisplay;  ///< WAYLAND_DISPLAY
    QByteArray runtimeDir;      ///< XDG_RUNTIME_DIR, where Wayland sockets live
    bool waylandSocket = false; ///< WAYLAND_SOCKET: a connection handed down

    /// The settings of this process, with its arguments.
    static DisplaySettings ofProcess(const QStringList &arguments);
};

/// Attempts to reach a display; the real ones connect, tests pass others.
struct DisplayConnectors {
    bool (*x11)(const QByteArray &display);
    bool (*wayland)(const QByteArray &socketPath);

    /// libxcb's xcb_connect and a connection to the Wayland socket.
    static DisplayConnectors system();
};

/// Whether Qt will find a graphical display; when it will not, @c problem
/// is the two-line message (Thai, then English) for standard error.
struct DisplayCheck {
    bool found = false;
    QString problem;
};

/// Whether the program may start without a graphical display: on X11 and
/// Wayland systems. On Windows and macOS the desktop is always there.
bool mayLackDisplay();

/// Looks for the display Qt would use on an X11 or Wayland system, without
/// loading Qt's platform plugins: a platform that needs no display
/// (offscreen, minimal, ...) is taken at its word; X11 and Wayland are
/// connected to and let go again.
DisplayCheck findGraphicalDisplay(const DisplaySettings &settings,
                                  const DisplayConnectors &connectors);

} // namespace desktop
