// File-system routines every reader and writer of the program shares.
#pragma once

#include <QByteArray>
#include <QString>

// True when a normal, visible file exists at path (one trailing backslash or slash is ignored).
bool FileExists(const QString &path);

// Replaces the file at path with bytes, or leaves the old file whole: the bytes go to a temporary
// file that is flushed and then renamed over the old one. False on any failure.
bool saveFileAtomically(const QString &path, const QByteArray &bytes);
