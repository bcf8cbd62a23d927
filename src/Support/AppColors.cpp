/*
 * Hands out the one colour table that C++ and QML share, and picks the popover's colours by
 * scheme.
 */
#include "Support/AppColors.h"

#include "Support/QmlSupport.h"

AppColors &AppColors::shared()
{
    static AppColors instance;
    return instance;
}

AppColors *AppColors::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

QColor AppColors::popoverWindow(bool dark)
{
    // Here and in the functions below, the dark scheme's colour comes first, the light one's
    // second.
    return dark ? QColor(0x26, 0x26, 0x28) : QColor(0xF4, 0xF4, 0xF5);
}

QColor AppColors::popoverBase(bool dark)
{
    return dark ? QColor(0x1C, 0x1C, 0x1E) : QColor(Qt::white);
}

QColor AppColors::popoverButton(bool dark)
{
    return dark ? QColor(0x3A, 0x3A, 0x3C) : QColor(0xE8, 0xE8, 0xEA);
}

QColor AppColors::popoverMid(bool dark)
{
    return dark ? QColor(0x48, 0x48, 0x4A) : QColor(0xC7, 0xC7, 0xCC);
}
