/*
 * Writes plain text to the system clipboard through one shared writer that an override can
 * replace.
 */
#include "Platform/ClipboardWriter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

ClipboardWriter *g_override = nullptr;

} // namespace

ClipboardWriter &ClipboardWriter::shared()
{
    if (g_override)
        return *g_override;
    static SystemClipboardWriter real;
    return real;
}

void ClipboardWriter::setShared(ClipboardWriter *writer)
{
    g_override = writer;
}

void SystemClipboardWriter::setText(const QString &text)
{
    // Not deleted here, because setMimeData() hands ownership of the object to the clipboard.
    auto *data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
