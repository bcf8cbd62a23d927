#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Settings/SettingsPage.h"

class QQmlEngine;
class QJSEngine;

// The page the settings window shows. It lives in memory only: it survives closing and
// reopening the window within a run, and every launch starts on General.
class SettingsNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The page's raw value, as QML sees it.
    Q_PROPERTY(QString page READ pageName WRITE setPageName NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY pageChanged)
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY pageChanged)
    Q_PROPERTY(bool pagePadded READ pagePadded NOTIFY pageChanged)
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
public:
    static SettingsNavigation &shared();
    static SettingsNavigation *create(QQmlEngine *, QJSEngine *);

    SettingsPage page() const { return m_page; }
    // An equal page is not written again, so observers see no change.
    void setPage(SettingsPage page);

    QString pageName() const;
    // Unknown and empty names leave the current page selected.
    void setPageName(const QString &raw);
    QString title() const;
    QString subtitle() const;
    QUrl pageUrl() const;
    bool pagePadded() const;

    // Every page in sidebar order: {raw, title, subtitle, symbol, color}.
    QVariantList pages() const;
    Q_INVOKABLE QVariantMap info(const QString &raw) const;
    // The addresses of the sections that widget families add to the page.
    Q_INVOKABLE QList<QUrl> sections(const QString &raw) const;

signals:
    void pageChanged();

private:
    explicit SettingsNavigation(QObject *parent = nullptr);

    SettingsPage m_page = SettingsPage::general;
};
