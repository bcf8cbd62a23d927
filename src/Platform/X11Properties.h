#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Readers of window properties as other programs write them: any bytes may come.
namespace X11Properties {

struct WmClass
{
    QString instance;
    QString className;
    bool operator==(const WmClass &) const = default;
};

// WM_CLASS: two NUL-terminated strings, instance then class. UTF-8 where it is, else Latin-1.
WmClass wmClass(const QByteArray &value);

// Property text: UTF-8 where it is, else Latin-1; cut at the first NUL.
QString text(const QByteArray &value);

// _NET_WM_ICON: a run of (width, height, width × height ARGB pixels). The smallest icon at least
// `size` pixels on its shorter side, else the largest; a null image when none is well formed.
QImage icon(const QList<quint32> &cardinals, int size);

} // namespace X11Properties
