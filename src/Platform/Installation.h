#pragma once

#include <QString>

// Where the program runs from: installed (by its package or `cmake --install`) or from a build
// tree. The installed layout is fixed when the program is built.
namespace Installation {

// Whether this process is the installed program (its file lies in the install's bin folder).
bool runsInstalled();

// The folder that holds the program's own libraries when installed.
QString privateLibraryDir();

// The installed application entry (share/applications/<id>.desktop), or empty when the program
// does not run installed or the entry is missing.
QString systemApplicationEntry();

} // namespace Installation
