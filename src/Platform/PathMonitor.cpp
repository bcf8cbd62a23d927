/*
 * Reports whether the network is up, once after the start and again whenever Qt signals a change
 * of reachability or transport medium.
 */
#include "Platform/PathMonitor.h"

#include <QNetworkInformation>
#include <QTimer>

void SystemPathMonitor::start()
{
    if (m_started)
        return;
    m_started = true;
    // A backend already loaded is kept; otherwise NetworkManager is tried before any other that
    // knows reachability.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByName(QStringLiteral("networkmanager")))
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (QNetworkInformation *info = QNetworkInformation::instance()) {
        connect(info, &QNetworkInformation::reachabilityChanged, this, &SystemPathMonitor::emitCurrent);
        connect(info, &QNetworkInformation::transportMediumChanged, this, &SystemPathMonitor::emitCurrent);
    }
    // The first report comes like every other one: later, from the event loop.
    QTimer::singleShot(0, this, &SystemPathMonitor::emitCurrent);
}

void SystemPathMonitor::emitCurrent()
{
    const QNetworkInformation *info = QNetworkInformation::instance();
    // Only a definite Disconnected reports false; no backend or an unknown state counts as up.
    emit report(!info || info->reachability() != QNetworkInformation::Reachability::Disconnected);
}
