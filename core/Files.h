// File-system routines every reader and writer of the program shares.
#pragma once

#include "core/LocalDateTime.h"

#include <QByteArray>
#include <QString>

// True when a normal, visible file exists at path (one trailing backslash or slash is ignored).
bool FileExists(const QString &path);

// Replaces the file at path with bytes, or leaves the old file whole: the bytes go to a temporary
// file that is flushed and then renamed over the old one. False on any failure.
bool saveFileAtomically(const QString &path, const QByteArray &bytes);

// Why a file's original bytes are kept beside it before a write over it.
enum class KeptBecause {
    Unreadable,  // the load failed or skipped lines: what is written back lacks them
    Undecodable, // bytes that are no character of the code page would come back as others
};

// Copies the file at path to "<path>.unreadable-<date>-<time>" or "<path>.undecodable-<date>-<time>"
// (with "-2", "-3" ... when that name is taken), so that the user's own bytes survive a write that
// would not reproduce them. False when the copy could not be made.
bool keepCopyBeside(const QString &path, KeptBecause why, LocalDateTime now);
