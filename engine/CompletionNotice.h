// The texts of the desktop notification that tells which entries have just completed.
#pragma once

#include "engine/CompletionHooks.h"

// "MM/dd hh:mm:ss": the day is shown too, for entries of yesterday that complete beside today's
// after a sleep, or an entry due days ahead.
QString dueDayAndTime(LocalDateTime due);
// The category names, each once, in the order the entries completed.
QString noticeSummary(const QList<CompletedEntry> &entries);
// One entry: its memo and its due time. Several: one line each with due time, category and memo.
// With markup the server reads the body as markup, so the entries' texts are escaped.
QString noticeBody(const QList<CompletedEntry> &entries, bool markup);
