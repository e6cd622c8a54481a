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
    QByteArray pluginPath;      ///< Qt's option -platformpluginpath, else
                                ///< QT_QPA_PLATFORM_PLUGIN_PATH

    /// The settings of this process, with its arguments.
    static DisplaySettings ofProcess(const QStringList &arguments);
};

/// Attempts to reach a display; the real ones connect, tests pass others.
struct DisplayConnectors {
    /// The bits per pixel of the display's default screen; 0 when it does
    /// not answer.
    int (*x11)(const QByteArray &display);
    bool (*wayland)(const QByteArray &socketPath);
    /// Empty when Qt finds a platform plugin of that name (in the plugin
    /// path, if given, and Qt's own plugin folders) and it loads; else why
    /// not, with the names of the platform plugins there are in
    /// @p available. Null: every platform is taken to be there.
    QString (*platformProblem)(const QByteArray &platform, const QByteArray &pluginPath,
                               QByteArrayList *available) = nullptr;

    /// libxcb's xcb_connect, a connection to the Wayland socket and Qt's
    /// platform plugins read and loaded with QPluginLoader.
    static DisplayConnectors system();
};

/// The fewest bits per pixel of an X screen the program draws on; Qt's
/// painting of text fails on 8-bit screens.
inline constexpr int MinimumDepth = 16;

/// Whether Qt will find a graphical display; when it will not, @c problem
/// is the two-line message (Thai, then English) for standard error.
struct DisplayCheck {
    bool found = false;
    QString problem;
};

/// Whether the program may start without a graphical display: on X11 and
/// Wayland systems. On Windows and macOS the desktop is always there.
bool mayLackDisplay();

/// Looks for the platform and the display Qt would use on an X11 or Wayland
/// system, before Qt does and aborts without them: each platform asked for
/// must have a plugin that loads; one that needs no display (offscreen,
/// minimal, ...) is then taken at its word; X11 (of at least MinimumDepth
/// bits per pixel) and Wayland are connected to and let go again.
DisplayCheck findGraphicalDisplay(const DisplaySettings &settings,
                                  const DisplayConnectors &connectors);

} // namespace desktop
