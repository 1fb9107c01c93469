// The Japanese code page (Windows-31J) that every file and every outside program speaks.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A character the code page cannot hold becomes "?", as the Windows conversion writes it.
QByteArray toCodePage(QStringView text);
QString fromCodePage(QByteArrayView bytes);
