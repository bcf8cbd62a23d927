#pragma once

#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

// Screen captures into the user's screenshot folder: through the desktop's screenshot portal
// where one runs, else through the first screenshot tool installed. Every click is a capture of
// its own; nothing is shown about it afterwards.
class ScreenCapture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Mode { area, window, screen };
    Q_ENUM(Mode)
    enum class Tool { gnomeScreenshot, spectacle, scrot };

    // The user waits on the tool while picking an area or a window.
    static constexpr std::chrono::minutes timeLimit{5};

    struct Folders
    {
        QString pictures; // the XDG pictures folder
        QString desktop;  // the XDG desktop folder
        QString home;
    };
    // <pictures>/Screenshots when it is a folder, else the desktop folder when it is one, else
    // home. Without arguments, the user's folders.
    static QString folder();
    static QString folder(const Folders &folders);
    // "Screenshot 2025-01-31 at 14.05.09.png", in `zone`, whatever the user's language.
    static QString fileName(const QDateTime &date, const QTimeZone &zone = QTimeZone::systemTimeZone());
    // `name` in `folder`, or with " (2)", " (3)", … before ".png" while that is taken.
    static QString uniquePath(const QString &folder, const QString &name,
                              const std::function<bool(const QString &)> &taken);

    // The installed tools in the order they are tried: the desktop's own first.
    static QList<Tool> tools(const QString &currentDesktop);
    static QString toolName(Tool tool);
    static QStringList toolArguments(Tool tool, Mode mode, const QString &path);

    struct Options
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Folders searched for the tools; none: PATH.
        std::optional<QStringList> searchPath;
        QString currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
        std::function<QString()> folder;   // none: folder()
        std::function<QDateTime()> now;    // none: the clock
        QTimeZone zone = QTimeZone::systemTimeZone();
        std::chrono::milliseconds timeLimit = ScreenCapture::timeLimit;
    };

    explicit ScreenCapture(Options options, QObject *parent = nullptr);

    static ScreenCapture &shared();
    static ScreenCapture *create(QQmlEngine *, QJSEngine *);

    // Starts a capture and returns at once.
    Q_INVOKABLE void run(ScreenCapture::Mode mode);
    // Tests learn where it ended: the file written, or empty when nothing was.
    void run(Mode mode, std::function<void(QString)> done);

private:
    struct Capture;
    void tryPortal(const std::shared_ptr<Capture> &capture);
    void portalAnswered(const std::shared_ptr<Capture> &capture, uint response, const QVariantMap &results);
    void tryTools(const std::shared_ptr<Capture> &capture);
    void finish(const std::shared_ptr<Capture> &capture, bool written);

    Options m_options;
    QSet<QString> m_inFlight;
    quint64 m_tokens = 0;
};
