// The Japanese code page (Windows-31J) that every file and every outside program speaks.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

// Linux input methods and other systems produce a few characters in their JIS forms (WAVE DASH,
// MINUS SIGN, ...) where Windows writes a look-alike of its own; the code page holds only the
// Windows form. The text with each such character in that form.
QString withWindowsForms(QStringView text);
// True when every character of text, in its Windows form, has a place in the code page.
bool codePageHolds(QStringView text);

// A character the code page cannot hold becomes "?", as the Windows conversion writes it; the JIS
// forms are written as their Windows forms first.
QByteArray toCodePage(QStringView text);
QString fromCodePage(QByteArrayView bytes);

// Decodes a file piece by piece; a double-byte character split between two pieces comes out whole.
class CodePageDecoder {
  public:
    CodePageDecoder();
    QString decode(QByteArrayView piece) { return decoder_.decode(piece); }
    // True once some bytes were no character of the code page; a lead byte still waiting for its
    // second byte counts only when the next piece shows it cut off.
    bool hasError() const { return decoder_.hasError(); }

  private:
    QStringDecoder decoder_;
};
