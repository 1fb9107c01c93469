/*
 * Turns a list of completed entries into the summary and body of one notification, keeping the
 * order of the list.
 */
#include "engine/CompletionNotice.h"

#include <QCoreApplication>

QString dueDayAndTime(LocalDateTime due) {
    return due.toQDateTime().toString(QStringLiteral("MM/dd hh:mm:ss"));
}

QString noticeSummary(const QList<CompletedEntry> &entries) {
    QStringList names;
    for (const CompletedEntry &entry : entries)
        if (!names.contains(entry.categoryName))
            names.append(entry.categoryName);
    return names.join(QCoreApplication::translate("CompletionNotice", "、"));
}

QString noticeBody(const QList<CompletedEntry> &entries, bool markup) {
    const auto text = [markup](const QString &plain) { return markup ? plain.toHtmlEscaped() : plain; };
    // A lone entry's body leaves out the category, which noticeSummary already gives.
    if (entries.size() == 1) {
        const CompletedEntry &entry = entries.first();
        const QString due = dueDayAndTime(entry.due);
        return entry.memo.isEmpty() ? due : text(entry.memo) + u'\n' + due;
    }
    QStringList lines;
    // An empty memo would leave a blank at the end of its line, which the trimming removes. Only
    // category and memo are escaped, since the due time holds just digits and separators.
    for (const CompletedEntry &entry : entries)
        lines.append(QStringList{dueDayAndTime(entry.due), text(entry.categoryName), text(entry.memo)}
                         .join(u' ')
                         .trimmed());
    return lines.join(u'\n');
}
