// Cutting a reply line into its parts.
#pragma once

#include <QString>

// Field n (from 0) of text cut at every delimiter; empty when there are fewer fields.
QString GetField(const QString &text, const QString &delimiter, qint32 n);
