#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Enums.h"
#include "LayoutProfile.h"
#include "Widgets/Bookmarks/Bookmark.h"
#include "Widgets/Contacts/FavoriteContact.h"
#include "Widgets/Deliveries/TrackedParcel.h"
#include "Widgets/Habits/Habit.h"
#include "Widgets/Projects/ProjectItem.h"
#include "Widgets/Todos/TodoItem.h"

class QJSEngine;
class QQmlEngine;
class UserDefaults;

// What the settings store needs of the bar controller. The controller registers itself with
// Preferences::setBarGeometryProvider() and unregisters (nullptr) before it goes away; with
// none registered, nothing is known and nothing happens.
class BarGeometryProvider
{
public:
    virtual ~BarGeometryProvider() = default;
    // Places the panel again for the current placement, size and anchor.
    virtual void reposition() = 0;
};

// The one settings object: every user setting and the small user-data lists, each loaded once
// from the user defaults and written back the moment it is assigned (assigning an equal value
// still notifies and writes). Used on the main thread only.
//
// C++ uses the typed accessors (WidgetKind lists, std::optional for optional settings).
// QML sees every setting as a property of the same name, with these crossings:
//   - enumerations are ints, named by their scoped QML names (Enums.DockPlacement.aboveDock,
//     Enums.DockStyle.dark, ...);
//   - optional settings (verticalWidth, displayName, remindersListID, deliverySource,
//     countdownDate, birthday, favoriteContact, freeformSize, freeAnchor, widgetTint) are
//     `var`: undefined when empty; assigning undefined or null empties them;
//   - widget kinds are their raw-value strings: `widgetOrderNames` and `enabledWidgetNames`
//     (read/write string lists), `activeWidgetKinds` (the bar's kinds in bar order, changes
//     with activeWidgetsChanged), and toggleWidgetNamed(), moveWidgetNamed(), isEnabledNamed();
//   - profiles: `profileEntries` (list of {id, name, active}), addProfile(),
//     switchProfileByID(), deleteProfileByID(), renameProfile();
//   - `worldClockZoneIds` lists the identifiers of worldClockZones().
// The enabled set is held as a list in catalogue order without repeats.
class Preferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QList<Tamsel::WidgetKind> widgetOrder READ widgetOrder WRITE setWidgetOrder NOTIFY widgetOrderChanged)
    Q_PROPERTY(QList<Tamsel::WidgetKind> enabledWidgets READ enabledWidgets WRITE setEnabledWidgets NOTIFY enabledWidgetsChanged)
    Q_PROPERTY(QList<QUrl> pinnedApps READ pinnedApps WRITE setPinnedApps NOTIFY pinnedAppsChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY cityChanged)
    Q_PROPERTY(Tamsel::DockPlacement placement READ placement WRITE setPlacement NOTIFY placementChanged)
    Q_PROPERTY(Tamsel::DockStyle style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(QVariant verticalWidth READ verticalWidthValue WRITE setVerticalWidthValue NOTIFY verticalWidthChanged)
    Q_PROPERTY(int focusMinutes READ focusMinutes WRITE setFocusMinutes NOTIFY focusMinutesChanged)
    Q_PROPERTY(bool focusModeEnabled READ focusModeEnabled WRITE setFocusModeEnabled NOTIFY focusModeEnabledChanged)
    Q_PROPERTY(QString focusOnShortcut READ focusOnShortcut WRITE setFocusOnShortcut NOTIFY focusOnShortcutChanged)
    Q_PROPERTY(QString focusOffShortcut READ focusOffShortcut WRITE setFocusOffShortcut NOTIFY focusOffShortcutChanged)
    Q_PROPERTY(QString stockSymbols READ stockSymbols WRITE setStockSymbols NOTIFY stockSymbolsChanged)
    Q_PROPERTY(Tamsel::CryptoRanking cryptoRanking READ cryptoRanking WRITE setCryptoRanking NOTIFY cryptoRankingChanged)
    Q_PROPERTY(Tamsel::AccentChoice accent READ accent WRITE setAccent NOTIFY accentChanged)
    Q_PROPERTY(bool tintWidgets READ tintWidgets WRITE setTintWidgets NOTIFY tintWidgetsChanged)
    Q_PROPERTY(bool tintBar READ tintBar WRITE setTintBar NOTIFY tintBarChanged)
    Q_PROPERTY(Tamsel::BarOverflow barOverflow READ barOverflow WRITE setBarOverflow NOTIFY barOverflowChanged)
    Q_PROPERTY(bool followDockAutoHide READ followDockAutoHide WRITE setFollowDockAutoHide NOTIFY followDockAutoHideChanged)
    Q_PROPERTY(bool autoHide READ autoHide WRITE setAutoHide NOTIFY autoHideChanged)
    Q_PROPERTY(bool showMenuBarIcon READ showMenuBarIcon WRITE setShowMenuBarIcon NOTIFY showMenuBarIconChanged)
    Q_PROPERTY(bool hotKeysEnabled READ hotKeysEnabled WRITE setHotKeysEnabled NOTIFY hotKeysEnabledChanged)
    Q_PROPERTY(bool meetingReminders READ meetingReminders WRITE setMeetingReminders NOTIFY meetingRemindersChanged)
    Q_PROPERTY(QVariant displayName READ displayNameValue WRITE setDisplayNameValue NOTIFY displayNameChanged)
    Q_PROPERTY(QString worldClocks READ worldClocks WRITE setWorldClocks NOTIFY worldClocksChanged)
    Q_PROPERTY(QString quickNote READ quickNote WRITE setQuickNote NOTIFY quickNoteChanged)
    Q_PROPERTY(QStringList pickedColors READ pickedColors WRITE setPickedColors NOTIFY pickedColorsChanged)
    Q_PROPERTY(QList<LayoutProfile> profiles READ profiles WRITE setProfiles NOTIFY profilesChanged)
    Q_PROPERTY(QUuid activeProfileID READ activeProfileID WRITE setActiveProfileID NOTIFY activeProfileIDChanged)
    Q_PROPERTY(bool batteryAlertsEnabled READ batteryAlertsEnabled WRITE setBatteryAlertsEnabled NOTIFY batteryAlertsEnabledChanged)
    Q_PROPERTY(int batteryAlertThreshold READ batteryAlertThreshold WRITE setBatteryAlertThreshold NOTIFY batteryAlertThresholdChanged)
    Q_PROPERTY(int batteryAlertLead READ batteryAlertLead WRITE setBatteryAlertLead NOTIFY batteryAlertLeadChanged)
    Q_PROPERTY(QVariant remindersListID READ remindersListIDValue WRITE setRemindersListIDValue NOTIFY remindersListIDChanged)
    Q_PROPERTY(QList<TodoItem> todos READ todos WRITE setTodos NOTIFY todosChanged)
    Q_PROPERTY(QVariant deliverySource READ deliverySourceValue WRITE setDeliverySourceValue NOTIFY deliverySourceChanged)
    Q_PROPERTY(QList<TrackedParcel> trackedParcels READ trackedParcels WRITE setTrackedParcels NOTIFY trackedParcelsChanged)
    Q_PROPERTY(QString countdownTitle READ countdownTitle WRITE setCountdownTitle NOTIFY countdownTitleChanged)
    Q_PROPERTY(QVariant countdownDate READ countdownDateValue WRITE setCountdownDateValue NOTIFY countdownDateChanged)
    Q_PROPERTY(QVariant birthday READ birthdayValue WRITE setBirthdayValue NOTIFY birthdayChanged)
    Q_PROPERTY(QList<Habit> habits READ habits WRITE setHabits NOTIFY habitsChanged)
    Q_PROPERTY(QString favoriteEmoji READ favoriteEmoji WRITE setFavoriteEmoji NOTIFY favoriteEmojiChanged)
    Q_PROPERTY(QList<Bookmark> bookmarks READ bookmarks WRITE setBookmarks NOTIFY bookmarksChanged)
    Q_PROPERTY(QVariant favoriteContact READ favoriteContactValue WRITE setFavoriteContactValue NOTIFY favoriteContactChanged)
    Q_PROPERTY(QList<ProjectItem> projects READ projects WRITE setProjects NOTIFY projectsChanged)
    Q_PROPERTY(QList<QUrl> shelf READ shelf WRITE setShelf NOTIFY shelfChanged)
    Q_PROPERTY(int waterGoal READ waterGoal WRITE setWaterGoal NOTIFY waterGoalChanged)
    Q_PROPERTY(int waterInterval READ waterInterval WRITE setWaterInterval NOTIFY waterIntervalChanged)
    Q_PROPERTY(bool waterReminders READ waterReminders WRITE setWaterReminders NOTIFY waterRemindersChanged)
    Q_PROPERTY(int waterCount READ waterCount WRITE setWaterCount NOTIFY waterCountChanged)
    Q_PROPERTY(QString waterDay READ waterDay WRITE setWaterDay NOTIFY waterDayChanged)
    Q_PROPERTY(QVariant freeformSize READ freeformSizeValue WRITE setFreeformSizeValue NOTIFY freeformSizeChanged)
    // Kept only in the user defaults (the bar controller writes the key too); the signal
    // follows the key whoever writes it.
    Q_PROPERTY(QVariant freeAnchor READ freeAnchorValue WRITE setFreeAnchorValue NOTIFY freeAnchorChanged)

    // Derived, read-only.
    Q_PROPERTY(QList<Tamsel::WidgetKind> activeWidgets READ activeWidgets NOTIFY activeWidgetsChanged)
    Q_PROPERTY(QStringList stockSymbolList READ stockSymbolList NOTIFY stockSymbolsChanged)
    Q_PROPERTY(QStringList worldClockZoneIds READ worldClockZoneIds NOTIFY worldClocksChanged)
    Q_PROPERTY(QVariant widgetTint READ widgetTintValue NOTIFY widgetTintChanged)

    // QML companions.
    Q_PROPERTY(QStringList activeWidgetKinds READ activeWidgetKinds NOTIFY activeWidgetsChanged)
    Q_PROPERTY(QStringList widgetOrderNames READ widgetOrderNames WRITE setWidgetOrderNames NOTIFY widgetOrderChanged)
    Q_PROPERTY(QStringList enabledWidgetNames READ enabledWidgetNames WRITE setEnabledWidgetNames NOTIFY enabledWidgetsChanged)
    Q_PROPERTY(QVariantList profileEntries READ profileEntries NOTIFY profileEntriesChanged)

public:
    // The user defaults domain of the earlier product, copied once into ours.
    static constexpr const char *earlierProductDomain = "torvi";
    // Where an unreadable stored list is kept, under "<key>" + this suffix.
    static constexpr const char *unreadableSuffix = ".unreadable";

    static Preferences &shared();
    static Preferences *create(QQmlEngine *, QJSEngine *);

    explicit Preferences(UserDefaults &defaults, QObject *parent = nullptr);
    ~Preferences() override;

    UserDefaults &defaults() const { return m_defaults; }

    void setBarGeometryProvider(BarGeometryProvider *provider) { m_bar = provider; }
    BarGeometryProvider *barGeometryProvider() const { return m_bar; }

    // Settings.
    QList<WidgetKind> widgetOrder() const { return m_widgetOrder; }
    void setWidgetOrder(const QList<WidgetKind> &value);
    QList<WidgetKind> enabledWidgets() const { return m_enabledWidgets; }
    void setEnabledWidgets(const QList<WidgetKind> &value);
    QList<QUrl> pinnedApps() const { return m_pinnedApps; }
    void setPinnedApps(const QList<QUrl> &value);
    QString city() const { return m_city; }
    void setCity(const QString &value);
    DockPlacement placement() const { return m_placement; }
    void setPlacement(DockPlacement value);
    DockStyle style() const { return m_style; }
    void setStyle(DockStyle value);
    double scale() const { return m_scale; }
    void setScale(double value);
    std::optional<double> verticalWidth() const { return m_verticalWidth; }
    void setVerticalWidth(std::optional<double> value);
    int focusMinutes() const { return m_focusMinutes; }
    void setFocusMinutes(int value);
    bool focusModeEnabled() const { return m_focusModeEnabled; }
    void setFocusModeEnabled(bool value);
    QString focusOnShortcut() const { return m_focusOnShortcut; }
    void setFocusOnShortcut(const QString &value);
    QString focusOffShortcut() const { return m_focusOffShortcut; }
    void setFocusOffShortcut(const QString &value);
    QString stockSymbols() const { return m_stockSymbols; }
    void setStockSymbols(const QString &value);
    CryptoRanking cryptoRanking() const { return m_cryptoRanking; }
    void setCryptoRanking(CryptoRanking value);
    AccentChoice accent() const { return m_accent; }
    void setAccent(AccentChoice value);
    bool tintWidgets() const { return m_tintWidgets; }
    void setTintWidgets(bool value);
    bool tintBar() const { return m_tintBar; }
    void setTintBar(bool value);
    BarOverflow barOverflow() const { return m_barOverflow; }
    void setBarOverflow(BarOverflow value);
    bool followDockAutoHide() const { return m_followDockAutoHide; }
    void setFollowDockAutoHide(bool value);
    bool autoHide() const { return m_autoHide; }
    void setAutoHide(bool value);
    bool showMenuBarIcon() const { return m_showMenuBarIcon; }
    void setShowMenuBarIcon(bool value);
    bool hotKeysEnabled() const { return m_hotKeysEnabled; }
    void setHotKeysEnabled(bool value);
    bool meetingReminders() const { return m_meetingReminders; }
    void setMeetingReminders(bool value);
    std::optional<QString> displayName() const { return m_displayName; }
    void setDisplayName(const std::optional<QString> &value);
    QString worldClocks() const { return m_worldClocks; }
    void setWorldClocks(const QString &value);
    QString quickNote() const { return m_quickNote; }
    void setQuickNote(const QString &value);
    QStringList pickedColors() const { return m_pickedColors; }
    void setPickedColors(const QStringList &value);
    QList<LayoutProfile> profiles() const { return m_profiles; }
    void setProfiles(const QList<LayoutProfile> &value);
    QUuid activeProfileID() const { return m_activeProfileID; }
    void setActiveProfileID(const QUuid &value);
    bool batteryAlertsEnabled() const { return m_batteryAlertsEnabled; }
    void setBatteryAlertsEnabled(bool value);
    int batteryAlertThreshold() const { return m_batteryAlertThreshold; }
    void setBatteryAlertThreshold(int value);
    int batteryAlertLead() const { return m_batteryAlertLead; }
    void setBatteryAlertLead(int value);
    std::optional<QString> remindersListID() const { return m_remindersListID; }
    void setRemindersListID(const std::optional<QString> &value);
    QList<TodoItem> todos() const { return m_todos; }
    void setTodos(const QList<TodoItem> &value);
    std::optional<DeliverySource> deliverySource() const { return m_deliverySource; }
    void setDeliverySource(std::optional<DeliverySource> value);
    QList<TrackedParcel> trackedParcels() const { return m_trackedParcels; }
    void setTrackedParcels(const QList<TrackedParcel> &value);
    QString countdownTitle() const { return m_countdownTitle; }
    void setCountdownTitle(const QString &value);
    std::optional<QDateTime> countdownDate() const { return m_countdownDate; }
    void setCountdownDate(const std::optional<QDateTime> &value);
    std::optional<QDateTime> birthday() const { return m_birthday; }
    void setBirthday(const std::optional<QDateTime> &value);
    QList<Habit> habits() const { return m_habits; }
    void setHabits(const QList<Habit> &value);
    QString favoriteEmoji() const { return m_favoriteEmoji; }
    void setFavoriteEmoji(const QString &value);
    QList<Bookmark> bookmarks() const { return m_bookmarks; }
    void setBookmarks(const QList<Bookmark> &value);
    std::optional<FavoriteContact> favoriteContact() const { return m_favoriteContact; }
    void setFavoriteContact(const std::optional<FavoriteContact> &value);
    QList<ProjectItem> projects() const { return m_projects; }
    void setProjects(const QList<ProjectItem> &value);
    QList<QUrl> shelf() const { return m_shelf; }
    void setShelf(const QList<QUrl> &value);
    int waterGoal() const { return m_waterGoal; }
    void setWaterGoal(int value);
    int waterInterval() const { return m_waterInterval; }
    void setWaterInterval(int value);
    bool waterReminders() const { return m_waterReminders; }
    void setWaterReminders(bool value);
    int waterCount() const { return m_waterCount; }
    void setWaterCount(int value);
    QString waterDay() const { return m_waterDay; }
    void setWaterDay(const QString &value);
    std::optional<QSizeF> freeformSize() const { return m_freeformSize; }
    void setFreeformSize(const std::optional<QSizeF> &value);
    std::optional<QPointF> freeAnchor() const;
    void setFreeAnchor(const std::optional<QPointF> &value);

    // Derived.
    QList<WidgetKind> activeWidgets() const;
    QStringList stockSymbolList() const;
    QList<QTimeZone> worldClockZones() const;
    std::optional<QColor> widgetTint() const;

    Q_INVOKABLE void addStock(const QString &symbol);
    Q_INVOKABLE void removeStock(const QString &symbol);

    // The given profile with its layout fields taken from the current settings.
    LayoutProfile captured(const LayoutProfile &profile) const;

    // Widgets on and off the bar, and their order.
    void toggleWidget(WidgetKind kind);
    void moveWidget(WidgetKind kind, WidgetKind target);

    // Keeps the extra pages of the stocks and projects widgets in step with their data.
    void syncPages(const QList<WidgetKind> &pages, int count);
    void syncStockPages();
    void syncProjectPages();

    // Layout profiles (Support/Profiles.cpp).
    void switchProfile(const QUuid &id);
    Q_INVOKABLE void addProfile();
    void deleteProfile(const QUuid &id);
    void saveActiveProfile();
    void apply(const LayoutProfile &profile);

    // QML crossings (see the class comment).
    QVariant verticalWidthValue() const;
    void setVerticalWidthValue(const QVariant &value);
    QVariant displayNameValue() const;
    void setDisplayNameValue(const QVariant &value);
    QVariant remindersListIDValue() const;
    void setRemindersListIDValue(const QVariant &value);
    QVariant deliverySourceValue() const;
    void setDeliverySourceValue(const QVariant &value);
    QVariant countdownDateValue() const;
    void setCountdownDateValue(const QVariant &value);
    QVariant birthdayValue() const;
    void setBirthdayValue(const QVariant &value);
    QVariant favoriteContactValue() const;
    void setFavoriteContactValue(const QVariant &value);
    QVariant freeformSizeValue() const;
    void setFreeformSizeValue(const QVariant &value);
    QVariant freeAnchorValue() const;
    void setFreeAnchorValue(const QVariant &value);
    QVariant widgetTintValue() const;
    QStringList worldClockZoneIds() const;
    QStringList activeWidgetKinds() const;
    QStringList widgetOrderNames() const;
    void setWidgetOrderNames(const QStringList &names);
    QStringList enabledWidgetNames() const;
    void setEnabledWidgetNames(const QStringList &names);
    QVariantList profileEntries() const;
    Q_INVOKABLE void toggleWidgetNamed(const QString &kind);
    Q_INVOKABLE void moveWidgetNamed(const QString &kind, const QString &target);
    Q_INVOKABLE bool isEnabledNamed(const QString &kind) const;
    Q_INVOKABLE void switchProfileByID(const QString &id);
    Q_INVOKABLE void deleteProfileByID(const QString &id);
    Q_INVOKABLE void renameProfile(const QString &id, const QString &name);

signals:
    void widgetOrderChanged();
    void enabledWidgetsChanged();
    void pinnedAppsChanged();
    void cityChanged();
    void placementChanged();
    void styleChanged();
    void scaleChanged();
    void verticalWidthChanged();
    void focusMinutesChanged();
    void focusModeEnabledChanged();
    void focusOnShortcutChanged();
    void focusOffShortcutChanged();
    void stockSymbolsChanged();
    void cryptoRankingChanged();
    void accentChanged();
    void tintWidgetsChanged();
    void tintBarChanged();
    void barOverflowChanged();
    void followDockAutoHideChanged();
    void autoHideChanged();
    void showMenuBarIconChanged();
    void hotKeysEnabledChanged();
    void meetingRemindersChanged();
    void displayNameChanged();
    void worldClocksChanged();
    void quickNoteChanged();
    void pickedColorsChanged();
    void profilesChanged();
    void activeProfileIDChanged();
    void batteryAlertsEnabledChanged();
    void batteryAlertThresholdChanged();
    void batteryAlertLeadChanged();
    void remindersListIDChanged();
    void todosChanged();
    void deliverySourceChanged();
    void trackedParcelsChanged();
    void countdownTitleChanged();
    void countdownDateChanged();
    void birthdayChanged();
    void habitsChanged();
    void favoriteEmojiChanged();
    void bookmarksChanged();
    void favoriteContactChanged();
    void projectsChanged();
    void shelfChanged();
    void waterGoalChanged();
    void waterIntervalChanged();
    void waterRemindersChanged();
    void waterCountChanged();
    void waterDayChanged();
    void freeformSizeChanged();
    void freeAnchorChanged();
    void activeWidgetsChanged();
    void widgetTintChanged();
    void profileEntriesChanged();

private:
    void migrateFromEarlierProduct();
    void load();
    void chooseActiveProfile();
    void makeFirstProfileIfNeeded();

    template <typename R>
    QList<R> loadRecords(const QString &key);
    template <typename R>
    void storeRecords(const QString &key, const QList<R> &records);
    void keepAside(const QString &key);
    // Publishes a change, then writes the key.
    void publishAndStore(void (Preferences::*changed)(), const QString &key, const QVariant &value);
    void storeOptional(const QString &key, const QVariant &valueOrInvalid);

    UserDefaults &m_defaults;
    BarGeometryProvider *m_bar = nullptr;

    QList<WidgetKind> m_widgetOrder;
    QList<WidgetKind> m_enabledWidgets;
    QList<QUrl> m_pinnedApps;
    QString m_city;
    DockPlacement m_placement = DockPlacement::aboveDock;
    DockStyle m_style = DockStyle::dark;
    double m_scale = 1.0;
    std::optional<double> m_verticalWidth;
    int m_focusMinutes = 25;
    bool m_focusModeEnabled = false;
    QString m_focusOnShortcut;
    QString m_focusOffShortcut;
    QString m_stockSymbols;
    CryptoRanking m_cryptoRanking = CryptoRanking::mostTraded;
    AccentChoice m_accent = AccentChoice::blue;
    bool m_tintWidgets = false;
    bool m_tintBar = false;
    BarOverflow m_barOverflow = BarOverflow::shrink;
    bool m_followDockAutoHide = true;
    bool m_autoHide = false;
    bool m_showMenuBarIcon = true;
    bool m_hotKeysEnabled = true;
    bool m_meetingReminders = false;
    std::optional<QString> m_displayName;
    QString m_worldClocks;
    QString m_quickNote;
    QStringList m_pickedColors;
    QList<LayoutProfile> m_profiles;
    QUuid m_activeProfileID;
    bool m_batteryAlertsEnabled = false;
    int m_batteryAlertThreshold = 50;
    int m_batteryAlertLead = 120;
    std::optional<QString> m_remindersListID;
    QList<TodoItem> m_todos;
    std::optional<DeliverySource> m_deliverySource;
    QList<TrackedParcel> m_trackedParcels;
    QString m_countdownTitle;
    std::optional<QDateTime> m_countdownDate;
    std::optional<QDateTime> m_birthday;
    QList<Habit> m_habits;
    QString m_favoriteEmoji;
    QList<Bookmark> m_bookmarks;
    std::optional<FavoriteContact> m_favoriteContact;
    QList<ProjectItem> m_projects;
    QList<QUrl> m_shelf;
    int m_waterGoal = 8;
    int m_waterInterval = 60;
    bool m_waterReminders = true;
    int m_waterCount = 0;
    QString m_waterDay;
    std::optional<QSizeF> m_freeformSize;
};
