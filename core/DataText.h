// What text a data file can hold: its columns are split by TAB, its records by CR LF, and its
// characters are those of the Japanese code page. The writers and every text box that reaches a
// file follow this one rule, so that the text on screen is the text saved.
#pragma once

#include <QString>
#include <QStringView>

// A TAB, CR or LF in a text would split its column or record; such a character is kept as a blank.
constexpr bool breaksRecord(QChar c) {
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// The text as a file keeps it: TAB, CR and LF as blanks, the JIS forms of a few characters in
// their Windows forms. The length stays the same. Whether every character then has a place in
// the code page is codePageHolds's answer.
QString savableText(QStringView text);
