#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Colours shared by the settings window and its forms (the light system appearance).
class FormStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor windowColor MEMBER windowColor CONSTANT)
    Q_PROPERTY(QColor sidebarColor MEMBER sidebarColor CONSTANT)
    Q_PROPERTY(QColor groupColor MEMBER groupColor CONSTANT)
    Q_PROPERTY(QColor groupBorderColor MEMBER groupBorderColor CONSTANT)
    Q_PROPERTY(QColor separatorColor MEMBER separatorColor CONSTANT)
    Q_PROPERTY(QColor hoverColor MEMBER hoverColor CONSTANT)
    Q_PROPERTY(QColor textColor MEMBER textColor CONSTANT)
    Q_PROPERTY(QColor secondaryTextColor MEMBER secondaryTextColor CONSTANT)
    Q_PROPERTY(QColor tertiaryTextColor MEMBER tertiaryTextColor CONSTANT)
    // The user's accent colour, live.
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY accentColorChanged)
public:
    static FormStyle *create(QQmlEngine *, QJSEngine *);

    QColor accentColor() const;

    QColor windowColor{0xEC, 0xEC, 0xEC};
    QColor sidebarColor{0xE3, 0xE3, 0xE6};
    QColor groupColor{0xFF, 0xFF, 0xFF};
    QColor groupBorderColor{0xD9, 0xD9, 0xDC};
    QColor separatorColor{0xD4, 0xD4, 0xD8};
    QColor hoverColor{0xD6, 0xD6, 0xDA};
    QColor textColor{0x1D, 0x1D, 0x1F};
    QColor secondaryTextColor{0x86, 0x86, 0x8B};
    QColor tertiaryTextColor{0xB0, 0xB0, 0xB5};

signals:
    void accentColorChanged();

private:
    FormStyle();
};
