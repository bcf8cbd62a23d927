#pragma once

#include <QDateTime>
#include <QList>

#include "Widgets/Photos/RecentPhotos.h"

// The sample-data mode's photos: small landscapes drawn in memory, one a day back from `now`,
// newest first. Nothing is read from disk.
QList<RecentPhotos::Item> samplePhotos(const QDateTime &now);
