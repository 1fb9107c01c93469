/*
 * Maps look-alikes first, then blanks separators, each character in place.
 */
#include "core/DataText.h"

#include "core/CodePage.h"

QString savableText(QStringView text) {
    QString out = withWindowsForms(text);
    for (QChar &c : out)
        if (breaksRecord(c))
            c = u' ';
    return out;
}
