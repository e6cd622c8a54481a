/*
 * Finds out, ahead of Qt, whether a window could be opened, and words the refusal when it could
 * not. DisplaySettings::ofProcess gathers the environment and Qt's own options;
 * findGraphicalDisplay turns them into a list of platforms and asks the connectors about each one,
 * first for its plugin and then for its display. The first platform that passes ends the search
 * with success, while a failure adds a Thai and an English reason and moves on. An X display that
 * answers with too few bits per pixel ends the search at once. When the list runs out, the reasons
 * are joined into one two-line message.
 */
#include "desktop/display_check.h"

#include "desktop/command_line.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QList>
#include <QPluginLoader>
#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
#define ADDER_SIM_X11_OR_WAYLAND 1
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace desktop {

namespace {

// One cause of failure in both languages. The two texts travel together so that the Thai and the
// English line list the same causes in the same order.
struct Reason {
    QString thai;
    QString english;
};

QString quoted(const QByteArray &name)
{
    return QLatin1Char('"') + QString::fromLocal8Bit(name) + QLatin1Char('"');
}

// Where a Wayland client connects: WAYLAND_DISPLAY as a path, or a name in
// XDG_RUNTIME_DIR, "wayland-0" when unset. Empty when there is no such
// directory.
QByteArray waylandSocketPath(const DisplaySettings &settings)
{
    // An empty variable counts as unset here, because qgetenv returns an empty array for both.
    const QByteArray name =
        settings.waylandDisplay.isEmpty() ? QByteArray("wayland-0") : settings.waylandDisplay;
    // An absolute path needs no runtime directory, so this test comes before the one for
    // XDG_RUNTIME_DIR.
    if (name.startsWith('/'))
        return name;
    if (settings.runtimeDir.isEmpty())
        return {};
    return settings.runtimeDir + '/' + name;
}

// The platforms Qt will try, in order: "wayland;xcb" is two, and anything
// after a colon is the plugin's own parameters. Without a platform, Qt on
// X11 and Wayland desktops tries Wayland (where it runs) and X11.
QList<QByteArray> platformsToTry(const DisplaySettings &settings)
{
    QList<QByteArray> platforms;
    if (settings.platform.isEmpty()) {
        // Either sign of a Wayland session puts Wayland first. X11 is added whether or not DISPLAY
        // is set, so that a missing DISPLAY can be reported as a reason.
        if (!settings.waylandDisplay.isEmpty() || settings.waylandSocket)
            platforms << QByteArray("wayland");
        platforms << QByteArray("xcb");
        return platforms;
    }
    for (const QByteArray &entry : settings.platform.split(';')) {
        const qsizetype colon = entry.indexOf(':');
        // Trimmed because findGraphicalDisplay compares the name exactly: " xcb" would not equal
        // "xcb".
        platforms << (colon < 0 ? entry : entry.left(colon)).trimmed();
    }
    return platforms;
}

#ifdef ADDER_SIM_X11_OR_WAYLAND

int connectX11(const QByteArray &display)
{
    // The connection Qt's xcb plugin will make, made and closed: it fails
    // as Qt would for a server that is not there or refuses us.
    int screenNumber = 0;
    // xcb_connect never returns null: a failed attempt also yields an object, which has to be
    // tested with xcb_connection_has_error and still released with xcb_disconnect.
    xcb_connection_t *connection = xcb_connect(display.constData(), &screenNumber);
    int depth = 0;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // The display's name picks the screen: ":0.1" gives screenNumber 1, so the iterator moves
        // one step. If the server has fewer screens, rem reaches 0 and the depth stays 0, which
        // the caller takes as no answer.
        for (int i = 0; screens.rem > 0 && i < screenNumber; ++i)
            xcb_screen_next(&screens);
        depth = screens.rem > 0 ? screens.data->root_depth : 0;
    }
    xcb_disconnect(connection);
    return depth;
}

bool connectWayland(const QByteArray &socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path, not equal to it, so that the zeroed structure still
    // ends it with a null byte. With the 108 bytes Linux gives sun_path, 107 is the longest path
    // accepted.
    if (socketPath.isEmpty() || std::size_t(socketPath.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int result = 0;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    ::close(fd);
    // Success means that something is listening on the socket, as nothing is sent over it. A
    // socket file left behind by a compositor that has ended refuses the connection and gives
    // false.
    return result == 0;
}

#else

int connectX11(const QByteArray &)
{
    // Any value from MinimumDepth (16) up would pass the check in findGraphicalDisplay; 0 would
    // read as a display that does not answer.
    return 24;
}

bool connectWayland(const QByteArray &)
{
    return true;
}

#endif

// The platforms @p loader's file offers, read from the file without loading
// it; none when it is not a platform plugin.
QByteArrayList platformKeys(const QPluginLoader &loader)
{
    const QJsonObject meta = loader.metaData();
    // A file that is no Qt plugin has empty metadata, so its IID is an empty string and fails this
    // test too. Looking for a part of the IID leaves the version at its end out of the comparison.
    if (!meta.value(QLatin1String("IID"))
             .toString()
             .contains(QLatin1String("QPlatformIntegrationFactoryInterface")))
        return {};
    QByteArrayList names;
    const QJsonArray keys =
        meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const QJsonValue &key : keys)
        names << key.toString().toUtf8();
    return names;
}

// Whether the file Qt names its plugin of @p platform by ("libqxcb.so" for
// xcb) in @p folder is that plugin and loads: then no other file of the
// folder need be read.
bool usualPluginLoads(const QString &folder, const QByteArray &platform)
{
    // A shortcut for the common case. A plugin whose file is named in another way is not missed:
    // false here only sends systemPlatformProblem on to read each file in the folder.
    const QString file = folder + QStringLiteral("/libq") +
                         QString::fromLatin1(platform.toLower()) + QStringLiteral(".so");
    if (!QFileInfo::exists(file))
        return false;
    // The loader's destructor does not unload the library, so a plugin loaded here stays in memory
    // after the function returns.
    QPluginLoader loader(file);
    for (const QByteArray &name : platformKeys(loader))
        if (name.compare(platform, Qt::CaseInsensitive) == 0)
            return loader.load();
    return false;
}

// Where Qt looks for platform plugins: the plugin path it is given, then
// "platforms" in each folder of QT_PLUGIN_PATH and in Qt's own plugin folder.
QString systemPlatformProblem(const QByteArray &platform, const QByteArray &pluginPath,
                              QByteArrayList *available)
{
    QStringList folders;
    if (!pluginPath.isEmpty())
        folders << QFile::decodeName(pluginPath);
    for (const QByteArray &folder : qgetenv("QT_PLUGIN_PATH").split(':'))
        if (!folder.isEmpty())
            folders << QFile::decodeName(folder) + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QString loadError;
    for (const QString &folder : folders) {
        // Returning here leaves the list of available names unfilled, which does no harm: the
        // caller reads it only when there is a problem.
        if (usualPluginLoads(folder, platform))
            return {};
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            QPluginLoader loader(file.absoluteFilePath());
            for (const QByteArray &name : platformKeys(loader)) {
                if (!available->contains(name))
                    *available << name;
                if (name.compare(platform, Qt::CaseInsensitive) != 0)
                    continue;
                // Qt loads the same file again, and finds it loaded.
                if (loader.load())
                    return {};
                // A file that fails to load does not end the search, since a later file or folder
                // may hold a working plugin of the same name. If none does, the last error is the
                // one reported.
                loadError = loader.errorString();
            }
        }
    }
    // "none" is a marker, not text for the user: findGraphicalDisplay compares against this exact
    // word to tell a missing plugin from one that does not load.
    return loadError.isEmpty() ? QStringLiteral("none") : loadError;
}

} // namespace

DisplaySettings DisplaySettings::ofProcess(const QStringList &arguments)
{
    DisplaySettings settings;
    settings.platform = qgetenv("QT_QPA_PLATFORM");
    settings.xDisplay = qgetenv("DISPLAY");
    settings.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    settings.runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    // Only the presence of the variable is recorded; the connection it names is not touched.
    settings.waylandSocket = !qgetenv("WAYLAND_SOCKET").isEmpty();
    settings.pluginPath = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    // Qt's own options win over the environment, as in Qt.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        // The loop stops before the last argument, so an option without a value is ignored. Taking
        // the value with ++i also keeps it from being read as an option itself. When an option is
        // repeated, the last one wins.
        const QString &argument = arguments[i];
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            settings.platform = arguments[++i].toLocal8Bit();
        else if (argument == QLatin1String("-display") || argument == QLatin1String("--display"))
            settings.xDisplay = arguments[++i].toLocal8Bit();
        else if (argument == QLatin1String("-platformpluginpath") ||
                 argument == QLatin1String("--platformpluginpath"))
            settings.pluginPath = arguments[++i].toLocal8Bit();
    }
    return settings;
}

DisplayConnectors DisplayConnectors::system()
{
    return {connectX11, connectWayland, systemPlatformProblem};
}

bool mayLackDisplay()
{
#ifdef ADDER_SIM_X11_OR_WAYLAND
    return true;
#else
    return false;
#endif
}

DisplayCheck findGraphicalDisplay(const DisplaySettings &settings,
                                  const DisplayConnectors &connectors)
{
    QList<Reason> reasons;
    bool displayReason = false; // a reason that a display gives, not a plugin
    // A platform alone is enough to go on: with "offscreen" and no display variables this is
    // false, and the search can still succeed.
    const bool nothingSet = settings.platform.isEmpty() && settings.xDisplay.isEmpty() &&
                            settings.waylandDisplay.isEmpty() && !settings.waylandSocket;
    if (nothingSet) {
        reasons << Reason{QStringLiteral("ไม่ได้ตั้งค่า DISPLAY หรือ WAYLAND_DISPLAY"),
                          QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")};
    } else {
        for (const QByteArray &platform : platformsToTry(settings)) {
            // Made anew for each platform, so the names in a message come from that platform's
            // lookup alone.
            QByteArrayList available;
            const QString problem =
                connectors.platformProblem
                    ? connectors.platformProblem(platform, settings.pluginPath, &available)
                    : QString();
            if (!problem.isEmpty()) {
                const QString there = QString::fromUtf8(available.join(", "));
                // The two-argument arg() fills both places in one pass, so a "%2" inside a
                // platform's name is not mistaken for a place to fill.
                if (problem == QLatin1String("none"))
                    reasons << Reason{QStringLiteral("Qt ไม่มีปลั๊กอินแพลตฟอร์มชื่อ %1 มีเพียง %2")
                                          .arg(quoted(platform), there),
                                      QStringLiteral("Qt has no platform plugin %1; there are %2")
                                          .arg(quoted(platform), there)};
                else
                    reasons << Reason{QStringLiteral("โหลดปลั๊กอินแพลตฟอร์ม %1 ของ Qt ไม่ได้: %2")
                                          .arg(quoted(platform), problem),
                                      QStringLiteral("Qt's platform plugin %1 does not load: %2")
                                          .arg(quoted(platform), problem)};
                continue;
            }
            // From here on the plugin is known to load, so whatever fails next is the display's
            // doing. This decides which of the two closing messages is used.
            displayReason = true;
            if (platform == "xcb") {
                if (settings.xDisplay.isEmpty()) {
                    reasons << Reason{QStringLiteral("ไม่ได้ตั้งค่า DISPLAY"),
                                      QStringLiteral("DISPLAY is not set")};
                    continue;
                }
                // Three outcomes: 24 is accepted, 8 is refused with its own message, and 0 becomes
                // a reason while the next platform is tried.
                const int depth = connectors.x11(settings.xDisplay);
                if (depth >= MinimumDepth)
                    return {true, {}};
                if (depth > 0)
                    return {false,
                            twoLines(QStringLiteral("จอ X %1 แสดงสีได้เพียง %2 บิตต่อพิกเซล "
                                                    "โปรแกรมนี้ต้องใช้อย่างน้อย %3 บิต")
                                         .arg(quoted(settings.xDisplay))
                                         .arg(depth)
                                         .arg(MinimumDepth),
                                     QStringLiteral("the X display %1 has only %2 bits per pixel; "
                                                    "the program needs at least %3")
                                         .arg(quoted(settings.xDisplay))
                                         .arg(depth)
                                         .arg(MinimumDepth))};
                reasons << Reason{
                    QStringLiteral("เชื่อมต่อกับจอ X %1 ไม่ได้").arg(quoted(settings.xDisplay)),
                    QStringLiteral("cannot connect to the X display %1")
                        .arg(quoted(settings.xDisplay))};
            } else if (platform.startsWith("wayland")) {
                // A connection handed down needs no socket path, so this comes before the path is
                // worked out.
                if (settings.waylandSocket)
                    return {true, {}};
                const QByteArray path = waylandSocketPath(settings);
                if (path.isEmpty()) {
                    reasons << Reason{QStringLiteral("ไม่ได้ตั้งค่า XDG_RUNTIME_DIR ของ Wayland"),
                                      QStringLiteral("XDG_RUNTIME_DIR is not set for Wayland")};
                    continue;
                }
                if (connectors.wayland(path))
                    return {true, {}};
                reasons << Reason{
                    QStringLiteral("เชื่อมต่อกับ Wayland %1 ไม่ได้").arg(quoted(path)),
                    QStringLiteral("cannot connect to the Wayland display %1").arg(quoted(path))};
            } else {
                // offscreen, minimal, eglfs, vnc, ...: no desktop needed.
                return {true, {}};
            }
        }
    }
    QStringList thai;
    QStringList english;
    for (const Reason &reason : reasons) {
        thai << reason.thai;
        english << reason.english;
    }
    // Reached with displayReason false only when each platform failed at its plugin; speaking of a
    // missing display would then mislead. If "wayland" has no plugin but "xcb" loads and DISPLAY
    // is unset, the message below is used instead, with both reasons in its brackets.
    if (!nothingSet && !displayReason)
        return {
            false,
            twoLines(QStringLiteral("เปิดหน้าต่างไม่ได้ (%1)").arg(thai.join(QStringLiteral(" และ "))),
                     QStringLiteral("cannot open a window (%1)")
                         .arg(english.join(QStringLiteral("; "))))};
    return {false,
            twoLines(QStringLiteral(
                         "ไม่พบจอแสดงผลแบบกราฟิก (%1) โปรดเปิดโปรแกรมนี้จากเมนูหรือเทอร์มินัลบนหน้าจอเดสก์ท็อป")
                         .arg(thai.join(QStringLiteral(" และ "))),
                     QStringLiteral("no graphical display found (%1); run it inside a desktop "
                                    "session")
                         .arg(english.join(QStringLiteral("; "))))};
}

} // namespace desktop
