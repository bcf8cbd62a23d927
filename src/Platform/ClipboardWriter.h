#pragma once

#include <QString>

// Puts text on the clipboard as text/plain only: copies of codes, addresses and tracking
// numbers should paste as exactly that text, never as rich text.
class ClipboardWriter
{
public:
    virtual ~ClipboardWriter() = default;

    virtual void setText(const QString &text) = 0;

    static ClipboardWriter &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(ClipboardWriter *writer);
};

// The desktop's clipboard (CLIPBOARD selection) through QGuiApplication::clipboard().
class SystemClipboardWriter : public ClipboardWriter
{
public:
    void setText(const QString &text) override;
};
