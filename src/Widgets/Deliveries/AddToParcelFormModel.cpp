/*
 * Holds the fields of the form that adds a delivery to Parcel. The carrier query filters the
 * service's list into a few matches, choose() fixes one code and change() returns to the query.
 * add() hands the fields to the service and keeps the form in its sending state until the callback
 * brings an error text or success. All properties share the changed() signal, so every change of
 * state has to emit it.
 */
#include "Widgets/Deliveries/AddToParcelFormModel.h"

#include <QPointer>

#include <algorithm>

#include "Support/TextTrim.h"
#include "Widgets/Deliveries/ParcelService.h"

AddToParcelFormModel::AddToParcelFormModel(QObject *parent)
    : AddToParcelFormModel(ParcelService::shared(), parent)
{
}

AddToParcelFormModel::AddToParcelFormModel(ParcelService &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{
    // The label, the matches and the postcode field are computed from the service's list on each
    // read, so the signal alone brings them up to date.
    connect(&m_service, &ParcelService::carriersChanged, this, &AddToParcelFormModel::changed);
}

void AddToParcelFormModel::setNumber(const QString &value)
{
    // Setting the same text again emits nothing, which keeps a field bound in both directions from
    // triggering itself.
    if (value == m_number)
        return;
    m_number = value;
    emit changed();
}

void AddToParcelFormModel::setDescription(const QString &value)
{
    if (value == m_description)
        return;
    m_description = value;
    emit changed();
}

void AddToParcelFormModel::setCarrierQuery(const QString &value)
{
    if (value == m_carrierQuery)
        return;
    m_carrierQuery = value;
    emit changed();
}

void AddToParcelFormModel::setPostcode(const QString &value)
{
    if (value == m_postcode)
        return;
    m_postcode = value;
    emit changed();
}

QString AddToParcelFormModel::carrierLabel() const
{
    //: %1 is a parcel carrier's name, such as DHL.
    return m_carrier.isEmpty() ? QString() : tr("Carrier: %1").arg(m_service.carrierName(m_carrier));
}

bool AddToParcelFormModel::showsPostcode() const
{
    if (m_carrier.isEmpty())
        return false;
    // The local variable keeps the table alive for as long as the iterator is used. A code that is
    // not in it, as before the list has loaded, shows no postcode field.
    const QHash<QString, ParcelAnswers::Carrier> carriers = m_service.carriers();
    const auto it = carriers.constFind(m_carrier);
    return it != carriers.cend() && it->extraRequired == 1;
}

QList<AddToParcelFormModel::Match> AddToParcelFormModel::matches(
    const QString &query, bool carrierChosen, const QHash<QString, ParcelAnswers::Carrier> &carriers,
    const QLocale &locale)
{
    // Query, names and codes are lowered by the same locale's rules, so case does not matter. A
    // query of nothing but spaces finds nothing.
    const QString wanted = locale.toLower(trimSpaceSeparators(query));
    if (wanted.isEmpty() || carrierChosen)
        return {};
    QList<Match> found;
    for (auto it = carriers.cbegin(); it != carriers.cend(); ++it) {
        if (locale.toLower(it->name).contains(wanted) || locale.toLower(it.key()).contains(wanted))
            found.append({it.key(), it->name});
    }
    // By name, code for equal names, so the list does not shuffle between looks.
    std::sort(found.begin(), found.end(), [](const Match &a, const Match &b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    // Cut only after sorting, or the hash's arbitrary order would decide which ones stay. Of nine
    // found the first six remain; of two, both, as first() must not be asked for more than there
    // are.
    return found.first(std::min(found.size(), maxMatches));
}

QVariantList AddToParcelFormModel::matchEntries() const
{
    QVariantList list;
    for (const Match &m : matches(m_carrierQuery, !m_carrier.isEmpty(), m_service.carriers()))
        list.append(QVariantMap{{QStringLiteral("code"), m.first}, {QStringLiteral("name"), m.second}});
    return list;
}

bool AddToParcelFormModel::canAdd() const
{
    return !m_sending && !trimSpaceSeparators(m_number).isEmpty() && !m_carrier.isEmpty();
}

void AddToParcelFormModel::load()
{
    m_service.loadCarriers();
}

void AddToParcelFormModel::choose(const QString &code)
{
    m_carrier = code;
    emit changed();
}

void AddToParcelFormModel::change()
{
    m_carrier.clear();
    emit changed();
}

void AddToParcelFormModel::add()
{
    if (m_carrier.isEmpty())
        return;
    m_sending = true;
    emit changed();
    // The form may be closed before the service answers; the callback then does nothing.
    QPointer<AddToParcelFormModel> form(this);
    m_service.addDelivery(m_number, m_carrier, m_description, m_postcode, [form](const std::optional<QString> &error) {
        if (!form)
            return;
        form->m_sending = false;
        if (error)
            form->m_message = *error;
        // The sending state is already reset when listeners read it, and done() comes last because
        // its receiver may close the form.
        emit form->changed();
        if (!error)
            emit form->done();
    });
}
