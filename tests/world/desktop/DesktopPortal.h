#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "JsonLines.h"
#include "ObjectTree.h"

// The desktop portal on the session bus: Screenshot (a PNG it writes into its folder) and
// PickColor (always #336699, as 0.2, 0.4, 0.6) answered through a request object's Response,
// and the settings the program reads (no colour-scheme preference).
class DesktopPortal : public QObject
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");

    DesktopPortal(QDBusConnection connection, QString folder, JsonLines &calls, QObject *parent = nullptr);
    bool isUp() const { return m_up; }

private:
    // Opens the request object the caller listens on, answers with its path, and sends the
    // response (0 done, 2 failed) on it once the answer has gone.
    QDBusMessage request(const QDBusMessage &call, uint response, const QVariantMap &results);
    QString screenshot();

    ObjectTree m_tree;
    QString m_folder;
    JsonLines &m_calls;
    int m_shots = 0;
    quint64 m_requests = 0;
    bool m_up = false;
};
