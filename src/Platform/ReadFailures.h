#pragma once

#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>

// A failed read of outside data (a web answer, a D-Bus call, a file) leaves one line on standard
// error in its family's category when its source turns from readable to failing, and one when it
// reads again. A source that stays down, or a backend that is simply absent, says nothing more at
// each later tick. Nothing logged carries a key, an address with its query, or more of what came
// back than a short quoted excerpt. Web answers have their own reasons: Support/ReadFailures.h.
//
// Main thread only.
namespace ReadFailures {

// `source` names what was read ("forecast", "UPower"); `why` says what went wrong.
void failed(const QLoggingCategory &category, const QString &source, const QString &why);
void succeeded(const QLoggingCategory &category, const QString &source);
// succeeded() when a desktop service (a D-Bus or sound server) answered, else failed() with
// `why`. Returns `answered`.
bool answered(const QLoggingCategory &category, const QString &source, bool answered,
              const QString &why = QStringLiteral("no answer"));

// At most `limit` characters of what came back, quoted, with line breaks and other control
// characters as spaces: enough to tell an error page from a changed format.
QString excerpt(QByteArrayView bytes, qsizetype limit = 40);

// The reason for an answer that arrived but did not read: "unreadable answer \"<html>…\"".
QString unreadable(QByteArrayView body);

} // namespace ReadFailures
