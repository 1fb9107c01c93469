/*
 * Lays out a caption, a drop-down list and a note in one row, and turns the chosen line into a
 * DisplayLanguage and back by a plain cast. The order of the list's lines therefore has to match
 * the enum's values.
 */
#include "ui/preferences/LanguageRow.h"

#include "ui/parts/WindowParts.h"

#include <QCoreApplication>

LanguageRow::LanguageRow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraLanguage"));
    // Starts 8 pixels after the page chooser, which ends at 148, and ends at 435, level with the
    // pages' right edge.
    setGeometry(156, 8, 279, 22);
    QLabel *caption =
        makeCaption(this, {}, {0, 0, 72, 22}, QCoreApplication::translate("LanguageRow", "表示言語(&L)"));
    cboLanguage = makeDropDown(this, QStringLiteral("cboLanguage"), {72, 0, 88, 22});
    captionOf(caption, cboLanguage);
    // "English" reads the same in either language: whoever cannot read the other finds it.
    refillCombo(cboLanguage,
                {QCoreApplication::translate("LanguageRow", "自動"),
                 QCoreApplication::translate("LanguageRow", "日本語"), QStringLiteral("English")});
    makeCaption(this, QStringLiteral("lblLanguageNote"), {164, 0, 115, 22},
                QCoreApplication::translate("LanguageRow", "(次回の起動から)"));
}

void LanguageRow::fill(DisplayLanguage language) {
    cboLanguage->setCurrentIndex(int(language));
}

DisplayLanguage LanguageRow::chosen() const {
    // The third line, "English", has index 2 and so gives DisplayLanguage(2).
    return DisplayLanguage(cboLanguage->currentIndex());
}
