/*
 * Passes calendar and reminder calls on to one of two stores, EDS or a folder, whichever m_active
 * points to. A fixed choice sets m_active once in the constructor; the automatic one lets
 * settleAutomatic() pick it from the EDS store's access status, and again after each change a
 * store reports. While that status is undetermined m_active is null, and queries answer with
 * nothing and saves with false.
 */
#include "Platform/CalendarBackends.h"

#include <QDir>
#include <QStandardPaths>

#include "Platform/EdsCalendarStore.h"
#include "Platform/FolderCalendarStore.h"

CalendarBackends::Choice CalendarBackends::choiceFrom(const QString &stored)
{
    if (stored == QLatin1String("eds"))
        return Choice::eds;
    if (stored == QLatin1String("folder"))
        return Choice::folder;
    // Any other text, empty included, means automatic.
    return Choice::automatic;
}

QString CalendarBackends::defaultFolder()
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored: "/data" gives "/data/calendars", while "data" or an
    // unset variable gives ".local/share/calendars" in the home folder.
    const QString base = !data.isEmpty() && QDir::isAbsolutePath(data)
                             ? data
                             : QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/calendars");
}

CalendarBackends::CalendarBackends(Choice choice, const QString &folder, QObject *parent)
    : CalendarBackends(
          choice, [] { return std::make_unique<EdsCalendarStore>(); },
          [folder] {
              // mid(1) drops only the tilde: "~/Cal" becomes the home folder plus "/Cal". An empty
              // path means the default folder.
              const QString path = folder.startsWith(QStringLiteral("~/")) ? QDir::homePath() + folder.mid(1) : folder;
              return std::make_unique<FolderCalendarStore>(path.isEmpty() ? defaultFolder() : path);
          },
          parent)
{
}

CalendarBackends::CalendarBackends(Choice choice, Factory makeEds, Factory makeFolder, QObject *parent)
    : CalendarStore(parent)
    , m_choice(choice)
    , m_makeEds(std::move(makeEds))
    , m_makeFolder(std::move(makeFolder))
{
    // A folder choice never makes the EDS store, so m_eds stays null; settleAutomatic() reads
    // m_eds and is called only for the automatic choice.
    if (m_choice == Choice::folder) {
        use(adopt(m_folder, m_makeFolder));
    } else {
        adopt(m_eds, m_makeEds);
        if (m_choice == Choice::eds)
            use(m_eds.get());
        else
            settleAutomatic();
    }
}

CalendarStore *CalendarBackends::adopt(std::unique_ptr<CalendarStore> &slot, const Factory &make)
{
    slot = make();
    connect(slot.get(), &CalendarStore::changed, this, [this] {
        // Settles before passing the signal on, so that a receiver asking again already reaches
        // the store now in use.
        if (m_choice == Choice::automatic)
            settleAutomatic();
        emit changed();
    });
    return slot.get();
}

CalendarBackends::~CalendarBackends() = default;

void CalendarBackends::use(CalendarStore *store)
{
    // Only points at the store; m_eds and m_folder own it.
    m_active = store;
}

void CalendarBackends::settleAutomatic()
{
    // Access to events decides for reminders too, since both go to m_active. A folder store once
    // made is kept, and used again if the server grants and later refuses.
    switch (m_eds->authorizationStatus(EntityType::event)) {
    case Authorization::granted:
        use(m_eds.get());
        break;
    case Authorization::denied:
        // The folder is looked at only once the server refused.
        use(m_folder ? m_folder.get() : adopt(m_folder, m_makeFolder));
        break;
    case Authorization::notDetermined:
        use(nullptr);
        break;
    }
}

CalendarStore::Authorization CalendarBackends::authorizationStatus(EntityType type) const
{
    return m_active ? m_active->authorizationStatus(type) : Authorization::notDetermined;
}

void CalendarBackends::requestFullAccess(EntityType type, std::function<void()> done)
{
    // A fixed choice set m_active in the constructor, so it isn't null here.
    if (m_choice != Choice::automatic) {
        m_active->requestFullAccess(type, std::move(done));
        return;
    }
    if (m_active && m_active->authorizationStatus(type) == Authorization::granted) {
        if (done)
            calendarAnswerLater(std::move(done));
        return;
    }
    // The server first, then the folder when the server still refuses.
    QPointer<CalendarBackends> self(this);
    // The answer may come after this object is gone; then done is not called.
    m_eds->requestFullAccess(type, [self, type, done] {
        if (!self)
            return;
        // Picks the store by the server's new answer; a refusal makes the folder store here if it
        // doesn't exist yet.
        self->settleAutomatic();
        if (self->m_active != self->m_folder.get()) {
            if (done)
                done();
            return;
        }
        self->m_folder->requestFullAccess(type, done);
    });
}

QList<CalendarInfo> CalendarBackends::calendars(EntityType type) const
{
    return m_active ? m_active->calendars(type) : QList<CalendarInfo>();
}

std::optional<CalendarInfo> CalendarBackends::defaultCalendarForNewReminders() const
{
    return m_active ? m_active->defaultCalendarForNewReminders() : std::nullopt;
}

void CalendarBackends::fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done)
{
    // With no store the empty result goes through calendarAnswerLater; a null done is skipped.
    if (m_active)
        m_active->fetchEvents(start, end, std::move(done));
    else if (done)
        calendarAnswerLater([done] { done({}); });
}

void CalendarBackends::fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done)
{
    if (m_active)
        m_active->fetchIncompleteReminders(lists, std::move(done));
    else if (done)
        calendarAnswerLater([done] { done({}); });
}

void CalendarBackends::saveNewReminder(const QString &title, const QString &listIdentifier, Done done)
{
    // With no store, false tells the caller nothing was saved: the reminder is not kept for a
    // store chosen later.
    if (m_active)
        m_active->saveNewReminder(title, listIdentifier, std::move(done));
    else if (done)
        calendarAnswerLater([done] { done(false); });
}

void CalendarBackends::completeReminder(const Reminder &reminder, Done done)
{
    if (m_active)
        m_active->completeReminder(reminder, std::move(done));
    else if (done)
        calendarAnswerLater([done] { done(false); });
}
