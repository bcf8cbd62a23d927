#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "Widgets/Mail/MailSource.h"
#include "Widgets/Mail/MailCounter.h"

// Where the mail stores are looked for; tests point them into a folder of their own.
struct MailPlaces
{
    QString home;
    QString cacheHome;
    QString dataHome;
    QString configHome;
    QString maildir;       // $MAILDIR
    QString notmuchConfig; // $NOTMUCH_CONFIG
    QString procRoot = QStringLiteral("/proc");
    QString notmuchProgram; // empty: looked up on PATH

    static MailPlaces fromEnvironment();
};

// The desktop's mail, read-only and never changing a client's files: Evolution's folder
// summaries while Evolution runs, Thunderbird (whose count is not readable from outside: only
// whether it runs), notmuch where it is set up, and a local Maildir. The user's pick, else the
// first present in that order, is asked; the answer says which program it is and whether it
// is closed, open without a readable count, or counted.
class DesktopMailBridge : public MailBridge
{
public:
    // Whether a name has an owner on the session bus; nothing when the bus did not answer.
    using BusCheck = std::function<void(const QString &name, QObject *context, std::function<void(std::optional<bool>)>)>;

    struct Options
    {
        MailPlaces places = MailPlaces::fromEnvironment();
        std::function<std::optional<MailSource>()> choice; // none: always the first present
        BusCheck busCheck;                                  // none: the session bus
    };

    explicit DesktopMailBridge(Options options);

    void unreadCount(Done done) override;
    QStringList watchedPaths() const override { return m_watched; }
    void open() override;

    // What one look at the stores found, off the UI thread: the source asked, its answer
    // where no program needs asking, and what to watch for changes.
    struct Look
    {
        std::optional<MailSource> source;
        MailAnswer answer;
        QStringList watch;
        QString notmuchProgram;
    };
    static Look look(const MailPlaces &places, std::optional<MailSource> choice);

    // Whether a process of one of these names (their comm) runs, from a /proc tree.
    static bool processRunning(const QString &procRoot, const QStringList &names);
    // Thunderbird's profiles.ini under the home folder (native, Flatpak or Snap install).
    static QString thunderbirdProfiles(const QString &home);

    static inline const QString evolutionBusName = QStringLiteral("org.gnome.Evolution");

private:
    Options m_options;
    QObject m_context; // guards the answers: none arrives once the bridge is gone
    std::optional<MailSource> m_source;
    QStringList m_watched;
};
