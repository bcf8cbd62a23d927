/*
 * Encodes the text when it changes and keeps the picture, so a repaint just scales it.
 */
#include "Widgets/QRCode/QRCodeView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "Widgets/QRCode/QRCode.h"

QRCodeView::QRCodeView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setSmooth(false);
}

void QRCodeView::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Done before textChanged(), because hasCode() announces its changes through that signal too.
    m_image = QRCode::image(text);
    emit textChanged();
    update();
}

QString QRCodeView::clipboardText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() ? data->text() : QString();
}

void QRCodeView::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Width and height scale separately, so an item that is not square distorts the code.
    painter->drawImage(QRectF(0, 0, width(), height()), m_image);
}
