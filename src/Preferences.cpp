/*
 * Keeps the bar's settings as cached values over a UserDefaults store and announces each change to
 * C++ and QML. Construction copies an earlier domain's keys, loads the cache, settles the active
 * profile and the paged widgets, and only then listens to the store. Setters update the cached
 * field first, then signal, then write, so a slot reads the new value from the getter while the
 * store may still hold the old one. Edits of the settings file go the other way: the cache is
 * reloaded and the differences are announced. The free anchor and the placement kept from before
 * the dock hid are not cached but read from the store at each call.
 */
#include "Preferences.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/SettingsFiles.h"
#include "Platform/UserDefaults.h"
#include "RecordCoding.h"
#include "Support/RecordSetting.h"
#include "SettingEnums.h"
#include "WidgetKind.h"

namespace {

// Marks that the copy from the earlier domain has been done, so it runs only once.
const QString kMigratedKey = QStringLiteral("migratedFromTorvi");

// Used only when no list of enabled widgets can be read; a stored list, even an empty one, takes
// precedence.
const QList<WidgetKind> kDefaultEnabled = {WidgetKind::clock,  WidgetKind::weather,  WidgetKind::apps,
                                           WidgetKind::system, WidgetKind::pomodoro, WidgetKind::nowPlaying};

// The kinds named by known raw values, each once, in the given order.
QList<WidgetKind> kindsNamed(const QStringList &names)
{
    QList<WidgetKind> kinds;
    for (const QString &name : names) {
        if (const auto kind = fromRawValue<WidgetKind>(name); kind && !kinds.contains(*kind))
            kinds.append(*kind);
    }
    return kinds;
}

// A full widget order: the given kinds (first place of each kept), then every missing kind in
// catalogue order.
QList<WidgetKind> completedOrder(const QList<WidgetKind> &kinds)
{
    // With a catalogue of A, B, C, the input C gives C, A, B, so a kind the stored order has never
    // heard of still gets a place at the end.
    QList<WidgetKind> order;
    for (WidgetKind kind : kinds) {
        if (!order.contains(kind))
            order.append(kind);
    }
    for (WidgetKind kind : allCases<WidgetKind>()) {
        if (!order.contains(kind))
            order.append(kind);
    }
    return order;
}

// The enabled set in its one form: catalogue order, no repeats.
QList<WidgetKind> normalizedSet(const QList<WidgetKind> &kinds)
{
    // Having one form lets syncPages compare two sets with a plain list comparison and see only
    // real changes.
    QList<WidgetKind> set;
    for (WidgetKind kind : allCases<WidgetKind>()) {
        if (kinds.contains(kind))
            set.append(kind);
    }
    return set;
}

QStringList rawValues(const QList<WidgetKind> &kinds)
{
    QStringList names;
    names.reserve(kinds.size());
    for (WidgetKind kind : kinds)
        names.append(rawValue(kind));
    return names;
}

std::optional<double> numberOf(const QVariant &v)
{
    // Only these two stored types count as numbers: text such as "1.5" or a boolean gives nothing,
    // and the caller's fallback applies.
    switch (v.metaType().id()) {
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::LongLong:
        return double(v.toLongLong());
    default:
        return std::nullopt;
    }
}

// A stored length or coordinate the bar can be placed with.
std::optional<double> finiteNumberOf(const QVariant &v)
{
    const auto n = numberOf(v);
    return n && std::isfinite(*n) ? n : std::nullopt;
}

// Exactly two finite numbers, else nothing.
std::optional<QList<double>> pairOf(const QVariant &stored)
{
    if (stored.metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList list = stored.toList();
    if (list.size() != 2)
        return std::nullopt;
    const auto a = finiteNumberOf(list[0]);
    const auto b = finiteNumberOf(list[1]);
    if (!a || !b)
        return std::nullopt;
    return QList<double>{*a, *b};
}

QVariantList pairValue(double a, double b)
{
    // Written in the shape pairOf reads back: a list of exactly two doubles, width before height
    // or x before y.
    return QVariantList{QVariant::fromValue(a), QVariant::fromValue(b)};
}

bool isEmptyVariant(const QVariant &v)
{
    // QML's undefined arrives as an invalid variant and its null as a null one; both mean "no
    // value" to the setters that take a QVariant.
    return !v.isValid() || v.isNull();
}

} // namespace

// ---- Instance ----------------------------------------------------------------------------

Preferences &Preferences::shared()
{
    // Built at the first call, so the migration and the first load happen then.
    static Preferences instance(UserDefaults::standard());
    return instance;
}

Preferences *Preferences::create(QQmlEngine *, QJSEngine *)
{
    Preferences *prefs = &shared();
    // The object is a function-local static; without this the QML engine could take ownership and
    // delete it.
    QQmlEngine::setObjectOwnership(prefs, QQmlEngine::CppOwnership);
    return prefs;
}

namespace {

// Notes the cached values now; the function returned sends the change signal of each that reads
// differently when it runs.
std::function<void()> announcerOfChanges(Preferences &prefs)
{
    using P = Preferences;
    QList<std::function<void()>> checks;
    const auto watch = [&prefs, &checks](auto read, std::initializer_list<void (P::*)()> changed) {
        // The closure keeps a copy of the value read now and calls the same getter again later, so
        // it must be built before the cache is reloaded.
        checks.append([&prefs, read, before = (prefs.*read)(), changed = QList<void (P::*)()>(changed)] {
            if ((prefs.*read)() == before)
                return;
            for (const auto signal : changed)
                emit (prefs.*signal)();
        });
    };
    watch(&P::widgetOrder, {&P::widgetOrderChanged, &P::activeWidgetsChanged});
    watch(&P::enabledWidgets, {&P::enabledWidgetsChanged, &P::activeWidgetsChanged});
    watch(&P::placement, {&P::placementChanged});
    watch(&P::style, {&P::styleChanged});
    watch(&P::scale, {&P::scaleChanged});
    watch(&P::verticalWidth, {&P::verticalWidthChanged});
    // The tint derives from both the accent and the switch below, so either one announces it; when
    // both change, widgetTintChanged goes out twice.
    watch(&P::accent, {&P::accentChanged, &P::widgetTintChanged});
    watch(&P::tintWidgets, {&P::tintWidgetsChanged, &P::widgetTintChanged});
    watch(&P::tintBar, {&P::tintBarChanged});
    watch(&P::barOverflow, {&P::barOverflowChanged});
    watch(&P::followDockAutoHide, {&P::followDockAutoHideChanged});
    watch(&P::autoHide, {&P::autoHideChanged});
    watch(&P::showMenuBarIcon, {&P::showMenuBarIconChanged});
    watch(&P::hotKeysEnabled, {&P::hotKeysEnabledChanged});
    watch(&P::displayName, {&P::displayNameChanged});
    // The entries shown to QML hold the profiles and which one is active, so both this and the
    // next line announce them.
    watch(&P::profiles, {&P::profilesChanged, &P::profileEntriesChanged});
    watch(&P::activeProfileID, {&P::activeProfileIDChanged, &P::profileEntriesChanged});
    watch(&P::freeformSize, {&P::freeformSizeChanged});
    // The returned function refers to prefs and must not outlive it. The free anchor is not
    // watched, being uncached and announced by the store's own signal.
    return [checks] {
        for (const auto &check : checks)
            check();
    };
}

} // namespace

Preferences::Preferences(UserDefaults &defaults, QObject *parent)
    : QObject(parent), m_defaults(defaults)
{
    // The order matters: the copied keys must be in the store before load reads it, and the active
    // ID must be chosen before a first profile can take it.
    migrateFromEarlierProduct();
    load();
    chooseActiveProfile();
    // Done before a first profile is made, so that the profile captures the widget lists with
    // their pages already in place.
    for (WidgetKind first : WidgetKinds::pagedLists())
        syncPagesOf(first);
    makeFirstProfileIfNeeded();

    // Connected last, so the writes made during construction do not come back through this
    // handler.
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1String("freeAnchor"))
            emit freeAnchorChanged();
        // A paged list's pages follow its key whoever writes it.
        for (WidgetKind first : WidgetKinds::pagedLists())
            if (key == QLatin1String(WidgetKinds::descriptor(first).paging.key))
                syncPagesOf(first);
    });
    // A hand edit of the file reaches the cached values, announced as a change made here is.
    SettingsFiles::onFileEdit(m_defaults, this, [this](const QString &key) {
        // load replaces the list, with an empty one when the stored profiles cannot be read, so
        // the present one is kept at hand.
        const QList<LayoutProfile> profiles = m_profiles;
        const auto announce = announcerOfChanges(*this);
        // Rereads all the cached settings, not just the edited key, but leaves m_activeProfileID
        // alone; the block below deals with that.
        load();
        if (m_profiles.isEmpty())
            m_profiles = profiles; // a bar always has a profile
        if (key == QLatin1String("activeProfileID") || key == QLatin1String("profiles")) {
            // Only an edit that names one of the profiles moves the bar to it.
            const auto stored = m_defaults.string(QStringLiteral("activeProfileID"));
            const auto id = stored ? RecordCoding::uuidFromText(*stored) : std::nullopt;
            if (id && std::any_of(m_profiles.begin(), m_profiles.end(), [&](const LayoutProfile &p) { return p.id == *id; }))
                m_activeProfileID = *id;
        }
        // Runs once everything is in place, so a slot for one value does not see another that is
        // still out of date.
        announce();
    });
}

Preferences::~Preferences() = default;

void Preferences::migrateFromEarlierProduct()
{
    if (m_defaults.boolean(kMigratedKey).value_or(false))
        return;
    UserDefaults &earlier = UserDefaults::domain(QString::fromLatin1(earlierProductDomain));
    for (const QString &key : earlier.keys()) {
        // A key already set here wins over the earlier one.
        if (!m_defaults.contains(key))
            m_defaults.set(key, earlier.value(key));
    }
    // Set even when there was nothing to copy, so later starts skip the search.
    m_defaults.set(kMigratedKey, true);
}

void Preferences::load()
{
    // Fills the cache without sending signals or writing. Each field it covers is assigned on
    // every run, so a key removed from the file falls back to its default on a reload.
    const UserDefaults &d = m_defaults;
    const auto boolean = [&d](const char *key, bool fallback) {
        return d.boolean(QLatin1String(key)).value_or(fallback);
    };
    const auto real = [&d](const char *key) { return numberOf(d.value(QLatin1String(key))); };
    // The enum type comes from the fallback. Both a missing key and a name the enum does not know
    // give the fallback.
    const auto enumeration = [&d]<typename E>(const char *key, E fallback) {
        const auto raw = d.string(QLatin1String(key));
        return raw ? fromRawValue<E>(*raw).value_or(fallback) : fallback;
    };

    m_widgetOrder = completedOrder(kindsNamed(d.stringArray(QStringLiteral("widgetOrder")).value_or(QStringList())));

    if (const auto enabled = d.stringArray(QStringLiteral("enabledWidgets")))
        m_enabledWidgets = normalizedSet(kindsNamed(*enabled));
    else
        m_enabledWidgets = normalizedSet(kDefaultEnabled);

    m_displayName = d.string(QStringLiteral("displayName"));

    m_placement = enumeration("placement", DockPlacement::aboveDock);
    m_style = enumeration("style", DockStyle::dark);
    m_accent = enumeration("accent", AccentChoice::blue);
    // A missing key compares unequal to "scroll", so it gives shrink like any other text.
    m_barOverflow = d.string(QStringLiteral("barOverflow")) == QLatin1String("scroll") ? BarOverflow::scroll
                                                                                      : BarOverflow::shrink;

    // A scale the bar cannot draw with (zero, negative, not a number) would hide it for good.
    const auto scale = real("scale");
    // A stored 0, -1 or NaN therefore reads as 1.0, while 0.5 is kept.
    m_scale = scale && std::isfinite(*scale) && *scale > 0 ? *scale : 1.0;
    m_verticalWidth = finiteNumberOf(d.value(QStringLiteral("verticalWidth")));

    m_followDockAutoHide = boolean("followDockAutoHide", true);
    m_hotKeysEnabled = boolean("hotKeysEnabled", true);
    m_showMenuBarIcon = boolean("showMenuBarIcon", true);
    m_tintWidgets = boolean("tintWidgets", false);
    m_tintBar = boolean("tintBar", false);
    m_autoHide = boolean("autoHide", false);

    if (const auto size = pairOf(d.value(QStringLiteral("freeformSize"))))
        m_freeformSize = QSizeF((*size)[0], (*size)[1]);
    else
        m_freeformSize.reset();

    // A list that cannot be read counts as empty. At construction that leads to a new default
    // profile; after a file edit the previous list is put back.
    m_profiles = RecordListCodec<LayoutProfile>::read(m_defaults, QStringLiteral("profiles")).value_or(QList<LayoutProfile>());
}

void Preferences::chooseActiveProfile()
{
    // A stored ID counts only if it names a loaded profile; otherwise the first profile is taken.
    // With no profiles a new ID is made, which makeFirstProfileIfNeeded then gives to the profile
    // it creates. Nothing is written here.
    const auto stored = m_defaults.string(QStringLiteral("activeProfileID"));
    const auto id = stored ? RecordCoding::uuidFromText(*stored) : std::nullopt;
    const bool named = id && std::any_of(m_profiles.begin(), m_profiles.end(),
                                         [&](const LayoutProfile &p) { return p.id == *id; });
    if (named)
        m_activeProfileID = *id;
    else if (!m_profiles.isEmpty())
        m_activeProfileID = m_profiles.first().id;
    else
        m_activeProfileID = QUuid::createUuid();
}

void Preferences::makeFirstProfileIfNeeded()
{
    if (!m_profiles.isEmpty())
        return;
    // captured keeps the name and puts the current layout in. The ID is then replaced by the one
    // already chosen, so the active ID and the only profile agree.
    LayoutProfile profile = captured(LayoutProfile::make(tr("Default")));
    profile.id = m_activeProfileID;
    setProfiles({profile});
    setActiveProfileID(m_activeProfileID);
}

// ---- Storing --------------------------------------------------------------------------

void Preferences::publishAndStore(void (Preferences::*changed)(), const QString &key, const QVariant &value)
{
    // The caller must have set the cached field already, because slots run here, before the store
    // is written.
    emit (this->*changed)();
    m_defaults.set(key, value);
}

void Preferences::storeOptional(const QString &key, const QVariant &valueOrInvalid)
{
    // An absent value is kept as a missing key, which load reads back as absent; storing a
    // placeholder would make it look set.
    if (valueOrInvalid.isValid())
        m_defaults.set(key, valueOrInvalid);
    else
        m_defaults.remove(key);
}

// ---- Setters -----------------------------------------------------------------------------

void Preferences::setWidgetOrder(const QList<WidgetKind> &value)
{
    // Takes the list as it is: missing kinds are not added here, only by completedOrder in load.
    // toggleWidget relies on this when it sets an order without the kind.
    m_widgetOrder = value;
    emit widgetOrderChanged();
    emit activeWidgetsChanged();
    m_defaults.set(QStringLiteral("widgetOrder"), rawValues(m_widgetOrder));
}

void Preferences::setEnabledWidgets(const QList<WidgetKind> &value)
{
    m_enabledWidgets = normalizedSet(value);
    emit enabledWidgetsChanged();
    emit activeWidgetsChanged();
    // Turning a first page on or off changes which further pages show. This may call
    // setEnabledWidgets again; the nesting ends because syncPages sets the lists only when they
    // differ.
    for (WidgetKind first : WidgetKinds::pagedLists())
        syncPagesOf(first);
    // Writes the field and not the argument, since the nested calls above may have changed the
    // set; the last write then matches the cache.
    m_defaults.set(QStringLiteral("enabledWidgets"), rawValues(m_enabledWidgets));
}

void Preferences::setPlacement(DockPlacement value)
{
    m_placement = value;
    publishAndStore(&Preferences::placementChanged, QStringLiteral("placement"), rawValue(m_placement));
}

std::optional<DockPlacement> Preferences::placementBeforeDockHid() const
{
    const std::optional<QString> raw = m_defaults.string(QStringLiteral("placementBeforeDockHid"));
    // A stored name that is not a placement reads as none.
    return raw ? fromRawValue<DockPlacement>(*raw) : std::nullopt;
}

void Preferences::setPlacementBeforeDockHid(std::optional<DockPlacement> value)
{
    if (value)
        m_defaults.set(QStringLiteral("placementBeforeDockHid"), rawValue(*value));
    else
        m_defaults.remove(QStringLiteral("placementBeforeDockHid"));
}

void Preferences::setStyle(DockStyle value)
{
    m_style = value;
    publishAndStore(&Preferences::styleChanged, QStringLiteral("style"), rawValue(m_style));
}

void Preferences::setScale(double value)
{
    m_scale = value;
    publishAndStore(&Preferences::scaleChanged, QStringLiteral("scale"), m_scale);
}

void Preferences::setVerticalWidth(std::optional<double> value)
{
    m_verticalWidth = value;
    emit verticalWidthChanged();
    storeOptional(QStringLiteral("verticalWidth"), value ? QVariant::fromValue(*value) : QVariant());
}

void Preferences::setAccent(AccentChoice value)
{
    m_accent = value;
    emit accentChanged();
    emit widgetTintChanged();
    m_defaults.set(QStringLiteral("accent"), rawValue(value));
}

void Preferences::setTintWidgets(bool value)
{
    m_tintWidgets = value;
    emit tintWidgetsChanged();
    emit widgetTintChanged();
    m_defaults.set(QStringLiteral("tintWidgets"), value);
}

void Preferences::setTintBar(bool value)
{
    m_tintBar = value;
    publishAndStore(&Preferences::tintBarChanged, QStringLiteral("tintBar"), value);
}

void Preferences::setBarOverflow(BarOverflow value)
{
    m_barOverflow = value;
    publishAndStore(&Preferences::barOverflowChanged, QStringLiteral("barOverflow"), rawValue(value));
}

void Preferences::setFollowDockAutoHide(bool value)
{
    m_followDockAutoHide = value;
    publishAndStore(&Preferences::followDockAutoHideChanged, QStringLiteral("followDockAutoHide"), value);
}

void Preferences::setAutoHide(bool value)
{
    m_autoHide = value;
    publishAndStore(&Preferences::autoHideChanged, QStringLiteral("autoHide"), value);
}

void Preferences::setShowMenuBarIcon(bool value)
{
    m_showMenuBarIcon = value;
    publishAndStore(&Preferences::showMenuBarIconChanged, QStringLiteral("showMenuBarIcon"), value);
}

void Preferences::setHotKeysEnabled(bool value)
{
    m_hotKeysEnabled = value;
    publishAndStore(&Preferences::hotKeysEnabledChanged, QStringLiteral("hotKeysEnabled"), value);
}

void Preferences::setDisplayName(const std::optional<QString> &value)
{
    m_displayName = value;
    emit displayNameChanged();
    storeOptional(QStringLiteral("displayName"), value ? QVariant(*value) : QVariant());
}

void Preferences::setProfiles(const QList<LayoutProfile> &value)
{
    m_profiles = value;
    emit profilesChanged();
    emit profileEntriesChanged();
    m_defaults.set(QStringLiteral("profiles"), RecordListCodec<LayoutProfile>::write(m_profiles));
}

void Preferences::setActiveProfileID(const QUuid &value)
{
    // Only the ID changes here; applying a profile's layout is not part of this call, and the ID
    // is not checked against the list.
    m_activeProfileID = value;
    emit activeProfileIDChanged();
    emit profileEntriesChanged();
    m_defaults.set(QStringLiteral("activeProfileID"), RecordCoding::uuidText(value));
}

void Preferences::setFreeformSize(const std::optional<QSizeF> &value)
{
    m_freeformSize = value;
    emit freeformSizeChanged();
    // A size of 320 by 80 is stored as the list 320, 80.
    storeOptional(QStringLiteral("freeformSize"),
                  value ? QVariant(pairValue(value->width(), value->height())) : QVariant());
}

std::optional<QPointF> Preferences::freeAnchor() const
{
    // Anything but two finite numbers in the store counts as no anchor.
    const auto pair = pairOf(m_defaults.value(QStringLiteral("freeAnchor")));
    if (!pair)
        return std::nullopt;
    return QPointF((*pair)[0], (*pair)[1]);
}

// The key's own change signal publishes it.
void Preferences::setFreeAnchor(const std::optional<QPointF> &value)
{
    storeOptional(QStringLiteral("freeAnchor"), value ? QVariant(pairValue(value->x(), value->y())) : QVariant());
}

// ---- Derived -----------------------------------------------------------------------------

QList<WidgetKind> Preferences::activeWidgets() const
{
    // The order list gives the sequence and the enabled set the membership: order apps, clock,
    // weather with clock and apps enabled gives apps, clock. Retired kinds may stay in both lists
    // but are left out here.
    QList<WidgetKind> kinds;
    for (WidgetKind kind : m_widgetOrder) {
        if (!WidgetKinds::isRetired(kind) && m_enabledWidgets.contains(kind))
            kinds.append(kind);
    }
    return kinds;
}

std::optional<QColor> Preferences::widgetTint() const
{
    // No value means the widgets keep their own colours, which is different from a tint of some
    // default colour.
    if (!m_tintWidgets)
        return std::nullopt;
    return SettingEnums::color(m_accent);
}

LayoutProfile Preferences::captured(const LayoutProfile &profile) const
{
    // Starts from a copy, so the ID, the name and whatever is not assigned below stay as given.
    // Accent, tints and the hide settings are not written into the profile here.
    LayoutProfile p = profile;
    p.widgetOrder = rawValues(m_widgetOrder);
    p.enabled = rawValues(m_enabledWidgets);
    p.placement = rawValue(m_placement);
    p.style = rawValue(m_style);
    p.scale = m_scale;
    p.verticalWidth = m_verticalWidth;
    p.freeformSize = m_freeformSize ? std::optional(QList<double>{m_freeformSize->width(), m_freeformSize->height()})
                                    : std::nullopt;
    const auto anchor = freeAnchor();
    p.freeAnchor = anchor ? std::optional(QList<double>{anchor->x(), anchor->y()}) : std::nullopt;
    return p;
}

// ---- Widgets on the bar ------------------------------------------------------------------

void Preferences::toggleWidget(WidgetKind kind)
{
    QList<WidgetKind> enabled = m_enabledWidgets;
    if (enabled.contains(kind)) {
        // Turning a widget off leaves its place in the order alone; turning it on, below, moves it
        // to the end.
        enabled.removeAll(kind);
        setEnabledWidgets(enabled);
        return;
    }
    QList<WidgetKind> order = m_widgetOrder;
    // With the order clock, weather, apps, turning clock on gives weather, apps, clock. The order
    // is set twice, so listeners first see it without the kind.
    order.removeAll(kind);
    setWidgetOrder(order);
    order.append(kind);
    setWidgetOrder(order);
    // Read again because slots run by the order signals may have changed the set since the copy
    // above was made.
    enabled = m_enabledWidgets;
    enabled.append(kind);
    setEnabledWidgets(enabled);
}

void Preferences::moveWidget(WidgetKind kind, WidgetKind target)
{
    if (kind == target)
        return;
    QList<WidgetKind> order = m_widgetOrder;
    const qsizetype i = order.indexOf(kind);
    const qsizetype t = order.indexOf(target);
    // Both kinds must have a place in the order, else nothing moves.
    if (i < 0 || t < 0)
        return;
    order.removeAt(i);
    // Looked up again, as removing the kind shifts the target down by one when the kind stood
    // before it.
    qsizetype j = order.indexOf(target);
    if (j < 0)
        j = order.size();
    // Moving forward lands after the target and moving back lands before it, so the widget takes
    // the target's old index. In A, B, C, D, moving A to C gives B, C, A, D, and moving D to B
    // gives A, D, B, C.
    if (i < t)
        ++j;
    order.insert(j, kind);
    setWidgetOrder(order);
}

// ---- Page syncing ------------------------------------------------------------------------

void Preferences::syncPages(const QList<WidgetKind> &pages, int count)
{
    // Makes the first count pages of a list enabled and the rest not. With three pages and a count
    // of 2, the second is turned on and the third off; the first is left as it is, hence the loop
    // from 1.
    QList<WidgetKind> order = m_widgetOrder;
    QList<WidgetKind> enabled = m_enabledWidgets;
    for (qsizetype i = 1; i < pages.size(); ++i) {
        const WidgetKind page = pages[i];
        if (i < count) {
            // A page that is already on keeps the place it has, so an order the user arranged is
            // not undone at each sync.
            if (enabled.contains(page))
                continue;
            enabled.append(page);
            order.removeAll(page);
            // A page newly turned on goes right behind the page before it, or to the end if that
            // one has no place.
            const qsizetype previous = order.indexOf(pages[i - 1]);
            if (previous < 0)
                order.append(page);
            else
                order.insert(previous + 1, page);
        } else {
            enabled.removeAll(page);
        }
    }
    // The order goes first, so that a page already has its place when the enabled set announces
    // it. Setting only on a difference also ends the recursion through setEnabledWidgets.
    if (order != m_widgetOrder)
        setWidgetOrder(order);
    // Pages were appended at the end above; without the common form the comparison would see a
    // change in mere order.
    enabled = normalizedSet(enabled);
    if (enabled != m_enabledWidgets)
        setEnabledWidgets(enabled);
}

void Preferences::syncPagesOf(WidgetKind first)
{
    const auto count = WidgetKinds::descriptor(first).paging.count;
    // A kind with no count function, or one whose first page is off, gets a count of 0, which
    // turns its further pages off. The function is tested before it is called.
    syncPages(WidgetKinds::pagesOf(first), count && m_enabledWidgets.contains(first) ? count(m_defaults) : 0);
}

// ---- QML crossings -----------------------------------------------------------------------

QVariant Preferences::verticalWidthValue() const
{
    // An absent width crosses as an invalid variant, which QML sees as undefined.
    return m_verticalWidth ? QVariant(*m_verticalWidth) : QVariant();
}

void Preferences::setVerticalWidthValue(const QVariant &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // The text "240" sets 240, while null, undefined or text that is no number clears the width.
    setVerticalWidth(!isEmptyVariant(value) && ok ? std::optional(v) : std::nullopt);
}

QVariant Preferences::displayNameValue() const
{
    return m_displayName ? QVariant(*m_displayName) : QVariant();
}

void Preferences::setDisplayNameValue(const QVariant &value)
{
    // The empty check comes first, since toString on an empty variant would give an empty string
    // and store that as a name.
    setDisplayName(isEmptyVariant(value) ? std::nullopt : std::optional(value.toString()));
}

QVariant Preferences::freeformSizeValue() const
{
    return m_freeformSize ? QVariant(*m_freeformSize) : QVariant();
}

void Preferences::setFreeformSizeValue(const QVariant &value)
{
    setFreeformSize(isEmptyVariant(value) ? std::nullopt : std::optional(value.toSizeF()));
}

QVariant Preferences::freeAnchorValue() const
{
    const auto anchor = freeAnchor();
    return anchor ? QVariant(*anchor) : QVariant();
}

void Preferences::setFreeAnchorValue(const QVariant &value)
{
    setFreeAnchor(isEmptyVariant(value) ? std::nullopt : std::optional(value.toPointF()));
}

QVariant Preferences::widgetTintValue() const
{
    const auto tint = widgetTint();
    return tint ? QVariant(*tint) : QVariant();
}

QStringList Preferences::activeWidgetKinds() const
{
    return rawValues(activeWidgets());
}

QStringList Preferences::widgetOrderNames() const
{
    return rawValues(m_widgetOrder);
}

void Preferences::setWidgetOrderNames(const QStringList &names)
{
    // Unknown and repeated names are dropped, and kinds the caller left out are not filled in.
    setWidgetOrder(kindsNamed(names));
}

QStringList Preferences::enabledWidgetNames() const
{
    return rawValues(m_enabledWidgets);
}

void Preferences::setEnabledWidgetNames(const QStringList &names)
{
    setEnabledWidgets(kindsNamed(names));
}

QVariantList Preferences::profileEntries() const
{
    // Built anew at each read, so a QML view must read it again on profileEntriesChanged; IDs
    // cross as text in the form switchProfileByID accepts.
    QVariantList entries;
    for (const LayoutProfile &p : m_profiles) {
        entries.append(QVariantMap{{QStringLiteral("id"), RecordCoding::uuidText(p.id)},
                                   {QStringLiteral("name"), p.name},
                                   {QStringLiteral("active"), p.id == m_activeProfileID}});
    }
    return entries;
}

void Preferences::toggleWidgetNamed(const QString &kind)
{
    // A name that is no widget kind is ignored without a signal.
    if (const auto k = fromRawValue<WidgetKind>(kind))
        toggleWidget(*k);
}

void Preferences::moveWidgetNamed(const QString &kind, const QString &target)
{
    const auto k = fromRawValue<WidgetKind>(kind);
    const auto t = fromRawValue<WidgetKind>(target);
    if (k && t)
        moveWidget(*k, *t);
}

bool Preferences::isEnabledNamed(const QString &kind) const
{
    const auto k = fromRawValue<WidgetKind>(kind);
    // An unknown name reads as not enabled. A retired kind still in the set reads as enabled
    // although activeWidgets leaves it out.
    return k && m_enabledWidgets.contains(*k);
}

void Preferences::switchProfileByID(const QString &id)
{
    // Text that does not parse as an ID changes nothing.
    if (const auto uuid = RecordCoding::uuidFromText(id))
        switchProfile(*uuid);
}

void Preferences::deleteProfileByID(const QString &id)
{
    if (const auto uuid = RecordCoding::uuidFromText(id))
        deleteProfile(*uuid);
}

void Preferences::renameProfile(const QString &id, const QString &name)
{
    const auto uuid = RecordCoding::uuidFromText(id);
    if (!uuid)
        return;
    // Works on a copy and hands it to setProfiles, which signals and stores. An ID that matches no
    // profile leaves the names alone, but the list is still announced and written.
    QList<LayoutProfile> list = m_profiles;
    for (LayoutProfile &p : list) {
        if (p.id == *uuid)
            p.name = name;
    }
    setProfiles(list);
}
