/*
 * Holds the key being typed and the source it is for, and derives all texts and the link from that
 * source. save() writes the key to the keychain and, from the completion callback, tells the
 * matching service to read it again. Typing alone stores nothing.
 */
#include "Widgets/Deliveries/KeySetupModel.h"

#include <QPointer>

#include "Enums.h"
#include "Platform/UrlOpener.h"
#include "Support/Endpoints.h"
#include "Support/Keychain.h"
#include "Support/TextTrim.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"

// Leaves m_keychain null, so keychain() resolves to the shared one at each use.
KeySetupModel::KeySetupModel(QObject *parent)
    : QObject(parent)
    , m_parcel(ParcelService::shared())
    , m_tracker(SeventeenTrackService::shared())
{
}

KeySetupModel::KeySetupModel(Keychain &keychain, ParcelService &parcel, SeventeenTrackService &tracker,
                             QObject *parent)
    : QObject(parent)
    , m_keychain(&keychain)
    , m_parcel(parcel)
    , m_tracker(tracker)
{
}

Keychain &KeySetupModel::keychain() const
{
    return m_keychain ? *m_keychain : Keychain::shared();
}

void KeySetupModel::setSource(int source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
}

void KeySetupModel::setKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit keyChanged();
}

bool KeySetupModel::isParcel() const
{
    // The initial -1 is not parcel either, so the 17TRACK texts and link apply until a source is
    // set.
    return m_source == int(DeliverySource::parcel);
}

bool KeySetupModel::canConnect() const
{
    // Follows m_key, which is why the property shares keyChanged as its notifier.
    return !trimSpaceSeparators(m_key).isEmpty();
}

QString KeySetupModel::heading() const
{
    return isParcel() ? tr("Connect Parcel") : tr("Connect 17TRACK");
}

QString KeySetupModel::placeholder() const
{
    return isParcel() ? tr("Parcel API key") : tr("17TRACK API key");
}

QUrl KeySetupModel::link() const
{
    return Endpoints::base(isParcel() ? Endpoints::parcelWeb : Endpoints::seventeenTrackSite);
}

QString KeySetupModel::linkTitle() const
{
    // The host is taken from the link itself, so the address shown cannot differ from the one
    // openLink() opens.
    const QString host = link().host();
    if (isParcel())
        //: %1 is a web site's address.
        return tr("Get your key at %1").arg(host);
    //: %1 is a web site's address.
    return tr("Get a free key at %1").arg(host);
}

QString KeySetupModel::note() const
{
    if (isParcel())
        return tr("Needs Parcel Premium. The key stays in your keyring and is sent only to Parcel.");
    //: %1 is a web site's address.
    return tr("Sign up at %1, then copy the key from Settings → Security → Access Key. "
              "The key stays in your keyring and is sent only to 17TRACK.")
        .arg(link().host());
}

void KeySetupModel::save()
{
    // Spaces or line breaks picked up when pasting would otherwise become part of the stored key.
    const QString trimmed = m_key.trimmed();
    if (trimmed.isEmpty())
        return;
    // The service is told once the keychain holds the key, whether or not this setup is still
    // on screen: its next read must find the new key.
    if (isParcel()) {
        // The callback may run after the service is gone; the QPointer is then null and the call
        // is skipped. The lambda captures no this, so it does not depend on the setup object's
        // lifetime.
        QPointer<ParcelService> parcel(&m_parcel);
        keychain().set(trimmed, ParcelService::account, parcel, [parcel](bool) {
            if (parcel)
                parcel->keyChanged();
        });
    } else {
        QPointer<SeventeenTrackService> tracker(&m_tracker);
        // Same order as for Parcel: telling the service before the write has finished could make
        // it read the old key.
        keychain().set(trimmed, SeventeenTrackService::account, tracker, [tracker](bool) {
            if (tracker)
                tracker->keyChanged();
        });
    }
}

void KeySetupModel::openLink() const
{
    UrlOpener::shared().openWebLink(link());
}
