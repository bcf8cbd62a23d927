#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BookmarksPrefs;
struct Bookmark;

// The bookmarks tile and its editor over the stored list: lettered colour badges for the first
// five, every row for the editor, and adding and removing.
class BookmarksModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The first five, each {id, title, url, letter, color, help}.
    Q_PROPERTY(QVariantList badges READ badges NOTIFY changed)
    // Every bookmark, each {id, title, url}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    static constexpr int shownCount = 5;

    explicit BookmarksModel(QObject *parent = nullptr);
    explicit BookmarksModel(BookmarksPrefs &prefs, QObject *parent = nullptr);

    QVariantList badges() const;
    QVariantList rows() const;
    bool empty() const;

    // Whether the editor's fields make a bookmark.
    Q_INVOKABLE static bool canAdd(const QString &title, const QString &link);
    // Appends the bookmark the fields make; false when they make none.
    Q_INVOKABLE bool add(const QString &title, const QString &link);
    Q_INVOKABLE void remove(const QString &id);
    // Opens a stored address in the browser; nothing when no address forms.
    Q_INVOKABLE static void open(const QString &url);

    // The address a stored text opens: trimmed, with "https://" in front when it holds no
    // "://". It forms when it parses strictly with a scheme, and http and https have a host.
    static std::optional<QUrl> url(const QString &text);
    // The badge's letter: the title's first character in upper case, "?" for none.
    static QString letter(const QString &title);
    // The badge colour's place in the palette: the sum of the title's code points modulo 7.
    static int colorIndex(const QString &title);
    static QColor color(const QString &title);

signals:
    void changed();

private:
    BookmarksPrefs &m_prefs;
};
