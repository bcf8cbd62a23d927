#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ColorSampler;
class ColorPickerPrefs;
class QQuickItem;

// The colour picker tile: the history of picked colours (newest first, at most 8), the pick
// itself, and the texts of a colour's detail panel.
class ColorPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList history READ history NOTIFY historyChanged)
    // The first five, shown as swatches.
    Q_PROPERTY(QStringList swatches READ swatches NOTIFY historyChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    // The colour whose panel is open; empty for none.
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    static constexpr int maxHistory = 8;
    static constexpr int shownSwatches = 5;

    explicit ColorPickerModel(QObject *parent = nullptr);
    ColorPickerModel(ColorPickerPrefs &prefs, ColorSampler &sampler, QObject *parent = nullptr);

    QStringList history() const;
    QStringList swatches() const;
    bool available() const;
    QString selected() const { return m_selected; }
    void setSelected(const QString &hex);

    // Starts a pick; the bar window of `anchor` is the portal's parent.
    Q_INVOKABLE void pick(QQuickItem *anchor = nullptr);
    Q_INVOKABLE void remove(const QString &hex);
    Q_INVOKABLE void copy(const QString &text);

    // The detail panel.
    Q_INVOKABLE static bool isValid(const QString &hex);
    // Transparent for text that is not a colour.
    Q_INVOKABLE static QColor colorFor(const QString &hex);
    Q_INVOKABLE static bool wantsDarkText(const QString &hex);
    // [{label, value}]
    Q_INVOKABLE static QVariantList formats(const QString &hex);

    // The history after picking `hex`: it goes first, once, and the list keeps 8 at most.
    static QStringList withPicked(const QStringList &history, const QString &hex);
    // The result of a pick: history, clipboard and the open panel.
    void picked(double red, double green, double blue);

signals:
    void historyChanged();
    void availableChanged();
    void selectedChanged();

private:
    ColorPickerPrefs &m_prefs;
    ColorSampler &m_sampler;
    QString m_selected;
};
