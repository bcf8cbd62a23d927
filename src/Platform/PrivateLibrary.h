#pragma once

#include <QString>

// A library of the program's own that is loaded on first use rather than at start, because of
// the libraries it pulls in: from beside the program, from the install's library folder when the
// program runs installed, else from `builtPath` (the build tree's copy, for tests). Loaded once and never unloaded, since objects made from it may live until
// the program ends. Any thread. The named function, or nullptr when the library is missing or
// broken (reported once on standard error).
QFunctionPointer loadPrivateLibrary(const QString &fileName, const QString &builtPath, const char *function);
