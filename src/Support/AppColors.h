#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The colours the views share: the system's named hues, what they stand for (a fault, a warning,
// all well, something to click), and the popover's own colours in each scheme. Views name a
// colour here instead of writing its code, so one colour reads the same on every tile.
class AppColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor red MEMBER red CONSTANT)
    Q_PROPERTY(QColor orange MEMBER orange CONSTANT)
    Q_PROPERTY(QColor yellow MEMBER yellow CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
    Q_PROPERTY(QColor mint MEMBER mint CONSTANT)
    Q_PROPERTY(QColor teal MEMBER teal CONSTANT)
    Q_PROPERTY(QColor cyan MEMBER cyan CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor brightBlue MEMBER brightBlue CONSTANT)
    Q_PROPERTY(QColor indigo MEMBER indigo CONSTANT)
    Q_PROPERTY(QColor brightIndigo MEMBER brightIndigo CONSTANT)
    Q_PROPERTY(QColor purple MEMBER purple CONSTANT)
    Q_PROPERTY(QColor pink MEMBER pink CONSTANT)
    Q_PROPERTY(QColor brown MEMBER brown CONSTANT)
    Q_PROPERTY(QColor gray MEMBER gray CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor ok MEMBER ok CONSTANT)
    Q_PROPERTY(QColor action MEMBER action CONSTANT)
    Q_PROPERTY(QColor unknown MEMBER unknown CONSTANT)

public:
    static AppColors &shared();
    static AppColors *create(QQmlEngine *, QJSEngine *);

    const QColor red{0xFF, 0x3B, 0x30};
    const QColor orange{0xFF, 0x95, 0x00};
    const QColor yellow{0xFF, 0xCC, 0x00};
    const QColor green{0x34, 0xC7, 0x59};
    const QColor mint{0x00, 0xC7, 0xBE};
    const QColor teal{0x30, 0xB0, 0xC7};
    const QColor cyan{0x32, 0xAD, 0xE6};
    const QColor blue{0x00, 0x7A, 0xFF};
    const QColor brightBlue{0x0A, 0x84, 0xFF};
    const QColor indigo{0x58, 0x56, 0xD6};
    const QColor brightIndigo{0x5E, 0x5C, 0xE6};
    const QColor purple{0xAF, 0x52, 0xDE};
    const QColor pink{0xFF, 0x2D, 0x55};
    const QColor brown{0xA2, 0x84, 0x5E};
    const QColor gray{0x8E, 0x8E, 0x93};

    // By meaning: a failure, a site down, something destructive or recording; a warning or a
    // state that needs a look; all well; a button or link; a state not known yet.
    const QColor danger = red;
    const QColor warning = orange;
    const QColor ok = green;
    const QColor action = brightBlue;
    const QColor unknown = gray;

    // A popover pane's colours: behind it, behind text fields, buttons, and frames.
    Q_INVOKABLE static QColor popoverWindow(bool dark);
    Q_INVOKABLE static QColor popoverBase(bool dark);
    Q_INVOKABLE static QColor popoverButton(bool dark);
    Q_INVOKABLE static QColor popoverMid(bool dark);

private:
    AppColors() = default;
};
