#pragma once

#include <QUrl>

// Opens an address in the desktop's handler for its scheme (the browser for web links, the
// mail program for mailto:, the file manager for folders) when nobody waits for the answer.
// Never blocks.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // False when the address is not valid or no handler could be asked.
    virtual bool open(const QUrl &url) = 0;

    // Opens only http and https addresses: links that came from outside (invitations, web
    // answers, carrier pages) must not start programs or open local files.
    bool openWebLink(const QUrl &url);

    static bool isWebLink(const QUrl &url);

    static UrlOpener &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(UrlOpener *opener);
};

// QDesktopServices, which asks the desktop (xdg-open or the portal) to open the address.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};
