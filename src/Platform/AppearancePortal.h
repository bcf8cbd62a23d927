#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariant>

#include <functional>
#include <optional>

// The desktop's light or dark preference, from the settings portal
// (org.freedesktop.appearance color-scheme: 1 prefers dark) and its change signal. Only the
// portal's own signals count; a bus without a portal says nothing, and the caller falls back.
class AppearancePortal : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *service = "org.freedesktop.portal.Desktop";
    static constexpr const char *path = "/org/freedesktop/portal/desktop";
    static constexpr const char *interface = "org.freedesktop.portal.Settings";

    explicit AppearancePortal(QObject *parent = nullptr);
    AppearancePortal(const QDBusConnection &bus, QObject *parent = nullptr);

    // Asks the portal once; `done` gets the answer, or nothing when there is no portal or its
    // answer is not a colour scheme.
    void read(std::function<void(std::optional<bool> dark)> done);
    // Why the last read brought nothing: the portal's error, or an answer that did not read;
    // empty after an answer, and where the desktop has no such portal or setting at all.
    QString lastFailure() const { return m_failure; }

    // Whether a color-scheme value means dark. The value may come wrapped in variants, as the
    // portal's Read returns it. Nothing for anything but an unsigned 32-bit number.
    static std::optional<bool> isDark(const QVariant &value);
    // Whether the application's palette, as the desktop's theme set it, is dark: what counts
    // where no portal answers.
    static bool paletteIsDark();

signals:
    void darkChanged(bool dark);

private slots:
    void settingChanged(const QDBusMessage &message);

private:
    QDBusConnection m_bus;
    QString m_failure;
};
