#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Widgets/Ascii/AsciiCharacter.h"

// The ASCII table's state while its popover is open: the search, whether control characters
// show, and the row copied last.
class AsciiTable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool showsControl READ showsControl WRITE setShowsControl NOTIFY showsControlChanged)
    // {code, glyph, dec, hex, oct, html, name, control}
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The copied code, or -1.
    Q_PROPERTY(int copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString footer READ footer NOTIFY copiedChanged)

public:
    explicit AsciiTable(QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    bool showsControl() const { return m_showsControl; }
    void setShowsControl(bool shows);
    QVariantList rows() const;
    QList<AsciiCharacter> characters() const;
    int copied() const { return m_copied; }
    QString footer() const;

    // Puts the row's copy text on the clipboard and marks the row.
    Q_INVOKABLE void copy(int code);

    // The text between double quotes, with backslashes before \, " and '.
    static QString debugForm(const QString &text);

signals:
    void queryChanged();
    void showsControlChanged();
    void rowsChanged();
    void copiedChanged();

private:
    QString m_query;
    bool m_showsControl = false;
    int m_copied = -1;
};
