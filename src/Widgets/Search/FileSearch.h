#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

// Finds files under the home folder whose names contain the typed text: first in the
// system's file-name index (plocate), else by walking the home folder. A change of the text
// cancels the search still running and starts a new one after a short pause, so a burst of
// typing searches once.
class FileSearch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Each {url, name, folder}; folder with the home folder written "~".
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
    // Shown while there are no results.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    struct Options
    {
        QString home;  // empty: the user's home folder
        QString plocate = QStringLiteral("/usr/bin/plocate");
        QString database;  // empty: the index's own
        int pauseMs = 250;
        int toolLimitMs = 10000;
        int walkEntries = 200000;
        int walkMs = 3000;
    };

    explicit FileSearch(QObject *parent = nullptr);
    explicit FileSearch(Options options, QObject *parent = nullptr);
    ~FileSearch() override;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList results() const;
    QStringList resultPaths() const { return m_results; }
    bool searching() const { return m_searching; }
    QString status() const;
    // How many times the index was asked (tests).
    int indexRuns() const { return m_indexRuns; }

    // Searches for the current text (the panel calls it when it shows).
    Q_INVOKABLE void start();
    // Opens the first result, if any.
    Q_INVOKABLE void openFirst() const;

    // User-perceived characters.
    static qsizetype characterCount(const QString &text);

signals:
    void queryChanged();
    void resultsChanged();
    void searchingChanged();
    void statusChanged();

private:
    void run();
    void askIndex(int generation, const QString &text);
    void walkHome(int generation, const QString &text);
    void publish(const QStringList &paths);
    void setSearching(bool searching);

    Options m_options;
    QString m_query;
    QStringList m_results;
    bool m_searching = false;
    int m_generation = 0;
    int m_indexRuns = 0;
    QTimer m_pause;
    std::shared_ptr<std::atomic<bool>> m_cancel;
};
