#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The General page's own state and the computed values it stores; the page binds the plain
// settings straight to Preferences.
class GeneralSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool askToRestart READ askToRestart WRITE setAskToRestart NOTIFY askToRestartChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QVariantList placements READ placements CONSTANT)
    Q_PROPERTY(bool hasDock READ hasDock CONSTANT)
    Q_PROPERTY(QStringList screenNames READ screenNames NOTIFY screenNamesChanged)
public:
    explicit GeneralSettingsModel(QObject *parent = nullptr);

    bool launchAtLogin() const { return m_launchAtLogin; }
    // Registers or removes the login item; on failure the toggle shows what the system reports.
    void setLaunchAtLogin(bool on);

    QString language() const { return m_language; }
    // Records the language for the next start and asks whether to restart now.
    Q_INVOKABLE void chooseLanguage(const QString &id);
    Q_INVOKABLE void restartNow();
    bool askToRestart() const { return m_askToRestart; }
    void setAskToRestart(bool ask);
    QVariantList languages() const;

    // Every placement in order: {value, title, detail, symbol, offered}. Without a dock the
    // bottom edge is not offered (it only makes room for a hidden dock); a bar stored there stays
    // there, and the page still shows its row.
    QVariantList placements() const { return placementsFor(m_hasDock); }
    static QVariantList placementsFor(bool hasDock);
    // Whether this desktop has a dock we can read, so the dock's own options mean something.
    bool hasDock() const { return m_hasDock; }
    // The connected screens by the name the display setting stores, in the system's order.
    QStringList screenNames() const;

    Q_INVOKABLE void setHotKeysEnabled(bool on);
    // "Automatic width" on removes the stored width; off stores one near the bar's width now.
    Q_INVOKABLE void setAutomaticWidth(bool on);
    Q_INVOKABLE void setBarWidth(double width);

    // The width stored when automatic width is turned off, from the bar's unscaled width.
    static double widthWhenAutomaticEnds(double unscaledWidth);
    // The slider's value as stored: whole points within 180...900.
    static double storedBarWidth(double sliderValue);

signals:
    void launchAtLoginChanged();
    void languageChanged();
    void askToRestartChanged();
    void screenNamesChanged();

private:
    bool m_launchAtLogin = false;
    QString m_language;
    bool m_askToRestart = false;
    bool m_hasDock;
};
