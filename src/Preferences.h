#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Enums.h"
#include "LayoutProfile.h"
#include "Support/RecordSetting.h"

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

// The bar's own settings: which widgets are on it and in what order, where and how it is
// drawn, its profiles. Each is loaded once from the user defaults and written back the moment
// it is assigned (assigning an equal value still notifies and writes). A family's settings
// live with the family (WeatherPrefs, MarketsPrefs, ...). Used on the main thread only.
//
// C++ uses the typed accessors (WidgetKind lists, std::optional for optional settings).
// QML sees every setting as a property of the same name, with these crossings:
//   - enumerations are ints, named by their scoped QML names (Enums.DockPlacement.aboveDock,
//     Enums.DockStyle.dark, ...);
//   - optional settings (verticalWidth, displayName, freeformSize, freeAnchor, widgetTint) are
//     `var`: undefined when empty; assigning undefined or null empties them;
//   - widget kinds are their raw-value strings: `widgetOrderNames` and `enabledWidgetNames`
//     (read/write string lists), `activeWidgetKinds` (the bar's kinds in bar order, changes
//     with activeWidgetsChanged), and toggleWidgetNamed(), moveWidgetNamed(), isEnabledNamed();
//   - profiles: `profileEntries` (list of {id, name, active}), addProfile(),
//     switchProfileByID(), deleteProfileByID(), renameProfile().
// The enabled set is held as a list in catalogue order without repeats.
class Preferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QList<Tamsel::WidgetKind> widgetOrder READ widgetOrder WRITE setWidgetOrder NOTIFY widgetOrderChanged)
    Q_PROPERTY(QList<Tamsel::WidgetKind> enabledWidgets READ enabledWidgets WRITE setEnabledWidgets NOTIFY enabledWidgetsChanged)
    Q_PROPERTY(Tamsel::DockPlacement placement READ placement WRITE setPlacement NOTIFY placementChanged)
    Q_PROPERTY(Tamsel::DockStyle style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(QVariant verticalWidth READ verticalWidthValue WRITE setVerticalWidthValue NOTIFY verticalWidthChanged)
    Q_PROPERTY(Tamsel::AccentChoice accent READ accent WRITE setAccent NOTIFY accentChanged)
    Q_PROPERTY(bool tintWidgets READ tintWidgets WRITE setTintWidgets NOTIFY tintWidgetsChanged)
    Q_PROPERTY(bool tintBar READ tintBar WRITE setTintBar NOTIFY tintBarChanged)
    Q_PROPERTY(Tamsel::BarOverflow barOverflow READ barOverflow WRITE setBarOverflow NOTIFY barOverflowChanged)
    Q_PROPERTY(bool followDockAutoHide READ followDockAutoHide WRITE setFollowDockAutoHide NOTIFY followDockAutoHideChanged)
    Q_PROPERTY(bool autoHide READ autoHide WRITE setAutoHide NOTIFY autoHideChanged)
    Q_PROPERTY(bool showMenuBarIcon READ showMenuBarIcon WRITE setShowMenuBarIcon NOTIFY showMenuBarIconChanged)
    Q_PROPERTY(bool hotKeysEnabled READ hotKeysEnabled WRITE setHotKeysEnabled NOTIFY hotKeysEnabledChanged)
    Q_PROPERTY(QVariant displayName READ displayNameValue WRITE setDisplayNameValue NOTIFY displayNameChanged)
    Q_PROPERTY(QList<LayoutProfile> profiles READ profiles WRITE setProfiles NOTIFY profilesChanged)
    Q_PROPERTY(QUuid activeProfileID READ activeProfileID WRITE setActiveProfileID NOTIFY activeProfileIDChanged)
    Q_PROPERTY(QVariant freeformSize READ freeformSizeValue WRITE setFreeformSizeValue NOTIFY freeformSizeChanged)
    // Kept only in the user defaults (the bar controller writes the key too); the signal
    // follows the key whoever writes it.
    Q_PROPERTY(QVariant freeAnchor READ freeAnchorValue WRITE setFreeAnchorValue NOTIFY freeAnchorChanged)

    // Derived, read-only.
    Q_PROPERTY(QList<Tamsel::WidgetKind> activeWidgets READ activeWidgets NOTIFY activeWidgetsChanged)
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
    static constexpr const char *unreadableSuffix = unreadableSettingSuffix;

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
    DockPlacement placement() const { return m_placement; }
    void setPlacement(DockPlacement value);
    // The placement the bar had before following the dock moved it to the bottom edge; read
    // when it moves back. Nothing removes it but an empty value.
    std::optional<DockPlacement> placementBeforeDockHid() const;
    void setPlacementBeforeDockHid(std::optional<DockPlacement> value);
    DockStyle style() const { return m_style; }
    void setStyle(DockStyle value);
    double scale() const { return m_scale; }
    void setScale(double value);
    std::optional<double> verticalWidth() const { return m_verticalWidth; }
    void setVerticalWidth(std::optional<double> value);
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
    std::optional<QString> displayName() const { return m_displayName; }
    void setDisplayName(const std::optional<QString> &value);
    QList<LayoutProfile> profiles() const { return m_profiles; }
    void setProfiles(const QList<LayoutProfile> &value);
    QUuid activeProfileID() const { return m_activeProfileID; }
    void setActiveProfileID(const QUuid &value);
    std::optional<QSizeF> freeformSize() const { return m_freeformSize; }
    void setFreeformSize(const std::optional<QSizeF> &value);
    std::optional<QPointF> freeAnchor() const;
    void setFreeAnchor(const std::optional<QPointF> &value);

    // Derived.
    QList<WidgetKind> activeWidgets() const;
    std::optional<QColor> widgetTint() const;


    // The given profile with its layout fields taken from the current settings.
    LayoutProfile captured(const LayoutProfile &profile) const;

    // Widgets on and off the bar, and their order.
    void toggleWidget(WidgetKind kind);
    void moveWidget(WidgetKind kind, WidgetKind target);

    // Keeps the extra pages of a paged list (stocks, projects) in step with its data.
    void syncPages(const QList<WidgetKind> &pages, int count);
    void syncPagesOf(WidgetKind first);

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
    QVariant freeformSizeValue() const;
    void setFreeformSizeValue(const QVariant &value);
    QVariant freeAnchorValue() const;
    void setFreeAnchorValue(const QVariant &value);
    QVariant widgetTintValue() const;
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
    void placementChanged();
    void styleChanged();
    void scaleChanged();
    void verticalWidthChanged();
    void accentChanged();
    void tintWidgetsChanged();
    void tintBarChanged();
    void barOverflowChanged();
    void followDockAutoHideChanged();
    void autoHideChanged();
    void showMenuBarIconChanged();
    void hotKeysEnabledChanged();
    void displayNameChanged();
    void profilesChanged();
    void activeProfileIDChanged();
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

    // Publishes a change, then writes the key.
    void publishAndStore(void (Preferences::*changed)(), const QString &key, const QVariant &value);
    void storeOptional(const QString &key, const QVariant &valueOrInvalid);

    UserDefaults &m_defaults;
    BarGeometryProvider *m_bar = nullptr;
    QList<WidgetKind> m_widgetOrder;
    QList<WidgetKind> m_enabledWidgets;
    DockPlacement m_placement = DockPlacement::aboveDock;
    DockStyle m_style = DockStyle::dark;
    double m_scale = 1.0;
    std::optional<double> m_verticalWidth;
    AccentChoice m_accent = AccentChoice::blue;
    bool m_tintWidgets = false;
    bool m_tintBar = false;
    BarOverflow m_barOverflow = BarOverflow::shrink;
    bool m_followDockAutoHide = true;
    bool m_autoHide = false;
    bool m_showMenuBarIcon = true;
    bool m_hotKeysEnabled = true;
    std::optional<QString> m_displayName;
    QList<LayoutProfile> m_profiles;
    QUuid m_activeProfileID;
    std::optional<QSizeF> m_freeformSize;
};
