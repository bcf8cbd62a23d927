/*
 * Connects the stored colour history and the colour sampler to the tile. pick() starts the
 * sampler, whose callback reaches picked(), which stores the colour, puts it on the clipboard and
 * selects it. The list itself lives in ColorPickerPrefs and this class keeps only the selection,
 * so history changes are announced through the preference's signal. The static methods parse the
 * hex text they are given afresh through ColorInfo and need no model.
 */
#include "Widgets/ColorPicker/ColorPickerModel.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include "Platform/ClipboardWriter.h"
#include "Platform/ColorSampler.h"
#include "Widgets/ColorPicker/ColorInfo.h"
#include "Widgets/ColorPicker/ColorPickerPrefs.h"

ColorPickerModel::ColorPickerModel(QObject *parent)
    : ColorPickerModel(ColorPickerPrefs::shared(), ColorSampler::shared(), parent)
{
}

// Both objects are kept as references and must outlive the model.
ColorPickerModel::ColorPickerModel(ColorPickerPrefs &prefs, ColorSampler &sampler, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_sampler(sampler)
{
    connect(&m_prefs, &ColorPickerPrefs::pickedColorsChanged, this, &ColorPickerModel::historyChanged);
    connect(&m_sampler, &ColorSampler::availabilityChanged, this, &ColorPickerModel::availableChanged);
}

QStringList ColorPickerModel::history() const
{
    return m_prefs.pickedColors();
}

QStringList ColorPickerModel::swatches() const
{
    return history().mid(0, shownSwatches);
}

bool ColorPickerModel::available() const
{
    return m_sampler.isAvailable();
}

void ColorPickerModel::setSelected(const QString &hex)
{
    if (hex == m_selected)
        return;
    m_selected = hex;
    emit selectedChanged();
}

void ColorPickerModel::pick(QQuickItem *anchor)
{
    // A second call while a pick is running does nothing.
    if (!m_sampler.isAvailable() || m_sampler.isPicking())
        return;
    QString parent;
    // On X11 the parent is the window id in hexadecimal after "x11:"; on other platforms, or
    // without a window, it stays empty.
    if (anchor && anchor->window() && QGuiApplication::platformName() == QLatin1String("xcb"))
        parent = QStringLiteral("x11:") + QString::number(anchor->window()->winId(), 16);
    m_sampler.pick(parent, this, [this](std::optional<ColorSampler::Rgb> rgb) {
        // A pick that ends without a colour leaves history, clipboard and selection as they were.
        if (rgb)
            picked(rgb->red, rgb->green, rgb->blue);
    });
}

QStringList ColorPickerModel::withPicked(const QStringList &history, const QString &hex)
{
    QStringList list{hex};
    for (const QString &entry : history) {
        // Skipping the new colour here moves a repeated one to the front: picking B from A, B, C
        // gives B, A, C. With eight entries stored and a new colour picked, the last one drops
        // out.
        if (entry != hex && list.size() < maxHistory)
            list.append(entry);
    }
    return list;
}

void ColorPickerModel::picked(double red, double green, double blue)
{
    const auto hex = ColorInfo::hexFor(red, green, blue);
    if (!hex)
        return;
    m_prefs.setPickedColors(withPicked(m_prefs.pickedColors(), *hex));
    ClipboardWriter::shared().setText(*hex);
    setSelected(*hex);
}

void ColorPickerModel::remove(const QString &hex)
{
    QStringList list = m_prefs.pickedColors();
    list.removeAll(hex);
    m_prefs.setPickedColors(list);
}

void ColorPickerModel::copy(const QString &text)
{
    ClipboardWriter::shared().setText(text);
}

bool ColorPickerModel::isValid(const QString &hex)
{
    return ColorInfo::fromHex(hex).has_value();
}

QColor ColorPickerModel::colorFor(const QString &hex)
{
    const auto info = ColorInfo::fromHex(hex);
    return info ? QColor::fromRgbF(float(info->red), float(info->green), float(info->blue)) : QColor(Qt::transparent);
}

bool ColorPickerModel::wantsDarkText(const QString &hex)
{
    const auto info = ColorInfo::fromHex(hex);
    // Yellow, at about 0.93, takes dark text and pure red, at about 0.21, does not. Text that is
    // no colour gives false.
    return info && info->luminance() > 0.6;
}

QVariantList ColorPickerModel::formats(const QString &hex)
{
    QVariantList list;
    const auto info = ColorInfo::fromHex(hex);
    if (!info)
        return list;
    // Format is a plain struct whose fields QML cannot read, so each one becomes a map.
    for (const ColorInfo::Format &f : info->formats())
        list.append(QVariantMap{{QStringLiteral("label"), f.label}, {QStringLiteral("value"), f.value}});
    return list;
}
