#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "Support/Service.h"

class Preferences;
class QMimeData;

// The last copied plain texts, newest first, in memory only. Watches the clipboard (not the
// primary selection) while the clipboard tile is on the bar; what is on it when watching
// begins counts as seen. A burst of copies
// within one check interval records only the last; secrets that their source marks, and huge
// texts, are never recorded.
class ClipboardMonitor : public Service, public SharedInstance<ClipboardMonitor>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList items READ items NOTIFY itemsChanged)
    // A change was noticed and its content is not read yet.
    Q_PROPERTY(bool isReading READ isReading NOTIFY readingChanged)

public:
    static constexpr int limit = 20;
    static constexpr qsizetype maxLength = 100'000;
    // Reads of one change that may come back unanswered before it counts as seen.
    static constexpr int maxRereads = 3;

    // What the monitor reads: the clipboard's content, whether recording is on (none: the
    // clipboard tile is on the bar). Tests pass their own.
    struct Source
    {
        std::function<const QMimeData *()> content;
        std::function<bool()> enabled;
        // Whose kinds gate the watching; none: watched from start().
        Preferences *prefs = nullptr;
    };

    explicit ClipboardMonitor(Source source, int checkDelayMs = 800, QObject *parent = nullptr);

    bool isFollowing() const { return bool(m_following); }
    bool isReading() const { return m_changeCount != m_lastChangeCount; }

    QStringList items() const { return m_items; }
    Q_INVOKABLE void clear();
    // Puts an entry back on the clipboard, whole; the next check moves it to the front.
    Q_INVOKABLE void copy(const QString &text);
    Q_INVOKABLE static QString display(const QString &text) { return displayForm(text); }

    // A change of the clipboard; the check comes `checkDelayMs` later.
    void noteChange();
    // A change is noted and its check has not run yet.
    bool isCheckPending() const { return m_check.isActive(); }

    // Rules over one copy, pure.
    static bool isConcealed(const QMimeData &data);
    // Whether a read of the clipboard got an answer from its owner.
    static bool isAnswered(const QMimeData *data);
    static QStringList recorded(const QStringList &items, const QString &text);
    // One line: the non-empty lines joined by single spaces, trimmed of spaces and tabs.
    static QString displayForm(const QString &text);

signals:
    void itemsChanged();
    void readingChanged();

private:
    friend class SharedInstance<ClipboardMonitor>;
    static ClipboardMonitor *makeShared();
    bool needed() const override { return hasStarted() && (!m_source.prefs || gate().isOpen()); }
    void onStart() override { follow(true); }
    void onStop() override { follow(false); }
    void check();
    void follow(bool on);
    void markRead();

    Source m_source;
    QStringList m_items;
    quint64 m_changeCount = 0;
    quint64 m_lastChangeCount = 0;
    int m_rereads = 0;
    QTimer m_check;
    QMetaObject::Connection m_following;
};
