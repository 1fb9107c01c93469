// The Japanese code page (Windows-31J) that every file and every outside program speaks.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

// A character the code page cannot hold becomes "?", as the Windows conversion writes it.
QByteArray toCodePage(QStringView text);
QString fromCodePage(QByteArrayView bytes);

// Decodes a file piece by piece; a double-byte character split between two pieces comes out whole.
class CodePageDecoder {
  public:
    CodePageDecoder();
    QString decode(QByteArrayView piece) { return decoder_.decode(piece); }

  private:
    QStringDecoder decoder_;
};
